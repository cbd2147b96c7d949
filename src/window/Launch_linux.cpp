#include "Launch.h"

#include <cstdlib>

bool DisplayAvailable() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
}

// A program started from a terminal writes to it already.
void PrintToStartingConsole() {}
