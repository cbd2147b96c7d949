#pragma once

#include <solver/Position.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The game's rules written out plainly, for checking the solver against: piles stay where
// they are, every legal move is tried, nothing is pruned.
namespace brute {

inline constexpr int MaxPiles = 8;

struct Pile {
    std::array<int, 4> ranks{}; // bottom first
    int count = 0;
    bool locked = false;
};

struct Table {
    int pileCount = 0;
    std::array<Pile, MaxPiles> piles{};
};

struct Move {
    int from; // 0-based
    int to;
};

std::vector<Move> LegalMoves(const Table& table);
void Apply(Table& table, Move move);
bool IsWon(const Table& table);

// The fewest moves that win from `table` by breadth-first search, or -1 when none does.
int ShortestWinLength(const Table& table);

// `ranks` ranks of four cards shuffled onto piles 1..ranks, `empty` empty piles after them.
Table Deal(int ranks, int empty, std::mt19937& random);

// `moves` legal moves chosen at random (fewer if the table runs out of moves).
void PlayRandomly(Table& table, int moves, std::mt19937& random);

// Random legal moves, half the time onto a card of the same rank when there is one, until
// `sets` piles are completed; false if that has not happened within `moves` moves.
bool PlayToSets(Table& table, int sets, int moves, std::mt19937& random);

solver::Position ToPosition(const Table& table, int ranks);

} // namespace brute
