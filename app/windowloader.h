#pragma once

// The converter window lives in a module of its own, movrant-window.so,
// beside the program: the widgets, pictures, sound and network libraries it
// needs are loaded only when the window is wanted, and a command-line run
// starts on Qt Core alone.
namespace WindowLoader {

// The module's file name, in the program's own folder.
inline constexpr const char* ModuleFileName = "movrant-window.so";

// Loads the module from the folder of the running program and runs the
// window. If the module cannot be loaded, says why on standard error and
// returns 1.
int run(int argc, char** argv);

}  // namespace WindowLoader
