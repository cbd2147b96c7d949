#pragma once

#include "CanonicalKey.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver::packed {

// What the searches remember about tables they have seen, one 16-bit value per table
// (never 0). A cache of fixed greatest capacity: it starts small, doubles while it fills,
// and once at its capacity a new table takes the place of an old one in its bucket. The
// searches only ever lose time by forgetting, never correctness.
class TranspositionTable {
public:
    // Entries of 32 bytes: `maxEntries` (a power of two, at least 4) bounds its memory.
    explicit TranspositionTable(std::size_t maxEntries);

    // The value stored for `key`, 0 when none is.
    std::uint16_t Find(const Key& key) const;
    void Store(const Key& key, std::uint16_t value);

    std::size_t Capacity() const { return entries_.size(); }

private:
    struct Entry {
        std::array<PileBits, MaxPiles> piles{};
        std::uint16_t value = 0;
    };
    static_assert(sizeof(Entry) == 32);

    static constexpr std::size_t Ways = 4;
    std::size_t BucketOf(std::uint64_t hash) const;
    void Place(const Entry& entry, std::uint64_t hash);
    void Grow();

    std::vector<Entry> entries_;
    std::size_t maxEntries_;
    std::size_t used_ = 0;
};

} // namespace solver::packed
