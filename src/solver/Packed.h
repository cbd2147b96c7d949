#pragma once

#include "Position.h"

#include <array>
#include <cstdint>

// The search's own compact table: a pile in 16 bits, four ranks of 4 bits each, slot 0 in
// the low bits, 0 where there is no card. Cards fill a pile from the bottom, so the number
// of cards follows from the value alone.
namespace solver::packed {

using PileBits = std::uint16_t;

// A completed set, and also a pile the table does not have: neither takes part in play.
inline constexpr PileBits Closed = 0xFFFF;

struct Table {
    std::array<PileBits, MaxPiles> piles;
    bool operator==(const Table&) const = default;
};

constexpr int CountOf(PileBits pile) {
    return (pile != 0) + (pile > 0xF) + (pile > 0xFF) + (pile > 0xFFF);
}

constexpr int RankAt(PileBits pile, int slot) {
    return (pile >> (4 * slot)) & 0xF;
}

constexpr int TopOf(PileBits pile) {
    return pile == 0 ? 0 : RankAt(pile, CountOf(pile) - 1);
}

// Four of `rank`, three of it.
constexpr PileBits FourOf(int rank) {
    return static_cast<PileBits>(rank * 0x1111);
}
constexpr PileBits ThreeOf(int rank) {
    return static_cast<PileBits>(rank * 0x111);
}

// An open pile holding four cards of one rank: dealt that way, or reopened.
constexpr bool IsOpenFour(PileBits pile) {
    return pile != Closed && pile != 0 && pile % 0x1111 == 0;
}

constexpr bool IsOpen(PileBits pile) {
    return pile != Closed;
}

Table Pack(const Position& position);

} // namespace solver::packed
