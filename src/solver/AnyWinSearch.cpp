#include "LowerBound.h"
#include "Node.h"
#include "Searches.h"
#include "TranspositionTable.h"

#include <algorithm>
#include <array>

namespace solver::packed {
namespace {

constexpr std::uint16_t Seen = 1;
constexpr unsigned CancelCheckEvery = 256;

struct Frame {
    Node node;
    StepList steps;
    int next = 0;
};

// The keys of the frames on the current path, by frame index. Open addressing; frames
// leave last in, first out, so clearing a frame's slot never cuts a later probe short.
class PathSet {
public:
    bool Contains(const Key& key, const std::vector<Frame>& path) const {
        for (std::size_t i = key.hash & Mask(); slots_[i] >= 0; i = (i + 1) & Mask())
            if (path[slots_[i]].node.key == key)
                return true;
        return false;
    }

    void AddLast(const std::vector<Frame>& path) {
        if (path.size() * 2 > slots_.size())
            Rebuild(path, slots_.size() * 2);
        else
            Insert(static_cast<int>(path.size()) - 1, path);
    }

    void RemoveLast(const std::vector<Frame>& path) {
        const int last = static_cast<int>(path.size()) - 1;
        std::size_t i = path[last].node.key.hash & Mask();
        while (slots_[i] != last)
            i = (i + 1) & Mask();
        slots_[i] = -1;
    }

private:
    std::size_t Mask() const { return slots_.size() - 1; }

    void Insert(int frame, const std::vector<Frame>& path) {
        std::size_t i = path[frame].node.key.hash & Mask();
        while (slots_[i] >= 0)
            i = (i + 1) & Mask();
        slots_[i] = frame;
    }

    void Rebuild(const std::vector<Frame>& path, std::size_t size) {
        slots_.assign(size, -1);
        for (int frame = 0; frame < static_cast<int>(path.size()); ++frame)
            Insert(frame, path);
    }

    std::vector<int> slots_ = std::vector<int>(64, -1);
};

// The legal moves, those leaving the lowest bound first (ties keep the listing order).
void ListByBound(const Table& table, int pileCount, StepList& list) {
    ListSteps(table, pileCount, list);
    if (list.forced)
        return;
    std::array<int, MaxSteps> bound{};
    std::array<int, MaxSteps> order{};
    for (int i = 0; i < list.count; ++i) {
        bound[i] = LowerBound(Apply(table, list.steps[i]));
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.begin() + list.count,
                     [&](int a, int b) { return bound[a] < bound[b]; });
    const Steps listed = list.steps;
    for (int i = 0; i < list.count; ++i)
        list.steps[i] = listed[order[i]];
}

} // namespace

Verdict FindAnyWin(const Table& table, int pileCount, const std::atomic<bool>& cancel,
                   std::size_t tableEntries) {
    if (IsWon(table))
        return Verdict::Winnable;
    TranspositionTable explored(tableEntries);
    std::vector<Frame> path;
    PathSet onPath;
    auto enter = [&](const Node& node) {
        path.push_back({node, {}, 0});
        ListByBound(node.table, pileCount, path.back().steps);
        onPath.AddLast(path);
    };
    enter(NodeOf(table));
    for (unsigned visits = 1; !path.empty(); ++visits) {
        if (visits % CancelCheckEvery == 0 && cancel.load(std::memory_order_relaxed))
            return Verdict::Cancelled;
        Frame& frame = path.back();
        if (frame.next == frame.steps.count) {
            explored.Store(frame.node.key, Seen);
            onPath.RemoveLast(path);
            path.pop_back();
            continue;
        }
        const Node next = ChildOf(frame.node, frame.steps.steps[frame.next++]);
        if (IsWon(next.table))
            return Verdict::Winnable;
        if (explored.Find(next.key) == 0 && !onPath.Contains(next.key, path))
            enter(next);
    }
    return Verdict::Lost;
}

} // namespace solver::packed
