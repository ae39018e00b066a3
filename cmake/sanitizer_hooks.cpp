// Part of every program that is built with the sanitizers.

extern "C" {

/// Mesa and D-Bus keep caches in their globals. Once they were unloaded, those would count as leaks of
/// nobody's.
int dlclose(void* /*library*/) {
    return 0;
}
}
