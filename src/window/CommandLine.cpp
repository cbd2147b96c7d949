/*
 * Reads the arguments into a CommandLine and writes the help text; it prints nothing and does not
 * exit, which is left to the caller. ReadCommandLine takes the game's own options, steps over Qt's
 * with their values, and turns anything else into an error text. The help takes its list of keys
 * from GameCommands, the table that also feeds the context menu, so a new command with keys
 * appears there without a change here.
 */
#include "CommandLine.h"

#include "Commands.h"
#include "DealChoice.h"
#include "PlayerSettings.h"

#include <QString>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view Usage = "Użycie: floranty [--deal N] [--stats] [--help]\n";

constexpr std::string_view Options =
    "Pasjans: zbierz cztery karty każdej wysokości na jednym stosie.\n"
    "\n"
    "Opcje:\n"
    "  --deal N        po oknie powitalnym rozdaj rozdanie numer N (od 1 do 4294967295),\n"
    "                  tak jak „Rozdaj”; ten sam numer to wszędzie ten sam stół\n"
    "  --stats         wypisz statystyki zapisanych gier i zakończ\n"
    "  -h, --help      pokaż ten tekst\n"
    "\n"
    "Klawisze (te same polecenia są w menu pod prawym przyciskiem myszy na stole,\n"
    "a wszystkie klawisze w oknie „Klawisze”, K):\n";

// Qt's own options: those that take a value, and those that do not.
constexpr std::array<std::string_view, 15> QtOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "title",
    "style",           "stylesheet",         "visual"};
constexpr std::array<std::string_view, 8> QtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qmljsdebugger", "ncols"};

// "-style" or "--style", without any "=value".
std::string_view OptionName(std::string_view argument) {
    // The argument must begin with a dash. Both "-style=x" and "--style" give "style", while a
    // bare "--" gives an empty name, which is in neither list and so ends as an unknown option.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view known : names)
        if (known == name)
            return true;
    return false;
}

void ReadDeal(CommandLine& line, std::string_view value) {
    // A second number is refused even when it equals the first. The text after --deal is kept as a
    // number only if ParseDealNumber accepts it; otherwise deal stays empty and the error quotes
    // the text.
    if (line.deal) {
        line.error = "--deal podano więcej niż raz; podaj jeden numer rozdania";
        return;
    }
    if (const std::optional<std::uint32_t> number =
            ParseDealNumber(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()))))
        line.deal = number;
    else
        line.error = "--deal: „" + std::string(value) +
                     "” nie jest numerem rozdania; podaj liczbę całkowitą od 1 do 4294967295";
}

} // namespace

std::string CommandLineHelp() {
    std::string text(Usage);
    text += Options;
    for (const Command& command : GameCommands()) {
        const QString keys = command.KeysText();
        // A command without keys, such as the background colour, is left out of the key list.
        if (keys.isEmpty())
            continue;
        QString row = QStringLiteral("  ") + keys;
        // Padding is done on the QString, so it counts characters and not UTF-8 bytes, and Polish
        // letters do not upset the column. "  F2, Ctrl+N" has 12 characters and gets 12 spaces; a
        // row longer than 24 is not cut, and the added space still parts it from its description.
        row = row.leftJustified(24) + QLatin1Char(' ') + command.description;
        text += row.toStdString() + '\n';
    }
    text += '\n';
    text += WhereKeptText();
    return text;
}

CommandLine ReadCommandLine(int argc, const char* const argv[]) {
    CommandLine line;
    // Reading stops at the first error, so a later one cannot replace it. Flags read before it
    // stay set, so help and error can both be present in the result.
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        // A --deal with anything after it takes that next argument as its value, even one that
        // looks like an option; as the last argument it is an error.
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            line.help = true;
        else if (argument == "--stats")
            line.stats = true;
        else if (argument == "--deal" && i + 1 < argc)
            ReadDeal(line, argv[++i]);
        else if (argument == "--deal")
            line.error = "--deal wymaga numeru rozdania";
        else if (argument.starts_with("--deal="))
            ReadDeal(line, argument.substr(7));
        else if (argument.size() > 1 && argument.starts_with('-') &&
                 Among(QtOptionsWithValue, OptionName(argument))) {
            // In "-platform x" the value is an argument of its own and must be skipped, or it
            // would be refused as unexpected; "-platform=x" carries its value along. If the value
            // is missing at the end, i passes argc and the loop simply ends.
            if (argument.find('=') == std::string_view::npos)
                ++i; // its value
        } else if (argument.size() > 1 && argument.starts_with('-') &&
                   Among(QtFlags, OptionName(argument))) {
        } else if (argument.starts_with('-'))
            line.error = "nieznana opcja „" + std::string(argument) + "”";
        else
            line.error = "nieoczekiwany argument „" + std::string(argument) + "”";
    }
    // This can be judged only after the loop, since the two options may come in either order. An
    // earlier error is kept.
    if (line.error.empty() && line.stats && line.deal)
        line.error = "--stats tylko wypisuje statystyki i kończy, bez rozdania: nie łączy się "
                     "z --deal";
    return line;
}
