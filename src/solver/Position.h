#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

// One pile as the solver sees it: ranks 1..rankCount, bottom (slot 0) first.
struct Pile {
    std::array<std::uint8_t, 4> ranks{};
    std::uint8_t count = 0;
    bool locked = false; // a completed set, out of play for good
    bool operator==(const Pile&) const = default;
};

// A table: `rankCount` ranks of four cards each on `piles`, in the game's pile order.
// The game has 13 ranks on 15 piles; smaller tables are for checking the solver by hand.
struct Position {
    int rankCount = 13;
    std::vector<Pile> piles;
    bool operator==(const Position&) const = default;
};

// Moving the top card of pile `from` onto pile `to` (1-based). `from == to` drops the top
// card of a dealt four of a kind back on its own pile, which completes the set.
struct Move {
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

enum class Verdict { Winnable, Lost, Cancelled };

struct Solution {
    Verdict verdict = Verdict::Lost;
    std::vector<Move> moves; // a shortest win when the verdict is Winnable
};

// The largest table the solver takes.
inline constexpr int MaxRanks = 13;
inline constexpr int MaxPiles = 15;

} // namespace solver
