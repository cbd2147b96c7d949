// floranty-solve: reads tables, one a line, and prints a shortest win of each or "lost".

#include <solver/AnswerLine.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Help = R"(Usage: floranty-solve [--help] < tables

Reads tables of Floranty from standard input, one a line, and prints one line for each:
  win N: a-b a-b ...   a shortest win, N moves, each from pile a to pile b; a-a drops
                       the top card of a dealt four of a kind back on its own pile,
                       which completes the set and counts as a move
  lost                 no sequence of moves wins from this table
  error: <reason>      the line is not a table (the tool goes on with the next line)

A table is 15 fields separated by single spaces, pile 1 to pile 15. Each field is the
pile's ranks from bottom to top, written A 2 3 4 5 6 7 8 9 T J Q K and run together,
"-" for an empty pile, with "*" after a completed (locked) set. A dealt table, say:
  T2K9 5JA7 T9QT 6864 K482 5323 KJA7 9A65 84Q9 7438 QJ5K 6AQ3 7T2J - -

Lines the tool refuses: not exactly 15 fields, a letter that is no rank, a pile of more
than four cards, "*" on anything but four cards of one rank, or a rank that does not
have exactly four cards on the table. Any other table is solved by the game's rules,
even one that no game could reach (say mixed ranks on pile 14): the answer is exact.

Exit status: 0, also when lines were refused; 1 when standard input cannot be read or
standard output cannot be written (a full disk, say); 2 for an unknown argument.
)";

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::cout << Help;
            return 0;
        }
        std::cerr << "floranty-solve: unknown argument " << argv[i] << "\n" << Help;
        return 2;
    }
    const std::atomic<bool> never{false};
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << solver::AnswerLine(line, never) << std::endl;
        if (!std::cout)
            break;
    }
    // A full device or a closed pipe: the answers were not delivered, which is no success.
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::cerr << "floranty-solve: cannot write standard output\n";
        return 1;
    }
    // std::cin reads through C's stdin (synchronised), which keeps the read error.
    if (std::cin.bad() || std::ferror(stdin)) {
        std::cerr << "floranty-solve: cannot read standard input\n";
        return 1;
    }
    return 0;
}
