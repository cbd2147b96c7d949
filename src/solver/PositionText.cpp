/*
 * Converts between the one-line text and a Position, and writes solutions as text. ParsePosition
 * strips a line ending, has ParseFields check the separators and cut the line into piles, and then
 * passes the table to CheckPosition for the card counts. Each step returns an error text, where an
 * empty string means success, and the first error ends the parsing. Formatting does no checks and
 * expects ranks from 1 to 13.
 */
#include "PositionText.h"

#include "PositionRules.h"

namespace solver {
namespace {

// A letter's index is its rank less one: T is at index 9, so it stands for rank 10.
constexpr std::string_view RankLetters = "A23456789TJQK";
constexpr int GamePiles = 15;
constexpr int GameRanks = 13;

// One character of the line as an error message shows it: printable ASCII and whole UTF-8
// characters as they are, anything else (control bytes, a broken UTF-8 sequence) as \xNN.
// `length` is set to the number of bytes shown.
std::string ShownCharacter(std::string_view text, std::size_t& length) {
    // The text must not be empty. Bytes C4 85 form one two-byte character and are shown whole,
    // while a lone C4 is shown as \xc4.
    const auto byte = static_cast<unsigned char>(text[0]);
    length = 1;
    if (byte >= 0x20 && byte < 0x7f)
        return std::string(1, static_cast<char>(byte));
    // Continuation bytes, C0, C1 and those from F5 up cannot start a UTF-8 character; they get
    // size 0 and end up as hex.
    const std::size_t size = byte >= 0xf0 && byte < 0xf5   ? 4
                             : byte >= 0xe0 && byte < 0xf0 ? 3
                             : byte >= 0xc2 && byte < 0xe0 ? 2
                                                           : 0;
    bool whole = size > 0 && text.size() >= size;
    for (std::size_t k = 1; whole && k < size; ++k)
        whole = (static_cast<unsigned char>(text[k]) & 0xc0) == 0x80;
    if (whole) {
        length = size;
        return std::string(text.substr(0, size));
    }
    constexpr std::string_view Hex = "0123456789abcdef";
    return std::string("\\x") + Hex[byte >> 4] + Hex[byte & 0xf];
}

std::string ParsePile(std::string_view field, int number, Pile& pile) {
    const std::string name = "stos " + std::to_string(number);
    if (field.empty())
        return name + " jest pustym tekstem (pusty stos zapisuje się jako -)";
    if (field == "-")
        return "";
    // The mark is removed before the letters are checked. Whether the pile really is four of one
    // rank is left to CheckPosition.
    if (field.back() == '*') {
        pile.locked = true;
        field.remove_suffix(1);
    }
    // Tested before the single letters, which would otherwise complain about the "1" alone.
    if (field.find("10") != std::string_view::npos)
        return name + ": „10” nie jest wysokością; dziesiątkę zapisuje się jako T";
    for (std::size_t at = 0; at < field.size(); ++at) {
        if (RankLetters.find(field[at]) == std::string_view::npos) {
            std::size_t length = 0;
            return name + ": „" + ShownCharacter(field.substr(at), length) +
                   "” nie jest wysokością (A23456789TJQK)";
        }
    }
    // Has to precede the loop below, which writes into four slots without a bounds check.
    if (field.size() > 4)
        return name + " ma więcej niż 4 karty";
    for (char letter : field)
        pile.ranks[pile.count++] = static_cast<std::uint8_t>(RankLetters.find(letter) + 1);
    return "";
}

// Piles are separated by single spaces: a tab or other blank between them, or a space at
// the end of the line, is named as such rather than read as part of a pile.
std::string CheckSeparators(std::string_view line) {
    int pile = 1;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == ' ')
            ++pile;
        else if (c == '\t')
            return (at == 0 ? std::string("tabulator przed stosem 1")
                            : "tabulator po stosie " + std::to_string(pile)) +
                   ": stosy rozdziela się pojedynczymi spacjami";
    }
    // Caught here because the space would otherwise start one more, empty field and give a
    // misleading message.
    if (!line.empty() && line.back() == ' ')
        return "spacja na końcu wiersza";
    return "";
}

std::string ParseFields(std::string_view line, Position& position) {
    if (std::string fault = CheckSeparators(line); !fault.empty())
        return fault;
    std::size_t start = 0;
    for (int number = 1; number <= GamePiles; ++number) {
        const std::size_t end = line.find(' ', start);
        const bool last = number == GamePiles;
        // No space is left although more piles are due, so `number` is also the count of fields
        // found: a line of three fields fails at 3.
        if (!last && end == std::string_view::npos)
            return "oczekiwano 15 stosów, jest " + std::to_string(number);
        if (last && end != std::string_view::npos)
            return "więcej niż 15 stosów";
        Pile pile;
        // For the last pile `end` is npos, and substr cuts the oversized length at the end of the
        // line. Two spaces in a row yield an empty field, which ParsePile rejects.
        std::string fault = ParsePile(line.substr(start, end - start), number, pile);
        if (!fault.empty())
            return fault;
        position.piles.push_back(pile);
        start = end + 1;
    }
    return "";
}

std::string FormatPile(const Pile& pile) {
    if (pile.count == 0)
        return "-";
    std::string text;
    for (int slot = 0; slot < pile.count; ++slot)
        text += RankLetters[pile.ranks[slot] - 1];
    if (pile.locked)
        text += '*';
    return text;
}

} // namespace

ParsedPosition ParsePosition(std::string_view line) {
    // Lines ending in CR LF may keep the CR, which would otherwise be read as part of pile 15.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ParsedPosition parsed;
    parsed.position.rankCount = GameRanks;
    parsed.error = ParseFields(line, parsed.position);
    // Runs on a fully read table only; after a form error the position holds just the piles read
    // before it.
    if (parsed.error.empty())
        parsed.error = CheckPosition(parsed.position);
    return parsed;
}

std::string FormatPosition(const Position& position) {
    std::string text;
    for (const Pile& pile : position.piles) {
        if (!text.empty())
            text += ' ';
        text += FormatPile(pile);
    }
    return text;
}

std::string FormatSolution(const Solution& solution) {
    if (solution.verdict == Verdict::Lost)
        return "lost";
    if (solution.verdict == Verdict::Cancelled)
        return "cancelled";
    // Two moves, 3 to 7 and then 5 onto itself, give "win 2: 3-7 5-5"; a table already won gives
    // "win 0:" when its move list is empty.
    std::string text = "win " + std::to_string(solution.moves.size()) + ":";
    for (const Move& move : solution.moves)
        text += ' ' + std::to_string(move.from) + '-' + std::to_string(move.to);
    return text;
}

} // namespace solver
