#pragma once

// The entry point of the window module: makes the QApplication, shows the
// splash and then the converter window, and returns the exit status when
// the last window has closed. The program finds it by this name.
extern "C" int movrantRunWindow(int argc, char** argv);

inline constexpr const char* WindowEntryPoint = "movrantRunWindow";
