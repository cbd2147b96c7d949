/*
 * Judges and plays moves on the unpacked Position, leaving the tests for a completed set and for
 * placing a card to the game's model. CheckPosition returns the first fault it meets as Polish
 * text. IsLegal does the range and state checks that ApplyMove omits, so a move has to pass it
 * first. Pile numbers in moves and messages start at 1, while indices into the piles start at 0.
 */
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

// "1 kartę", "3 karty", "5 kart": the count with the noun as Polish inflects it after it.
std::string CardsText(int count) {
    // The teens are an exception: 22 gives "karty", but 12 gives "kart" although it also ends in
    // 2.
    const int tens = count % 100;
    const int ones = count % 10;
    const char* noun = count == 1                                           ? "kartę"
                       : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "karty"
                                                                            : "kart";
    return std::to_string(count) + " " + noun;
}

int Top(const Pile& pile) {
    return pile.count == 0 ? 0 : pile.ranks[pile.count - 1];
}

// Adds this pile's cards to `cards`, indexed by rank, so the caller can judge the totals once all
// piles are read.
std::string CheckPile(const Pile& pile, int number, int rankCount, std::vector<int>& cards) {
    const std::string name = "stos " + std::to_string(number);
    // Must come before the loop, since `ranks` has just four slots.
    if (pile.count > 4)
        return name + " ma więcej niż 4 karty";
    for (int slot = 0; slot < pile.count; ++slot) {
        const int rank = pile.ranks[slot];
        if (rank < 1 || rank > rankCount)
            return name + " ma wysokość spoza 1.." + std::to_string(rankCount);
        ++cards[rank];
    }
    if (pile.locked && !model::IsCompletedSet(pile.count, RanksOf(pile)))
        return name + " oznaczono jako komplet, a nie są to cztery karty jednej wysokości";
    return "";
}

} // namespace

std::string CheckPosition(const Position& position) {
    const int ranks = position.rankCount;
    if (ranks < 1 || ranks > MaxRanks)
        return "liczba wysokości musi być od 1 do " + std::to_string(MaxRanks);
    const int piles = static_cast<int>(position.piles.size());
    // A won table needs a pile for each completed set, so there cannot be fewer piles than ranks.
    if (piles < ranks || piles > MaxPiles)
        return "liczba stosów musi być od " + std::to_string(ranks) + " do " +
               std::to_string(MaxPiles);
    std::vector<int> cards(ranks + 1, 0);
    for (int p = 0; p < piles; ++p) {
        std::string fault = CheckPile(position.piles[p], p + 1, ranks, cards);
        if (!fault.empty())
            return fault;
    }
    for (int rank = 1; rank <= ranks; ++rank)
        if (cards[rank] != 4)
            return "wysokość " + RankName(rank) + " ma " + CardsText(cards[rank]) + ", a nie 4";
    return "";
}

bool IsLegal(const Position& position, Move move) {
    const int piles = static_cast<int>(position.piles.size());
    if (move.from < 1 || move.from > piles || move.to < 1 || move.to > piles)
        return false;
    const Pile& from = position.piles[move.from - 1];
    if (from.locked || from.count == 0)
        return false;
    // Decided before the placement test, because a pile of four has no room for another card.
    if (move.from == move.to)
        return IsOpenFourOfAKind(from);
    const Pile& to = position.piles[move.to - 1];
    return !to.locked && model::MayPlace(to.count, Top(to), Top(from));
}

void ApplyMove(Position& position, Move move) {
    Pile& from = position.piles[move.from - 1];
    Pile& to = position.piles[move.to - 1];
    // The card is taken off before it lands, so from == to works: the count goes from 4 to 3 and
    // back to 4, and the pile becomes locked. Clearing the slot matters because Pile's equality
    // compares unused slots as well.
    const std::uint8_t rank = from.ranks[from.count - 1];
    from.ranks[--from.count] = 0;
    to.ranks[to.count++] = rank;
    to.locked = model::IsCompletedSet(to.count, RanksOf(to));
}

Position FromDealt(const model::DealtPosition& dealt) {
    Position position;
    for (const model::DealtPile& pile : dealt)
        position.piles.push_back({pile.ranks, static_cast<std::uint8_t>(pile.count), false});
    // Piles are added unlocked, so a dealt four of a kind stays open until its top card is dropped
    // back.
    return position;
}

bool IsWon(const Position& position) {
    return std::all_of(position.piles.begin(), position.piles.end(),
                       [](const Pile& pile) { return pile.locked || pile.count == 0; });
}

} // namespace solver
