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

// Runs of one rank from the bottom of a pile: the longest of each rank, and on how many
// piles it lies.
struct BottomRuns {
    std::array<int, 16> longest{};
    std::array<int, 16> piles{};
};

int PureRun(PileBits pile) {
    return pile != 0 && IsOpen(pile) &&
                   pile == (FourOf(pile & 0xF) & (0xFFFF >> (16 - 4 * CountOf(pile))))
               ? CountOf(pile)
               : 0;
}

BottomRuns RunsOf(const Table& table, int pileCount) {
    BottomRuns runs;
    for (int p = 0; p < pileCount; ++p) {
        const PileBits pile = table.piles[p];
        if (pile == 0 || !IsOpen(pile))
            continue;
        const int bottom = pile & 0xF;
        int run = 1;
        while (run < CountOf(pile) && RankAt(pile, run) == bottom)
            ++run;
        if (run > runs.longest[bottom])
            runs.longest[bottom] = run, runs.piles[bottom] = 0;
        runs.piles[bottom] += run == runs.longest[bottom];
    }
    return runs;
}

// How a move changes LowerBound, near enough to order moves by (the order only decides how
// soon a win turns up): -1 when it lengthens the longest bottom run of its rank, +1 when it
// shortens the only longest one.
int BoundChange(const Table& table, const BottomRuns& runs, Step step) {
    const PileBits from = table.piles[step.from];
    const PileBits to = table.piles[step.to];
    const int rank = TopOf(from);
    const int longest = runs.longest[rank];
    const int landed = to == 0 ? 1 : PureRun(to) + (PureRun(to) > 0);
    const int left = PureRun(from);
    if (landed > longest)
        return -1;
    return left == longest && runs.piles[rank] == 1 && landed < longest ? 1 : 0;
}

// The legal moves, those that lower the bound first and those that raise it last (ties keep
// the listing order).
void ListByBound(const Table& table, int pileCount, StepList& list) {
    ListSteps(table, pileCount, list);
    if (list.forced)
        return;
    const BottomRuns runs = RunsOf(table, pileCount);
    std::array<int, MaxSteps> change{};
    std::array<int, MaxSteps> order{};
    for (int i = 0; i < list.count; ++i) {
        change[i] = BoundChange(table, runs, list.steps[i]);
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.begin() + list.count,
                     [&](int a, int b) { return change[a] < change[b]; });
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
