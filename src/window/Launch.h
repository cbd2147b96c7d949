#pragma once

// What the program finds where it was started, which each system tells in its own way
// (Launch_<system>.cpp).

// Whether there is a screen to open the window on; without one the game says so plainly
// instead of letting Qt abort.
bool DisplayAvailable();

// Makes the answers printed on the command line (--help, --stats, a wrong option) reach
// the console the game was started from, in UTF-8.
void PrintToStartingConsole();
