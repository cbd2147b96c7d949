/*
 * A hash cache in buckets of four ways. Find and Store pick the bucket from the hash and compare
 * the piles themselves, so a shared bucket never yields another table's value. A value of 0 marks
 * a free way, which is why 0 can't be stored.
 */
#include "TranspositionTable.h"

#include <algorithm>

namespace solver::packed {
namespace {

constexpr std::size_t InitialEntries = 1024;

} // namespace

TranspositionTable::TranspositionTable(std::size_t maxEntries)
    : entries_(std::min(InitialEntries, maxEntries)), maxEntries_(maxEntries) {}

// The mask works only while the number of buckets is a power of two: 1024 entries make 256
// buckets, so the low 8 bits choose one.
std::size_t TranspositionTable::BucketOf(std::uint64_t hash) const {
    return (hash & (entries_.size() / Ways - 1)) * Ways;
}

std::uint16_t TranspositionTable::Find(const Key& key) const {
    const std::size_t bucket = BucketOf(key.hash);
    for (std::size_t way = 0; way < Ways; ++way) {
        const Entry& entry = entries_[bucket + way];
        // Ways fill in order and are never emptied, so the first free one ends the search.
        if (entry.value == 0)
            return 0;
        if (entry.piles == key.sorted.piles)
            return entry.value;
    }
    return 0;
}

void TranspositionTable::Store(const Key& key, std::uint16_t value) {
    // Grows at three quarters full: 1024 entries double once 768 are used.
    if (used_ * 4 >= entries_.size() * 3 && entries_.size() < maxEntries_)
        Grow();
    Place({key.sorted.piles, value}, key.hash);
}

// Into the bucket's first free or matching way; a full bucket gives up the way the hash's
// top bits name, so the same searches always forget the same tables.
void TranspositionTable::Place(const Entry& entry, std::uint64_t hash) {
    const std::size_t bucket = BucketOf(hash);
    for (std::size_t way = 0; way < Ways; ++way) {
        Entry& slot = entries_[bucket + way];
        if (slot.value == 0)
            ++used_;
        if (slot.value == 0 || slot.piles == entry.piles) {
            slot = entry;
            return;
        }
    }
    entries_[bucket + (hash >> 62)] = entry;
}

// Doubling changes the bucket mask, so each entry is placed afresh with its hash worked out again
// from its piles; Place counts used_ up from 0.
void TranspositionTable::Grow() {
    std::vector<Entry> old(entries_.size() * 2);
    old.swap(entries_);
    used_ = 0;
    for (const Entry& entry : old)
        if (entry.value != 0)
            Place(entry, KeyOf(Table{entry.piles}).hash);
}

} // namespace solver::packed
