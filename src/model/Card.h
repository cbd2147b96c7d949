#pragma once

#include <cstdint>

namespace model {

inline constexpr int SuitCount = 4;
inline constexpr int RankCount = 13;
inline constexpr int CardCount = SuitCount * RankCount;
inline constexpr int PileCount = 15;
inline constexpr int PileCapacity = 4; // also the number of cards of one rank

// A card as a value: suit 1..4 (clubs, diamonds, hearts, spades), rank 1 (ace) .. 13 (king).
struct Card {
    std::uint8_t suit = 0;
    std::uint8_t rank = 0;

    // The card's identity 1..52, as the deal file stores it.
    constexpr int Number() const { return (suit - 1) * RankCount + rank; }
    static constexpr Card FromNumber(int number) {
        return {static_cast<std::uint8_t>((number - 1) / RankCount + 1),
                static_cast<std::uint8_t>((number - 1) % RankCount + 1)};
    }
    constexpr bool operator==(const Card&) const = default;
};

constexpr bool IsPileNumber(int p) {
    return p >= 1 && p <= PileCount;
}

} // namespace model
