#include "CommandLine.h"

#include "DealChoice.h"

#include <QString>
#include <string_view>

const char* const HelpText =
    "Usage: floranty [--deal N] [--help]\n"
    "A patience game: gather the four cards of each rank on one pile.\n"
    "\n"
    "Options:\n"
    "  --deal N        after the opening window, deal number N (1 to 4294967295), as\n"
    "                  \"Rozdaj\" would; the same number is the same table everywhere\n"
    "  -h, --help      show this text\n"
    "\n"
    "Keys:\n"
    "  F2, Ctrl+N      \"Rozdaj\": a new deal, with a fresh number\n"
    "  Ctrl+Z          \"Cofnij\": take the last move back\n"
    "  Ctrl+Shift+Z, Ctrl+Y  redo a move taken back\n"
    "  Ctrl+R          deal the same number again\n"
    "  Ctrl+D          ask for a deal number and deal it\n"
    "  W               only winnable deals for \"Rozdaj\" (on/off, remembered)\n"
    "  F1              \"Pomoc\": the rules\n"
    "  V               show or hide the verdict on the table (remembered)\n"
    "  H               hint: flash the card to move and the pile it goes to\n"
    "  Backspace       go back to the last table that could still be won\n"
    "  D               demo: play a shortest win (any click or key stops it)\n"
    "  Arrow keys      show a frame round a pile, then move it (rows and columns wrap)\n"
    "  1-9, 0          frame piles 1-10\n"
    "  Space, Enter    take the top card of the framed pile; again: drop it there\n"
    "  Esc             put a held card back on its pile\n"
    "  T               with a screen reader: read the whole table\n"
    "  I               with a screen reader: read the move, the verdict and the deal number\n"
    "\n"
    "Settings (table colour, verdict shown, winnable deals only) are kept in\n"
    "~/.config/floranty/floranty.conf.\n";

namespace {

void ReadDeal(CommandLine& line, std::string_view value) {
    if (const std::optional<std::uint32_t> number =
            ParseDealNumber(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()))))
        line.deal = number;
    else
        line.error = "--deal: '" + std::string(value) +
                     "' is not a deal number; give a whole number from 1 to 4294967295";
}

} // namespace

CommandLine ReadCommandLine(int argc, const char* const argv[]) {
    CommandLine line;
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            line.help = true;
        else if (argument == "--deal" && i + 1 < argc)
            ReadDeal(line, argv[++i]);
        else if (argument == "--deal")
            line.error = "--deal needs a deal number";
        else if (argument.starts_with("--deal="))
            ReadDeal(line, argument.substr(7));
    }
    return line;
}
