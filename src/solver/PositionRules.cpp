#include "PositionRules.h"

#include <model/Rules.h>

#include <algorithm>
#include <string_view>

namespace solver {
namespace {

std::array<int, 4> RanksOf(const Pile& pile) {
    return {pile.ranks[0], pile.ranks[1], pile.ranks[2], pile.ranks[3]};
}

bool IsOpenFourOfAKind(const Pile& pile) {
    return !pile.locked && model::IsCompletedSet(pile.count, RanksOf(pile));
}

// A rank as the text form writes it: A for the ace, T for the ten, J Q K.
std::string RankName(int rank) {
    constexpr std::string_view Letters = "A23456789TJQK";
    return std::string(1, Letters[static_cast<std::size_t>(rank - 1)]);
}

int Top(const Pile& pile) {
    return pile.count == 0 ? 0 : pile.ranks[pile.count - 1];
}

std::string CheckPile(const Pile& pile, int number, int rankCount, std::vector<int>& cards) {
    const std::string name = "pile " + std::to_string(number);
    if (pile.count > 4)
        return name + " holds more than 4 cards";
    for (int slot = 0; slot < pile.count; ++slot) {
        const int rank = pile.ranks[slot];
        if (rank < 1 || rank > rankCount)
            return name + " holds a rank outside 1.." + std::to_string(rankCount);
        ++cards[rank];
    }
    if (pile.locked && !model::IsCompletedSet(pile.count, RanksOf(pile)))
        return name + " is marked complete but is not four cards of one rank";
    return "";
}

} // namespace

std::string CheckPosition(const Position& position) {
    const int ranks = position.rankCount;
    if (ranks < 1 || ranks > MaxRanks)
        return "the number of ranks must be 1.." + std::to_string(MaxRanks);
    const int piles = static_cast<int>(position.piles.size());
    if (piles < ranks || piles > MaxPiles)
        return "the number of piles must be " + std::to_string(ranks) + ".." +
               std::to_string(MaxPiles);
    std::vector<int> cards(ranks + 1, 0);
    for (int p = 0; p < piles; ++p) {
        std::string fault = CheckPile(position.piles[p], p + 1, ranks, cards);
        if (!fault.empty())
            return fault;
    }
    for (int rank = 1; rank <= ranks; ++rank)
        if (cards[rank] != 4)
            return "rank " + RankName(rank) + " has " + std::to_string(cards[rank]) +
                   " cards, not 4";
    return "";
}

bool IsLegal(const Position& position, Move move) {
    const int piles = static_cast<int>(position.piles.size());
    if (move.from < 1 || move.from > piles || move.to < 1 || move.to > piles)
        return false;
    const Pile& from = position.piles[move.from - 1];
    if (from.locked || from.count == 0)
        return false;
    if (move.from == move.to)
        return IsOpenFourOfAKind(from);
    const Pile& to = position.piles[move.to - 1];
    return !to.locked && model::MayPlace(to.count, Top(to), Top(from));
}

void ApplyMove(Position& position, Move move) {
    Pile& from = position.piles[move.from - 1];
    Pile& to = position.piles[move.to - 1];
    const std::uint8_t rank = from.ranks[from.count - 1];
    from.ranks[--from.count] = 0;
    to.ranks[to.count++] = rank;
    to.locked = model::IsCompletedSet(to.count, RanksOf(to));
}

Position FromDealt(const model::DealtPosition& dealt) {
    Position position;
    for (const model::DealtPile& pile : dealt)
        position.piles.push_back({pile.ranks, static_cast<std::uint8_t>(pile.count), false});
    return position;
}

bool IsWon(const Position& position) {
    return std::all_of(position.piles.begin(), position.piles.end(),
                       [](const Pile& pile) { return pile.locked || pile.count == 0; });
}

} // namespace solver
