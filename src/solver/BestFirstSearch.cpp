#include "LowerBound.h"
#include "Node.h"
#include "Searches.h"

#include <algorithm>
#include <memory>

namespace solver::packed {
namespace {

constexpr unsigned CancelCheckEvery = 256;
constexpr std::size_t ChunkTables = 4096;

// The tables reached so far: sorted piles, moves made to reach it, the table it was reached
// from. Stored in chunks, so that growing never copies what is already there.
class TableStore {
public:
    struct Entry {
        std::array<PileBits, MaxPiles> sorted;
        std::uint16_t made;
        std::int32_t parent;
    };

    std::size_t Size() const { return size_; }
    Entry& operator[](std::size_t i) { return chunks_[i / ChunkTables][i % ChunkTables]; }

    std::int32_t Add(const Entry& entry) {
        if (size_ % ChunkTables == 0)
            chunks_.push_back(std::make_unique<Entry[]>(ChunkTables));
        (*this)[size_] = entry;
        return static_cast<std::int32_t>(size_++);
    }

private:
    std::vector<std::unique_ptr<Entry[]>> chunks_;
    std::size_t size_ = 0;
};

// Finds a stored table by its key: open addressing, each slot the entry's index plus one
// in the high half and 32 bits of its hash in the low half.
class StoreIndex {
public:
    // The slot for `key`: holding its entry, or empty where it would go.
    std::uint64_t& Slot(const Key& key, TableStore& store) {
        const auto tag = static_cast<std::uint32_t>(key.hash ^ (key.hash >> 32));
        for (std::size_t i = tag & Mask();; i = (i + 1) & Mask()) {
            std::uint64_t& slot = slots_[i];
            if (slot == 0 || (static_cast<std::uint32_t>(slot) == tag &&
                              store[(slot >> 32) - 1].sorted == key.sorted.piles))
                return slot;
        }
    }

    static std::uint64_t SlotValue(std::int32_t entry, const Key& key) {
        const auto tag = static_cast<std::uint32_t>(key.hash ^ (key.hash >> 32));
        return (static_cast<std::uint64_t>(entry) + 1) << 32 | tag;
    }

    // Keeps the slots at most half full.
    void MakeRoom(std::size_t entries) {
        if (entries * 2 < slots_.size())
            return;
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        for (std::uint64_t slot : old) {
            std::size_t i = static_cast<std::uint32_t>(slot) & Mask();
            while (slot != 0 && slots_[i] != 0)
                i = (i + 1) & Mask();
            if (slot != 0)
                slots_[i] = slot;
        }
    }

private:
    std::size_t Mask() const { return slots_.size() - 1; }
    std::vector<std::uint64_t> slots_ = std::vector<std::uint64_t>(1024, 0);
};

// Entries waiting to be expanded, by f = moves made + bound, the most moves made first
// within an f. With a consistent bound f never falls, so the smallest f only moves up.
class Frontier {
public:
    void Push(std::int32_t entry, int f, int made) {
        if (static_cast<int>(byF_.size()) <= f)
            byF_.resize(f + 1);
        auto& byMade = byF_[f];
        if (static_cast<int>(byMade.size()) <= made)
            byMade.resize(made + 1);
        byMade[made].push_back(entry);
    }

    // The next entry and the moves made it was queued with; false when none is left.
    bool Pop(std::int32_t& entry, int& made) {
        for (; least_ < static_cast<int>(byF_.size()); ++least_) {
            auto& byMade = byF_[least_];
            for (made = static_cast<int>(byMade.size()) - 1; made >= 0; --made) {
                if (!byMade[made].empty()) {
                    entry = byMade[made].back();
                    byMade[made].pop_back();
                    return true;
                }
            }
        }
        return false;
    }

private:
    std::vector<std::vector<std::vector<std::int32_t>>> byF_;
    int least_ = 0;
};

class BestFirstSearch {
public:
    BestFirstSearch(int pileCount, const std::atomic<bool>& cancel, std::size_t maxTables)
        : pileCount_(pileCount), cancel_(cancel), maxTables_(maxTables) {}

    Outcome Run(const Table& root, std::vector<Step>& steps) {
        if (IsWon(root))
            return Outcome::Won;
        const Node node = NodeOf(root);
        if (!Reach(node, 0, -1))
            return Outcome::OutOfRoom;
        std::int32_t entry = 0;
        int made = 0;
        for (unsigned visits = 1; frontier_.Pop(entry, made); ++visits) {
            if (visits % CancelCheckEvery == 0 && cancel_.load(std::memory_order_relaxed))
                return Outcome::Cancelled;
            if (store_[entry].made != made)
                continue; // reached again by fewer moves since it was queued
            std::int32_t won = -1;
            if (!Expand(entry, won))
                return Outcome::OutOfRoom;
            if (won >= 0) {
                steps = StepsThrough(root, pileCount_, PathTo(won));
                return Outcome::Won;
            }
        }
        return Outcome::OutOfRoom; // not reached for a winnable table
    }

    std::size_t Kept() const { return store_.Size(); }

private:
    // Queues the children of `entry`; `won` is set to a child that is won.
    bool Expand(std::int32_t entry, std::int32_t& won) {
        const Node node = NodeOf(Table{store_[entry].sorted});
        const int made = store_[entry].made + 1;
        StepList list;
        ListSteps(node.table, pileCount_, list);
        for (int i = 0; i < list.count; ++i) {
            const Node child = ChildOf(node, list.steps[i]);
            if (!Reach(child, made, entry))
                return false;
            if (IsWon(child.table)) {
                won = static_cast<std::int32_t>(Index(child.key));
                return true;
            }
        }
        return true;
    }

    std::size_t Index(const Key& key) { return (index_.Slot(key, store_) >> 32) - 1; }

    // Records that `node` is reached after `made` moves from `parent`; false when that
    // would keep more than maxTables_ tables.
    bool Reach(const Node& node, int made, std::int32_t parent) {
        std::uint64_t& slot = index_.Slot(node.key, store_);
        if (slot != 0) {
            TableStore::Entry& known = store_[(slot >> 32) - 1];
            if (known.made > made) {
                known.made = static_cast<std::uint16_t>(made);
                known.parent = parent;
                frontier_.Push(static_cast<std::int32_t>((slot >> 32) - 1),
                               made + LowerBound(node.table), made);
            }
            return true;
        }
        if (store_.Size() >= maxTables_)
            return false;
        const std::int32_t entry =
            store_.Add({node.key.sorted.piles, static_cast<std::uint16_t>(made), parent});
        slot = StoreIndex::SlotValue(entry, node.key);
        index_.MakeRoom(store_.Size());
        frontier_.Push(entry, made + LowerBound(node.table), made);
        return true;
    }

    // The tables from the root's first child to `entry`.
    std::vector<Table> PathTo(std::int32_t entry) {
        std::vector<Table> path;
        for (; store_[entry].parent >= 0; entry = store_[entry].parent)
            path.push_back(Table{store_[entry].sorted});
        std::reverse(path.begin(), path.end());
        return path;
    }

    int pileCount_;
    const std::atomic<bool>& cancel_;
    std::size_t maxTables_;
    TableStore store_;
    StoreIndex index_;
    Frontier frontier_;
};

} // namespace

Outcome FindShortestWinBestFirst(const Table& table, int pileCount, const std::atomic<bool>& cancel,
                                 std::size_t maxTables, std::vector<Step>& steps,
                                 std::size_t& kept) {
    BestFirstSearch search(pileCount, cancel, maxTables);
    const Outcome outcome = search.Run(table, steps);
    kept = search.Kept();
    return outcome;
}

} // namespace solver::packed
