#include "PositionText.h"

#include "PositionRules.h"

namespace solver {
namespace {

constexpr std::string_view RankLetters = "A23456789TJQK";
constexpr int GamePiles = 15;
constexpr int GameRanks = 13;

std::string ParsePile(std::string_view field, int number, Pile& pile) {
    const std::string name = "pile " + std::to_string(number);
    if (field.empty())
        return name + " is empty text (use - for an empty pile)";
    if (field == "-")
        return "";
    if (field.back() == '*') {
        pile.locked = true;
        field.remove_suffix(1);
    }
    for (char letter : field) {
        if (pile.count == pile.ranks.size()) // counted where each card is written
            return name + " holds more than 4 cards";
        const std::size_t rank = RankLetters.find(letter);
        if (rank == std::string_view::npos)
            return name + ": '" + std::string(1, letter) + "' is not a rank (A23456789TJQK)";
        pile.ranks[pile.count++] = static_cast<std::uint8_t>(rank + 1);
    }
    return "";
}

std::string ParseFields(std::string_view line, Position& position) {
    std::size_t start = 0;
    for (int number = 1; number <= GamePiles; ++number) {
        const std::size_t end = line.find(' ', start);
        const bool last = number == GamePiles;
        if (!last && end == std::string_view::npos)
            return "expected 15 piles, found " + std::to_string(number);
        if (last && end != std::string_view::npos)
            return "more than 15 piles";
        Pile pile;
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
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ParsedPosition parsed;
    parsed.position.rankCount = GameRanks;
    parsed.error = ParseFields(line, parsed.position);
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
    std::string text = "win " + std::to_string(solution.moves.size()) + ":";
    for (const Move& move : solution.moves)
        text += ' ' + std::to_string(move.from) + '-' + std::to_string(move.to);
    return text;
}

} // namespace solver
