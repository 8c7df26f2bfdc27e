#include "app/windowloader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/windowmain.h"

namespace {

// The folder of the running program, as the kernel knows it (links, such as
// /usr/bin/movrant, resolved); empty when it cannot be read.
std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

int WindowLoader::run(int argc, char** argv) {
    const std::filesystem::path module = programFolder() / ModuleFileName;
    // The module's own copies of the libraries it shares with the program
    // stay its own.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "movrant: the converter window cannot be loaded: %s\n", dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    // dlsym hands back a data pointer that POSIX guarantees to be the function's.
    auto entry = reinterpret_cast<Entry>(dlsym(handle, WindowEntryPoint));
    if (!entry) {
        std::fprintf(stderr, "movrant: %s lacks its entry point: %s\n", module.c_str(), dlerror());
        return 1;
    }
    // The module stays loaded to the end: Qt's objects may run their
    // clean-up after the window has returned.
    return entry(argc, argv);
}
