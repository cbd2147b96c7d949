#include "Launch.h"

#include <cstdio>

#include <windows.h>

// Windows always has the desktop.
bool DisplayAvailable() {
    return true;
}

// A windowed program gets no console of its own: it borrows the one of the command prompt
// it was started from, if any (started from the Start menu there is none, and nothing is
// printed). Texts go out as UTF-8, whatever the console's own code page.
void PrintToStartingConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    SetConsoleOutputCP(CP_UTF8);
    if (!std::freopen("CONOUT$", "w", stdout) || !std::freopen("CONOUT$", "w", stderr))
        return;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}
