// Part of every program that is built with the sanitizers.

extern "C" {

/// Mesa keeps caches in its globals, which would count as leaks once it was unloaded.
int dlclose(void* /*library*/) {
    return 0;
}

/// Only other people's leaks belong here. SDL's attempt to reach a session bus leaves one in D-Bus.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// The list of suppressions used would add to what a program says on the standard error.
const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
