/*
 * Plays and solves small tables by plain search, keeping no state between calls. LegalMoves and
 * Apply hold the rules of play, and the search and the random players move cards only through that
 * pair. Tables come from Deal and can be played on for some moves before ToPosition puts them in
 * the solver's form. All chance comes from the caller's generator, so the same seed gives the same
 * tables.
 */
#include "BruteForce.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace brute {
namespace {

bool FourOfOneRank(const Pile& pile) {
    return pile.count == 4 && std::count(pile.ranks.begin(), pile.ranks.end(), pile.ranks[0]) == 4;
}

int Top(const Pile& pile) {
    return pile.ranks[pile.count - 1];
}

// A table as one number: per pile a locked bit and four ranks of 3 bits (0: no card).
using Code = unsigned __int128;

// Each pile takes 13 bits, so the number has room for nine piles and ranks up to 7. An open pile
// holding 1 then 2 becomes 0 001 010 000 000, which is 640.
Code Encode(const Table& table) {
    Code code = 0;
    for (int p = 0; p < table.pileCount; ++p) {
        const Pile& pile = table.piles[p];
        unsigned bits = pile.locked ? 1 : 0;
        for (int slot = 0; slot < 4; ++slot)
            bits = bits << 3 | static_cast<unsigned>(slot < pile.count ? pile.ranks[slot] : 0);
        code = code << 13 | bits;
    }
    return code;
}

struct CodeHash {
    std::size_t operator()(Code code) const {
        const auto low = static_cast<std::uint64_t>(code);
        const auto high = static_cast<std::uint64_t>(code >> 64);
        return std::hash<std::uint64_t>()(low * 0x9E3779B97F4A7C15ull ^ high);
    }
};

// Gives 0 to range - 1; range must be above zero.
int Below(int range, std::mt19937& random) {
    return static_cast<int>(random() % static_cast<unsigned>(range));
}

} // namespace

std::vector<Move> LegalMoves(const Table& table) {
    std::vector<Move> moves;
    for (int from = 0; from < table.pileCount; ++from) {
        const Pile& source = table.piles[from];
        if (source.locked || source.count == 0)
            continue;
        for (int to = 0; to < table.pileCount; ++to) {
            const Pile& target = table.piles[to];
            // A pile already holding four of a rank may move onto itself: Apply lifts its top
            // card, puts it back and then locks the pile. IsWon accepts such a pile only once
            // locked, so this costs a move.
            if (to == from) {
                if (FourOfOneRank(source))
                    moves.push_back({from, to});
            } else if (!target.locked && target.count < 4 &&
                       (target.count == 0 || Top(target) == Top(source))) {
                moves.push_back({from, to});
            }
        }
    }
    return moves;
}

void Apply(Table& table, Move move) {
    Pile& from = table.piles[move.from];
    const int rank = Top(from);
    from.ranks[--from.count] = 0;
    Pile& to = table.piles[move.to];
    to.ranks[to.count++] = rank;
    if (FourOfOneRank(to))
        to.locked = true;
}

bool IsWon(const Table& table) {
    for (int p = 0; p < table.pileCount; ++p)
        if (!table.piles[p].locked && table.piles[p].count > 0)
            return false;
    return true;
}

// Goes through the tables layer by layer, each layer one move further from the start, so the first
// won table found gives the fewest moves: 0 if the start is won, -1 once no new table can be
// reached.
int ShortestWinLength(const Table& start) {
    std::unordered_set<Code, CodeHash> seen{Encode(start)};
    std::vector<Table> layer{start};
    for (int moves = 0; !layer.empty(); ++moves) {
        std::vector<Table> next;
        for (const Table& table : layer) {
            if (IsWon(table))
                return moves;
            for (Move move : LegalMoves(table)) {
                Table after = table;
                Apply(after, move);
                // Marking a table as it is queued keeps it from being searched twice and stops the
                // search going round in circles.
                if (seen.insert(Encode(after)).second)
                    next.push_back(after);
            }
        }
        layer.swap(next);
    }
    return -1;
}

Table Deal(int ranks, int empty, std::mt19937& random) {
    std::vector<int> cards;
    for (int rank = 1; rank <= ranks; ++rank)
        cards.insert(cards.end(), 4, rank);
    for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i)
        std::swap(cards[i], cards[Below(i + 1, random)]);
    Table table;
    table.pileCount = ranks + empty;
    for (int p = 0; p < ranks; ++p) {
        table.piles[p].count = 4;
        std::copy_n(cards.begin() + 4 * p, 4, table.piles[p].ranks.begin());
    }
    return table;
}

void PlayRandomly(Table& table, int moves, std::mt19937& random) {
    for (int i = 0; i < moves; ++i) {
        const std::vector<Move> legal = LegalMoves(table);
        if (legal.empty())
            return;
        Apply(table, legal[Below(static_cast<int>(legal.size()), random)]);
    }
}

bool PlayToSets(Table& table, int sets, int moves, std::mt19937& random) {
    auto completed = [&] {
        return std::count_if(table.piles.begin(), table.piles.begin() + table.pileCount,
                             [](const Pile& pile) { return pile.locked; });
    };
    for (int i = 0; i < moves && completed() < sets; ++i) {
        std::vector<Move> legal = LegalMoves(table);
        if (legal.empty())
            return false;
        std::vector<Move> onCards;
        std::copy_if(legal.begin(), legal.end(), std::back_inserter(onCards),
                     [&](Move move) { return table.piles[move.to].count > 0; });
        // About half the time the choice narrows to moves onto piles with cards, a set moved onto
        // itself included. With no such move the generator is not asked.
        if (!onCards.empty() && Below(2, random) == 0)
            legal = onCards;
        Apply(table, legal[Below(static_cast<int>(legal.size()), random)]);
    }
    // The last allowed move may have locked the final set needed, so the count is taken again.
    return completed() >= sets;
}

solver::Position ToPosition(const Table& table, int ranks) {
    solver::Position position{ranks, {}};
    for (int p = 0; p < table.pileCount; ++p) {
        const Pile& from = table.piles[p];
        solver::Pile pile;
        for (int slot = 0; slot < from.count; ++slot)
            pile.ranks[slot] = static_cast<std::uint8_t>(from.ranks[slot]);
        pile.count = static_cast<std::uint8_t>(from.count);
        pile.locked = from.locked;
        position.piles.push_back(pile);
    }
    return position;
}

} // namespace brute
