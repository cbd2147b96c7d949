#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the command line asks of the game. Options of Qt's own (-platform, -style, ...)
// are left for the application to read; any other option or argument is refused.
struct CommandLine {
    bool help = false;
    bool stats = false;                // --stats: print the statistics of the games kept, and exit
    std::optional<std::uint32_t> deal; // --deal N: deal number N after the opening window
    std::string error;                 // a bad option, said in Polish on standard error
};

CommandLine ReadCommandLine(int argc, const char* const argv[]);

// `floranty --help`: the options and every key of the game, in Polish.
std::string CommandLineHelp();
