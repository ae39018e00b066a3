// Part of every program that is built with the sanitizers.

#include <cstdlib>

namespace {

/// The leak checker of this compiler misreads the thread-local blocks that the JIT of Mesa's faster software
/// driver allocates, and crashes when the block lands at a certain place in its page. The plain software
/// driver loads no JIT. Whoever sets the driver keeps theirs.
[[gnu::constructor]] void chooseGraphicsDriver() {
    setenv("GALLIUM_DRIVER", "softpipe", 0);
}

}  // namespace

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
