#pragma once

#include <cstdint>

namespace model {

// The random source of a numbered deal: SplitMix64 seeded with the deal number. Defined
// bit for bit, so deal N is the same on every machine and library version.
class DealRandom {
public:
    explicit constexpr DealRandom(std::uint32_t dealNumber) : state_(dealNumber) {}

    constexpr std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number 0 .. range - 1 (range 1 .. 2^32 - 1), every one equally likely: the high 32
    // bits of the next value, drawn again while they fall in the uneven remainder.
    constexpr int Draw(std::uint32_t range) {
        const std::uint32_t rejected = static_cast<std::uint32_t>((0x100000000ull - range) % range);
        for (;;) {
            const auto high = static_cast<std::uint32_t>(Next() >> 32);
            if (high >= rejected)
                return static_cast<int>(high % range);
        }
    }

private:
    std::uint64_t state_;
};

} // namespace model
