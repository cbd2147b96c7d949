#include "LowerBound.h"
#include "Node.h"
#include "Searches.h"
#include "TranspositionTable.h"

#include <algorithm>

namespace solver::packed {
namespace {

constexpr int Found = -1;
constexpr int Stopped = -2;
constexpr int NoWin = 0x7FFF; // above any bound a table can be given
constexpr unsigned CancelCheckEvery = 256;

struct Child {
    Node node;
    Step step;
    int bound = 0;
};

class DeepeningSearch {
public:
    DeepeningSearch(int pileCount, const std::atomic<bool>& cancel, std::size_t tableEntries)
        : pileCount_(pileCount), cancel_(cancel), known_(tableEntries) {}

    // Raises the move limit until a win fits under it: the first one found is a shortest.
    Verdict Run(const Table& root, std::vector<Step>& steps) {
        const Node node = NodeOf(root);
        limit_ = BoundOf(node);
        for (;;) {
            children_.resize(limit_ + 1);
            const int result = Search(node, 0, nullptr);
            if (result == Stopped)
                return Verdict::Cancelled;
            if (result == Found) {
                steps.assign(found_.rbegin(), found_.rend());
                return Verdict::Winnable;
            }
            limit_ = std::max(limit_ + 1, result);
        }
    }

private:
    // Remembered bounds are stored plus one, as the table keeps 0 for "nothing".
    int BoundOf(const Node& node) const {
        return std::max(LowerBound(node.table), known_.Find(node.key) - 1);
    }

    void Remember(const Key& key, int bound) {
        if (bound > known_.Find(key) - 1)
            known_.Store(key, static_cast<std::uint16_t>(std::min(bound, NoWin) + 1));
    }

    bool Cancelled() {
        return ++visits_ % CancelCheckEvery == 0 && cancel_.load(std::memory_order_relaxed);
    }

    std::vector<Child>& ChildrenOf(const Node& node, int depth) {
        StepList list;
        ListSteps(node.table, pileCount_, list);
        std::vector<Child>& children = children_[depth];
        children.clear();
        for (int i = 0; i < list.count; ++i) {
            const Node next = ChildOf(node, list.steps[i]);
            children.push_back({next, list.steps[i], BoundOf(next)});
        }
        std::stable_sort(children.begin(), children.end(),
                         [](const Child& a, const Child& b) { return a.bound < b.bound; });
        return children;
    }

    // Searches for a win within limit_ moves in all from `table`, reached after `made`
    // moves from `parent`. Returns Found, Stopped, or the least moves-made-plus-bound
    // seen beyond the limit, which is the next limit worth trying.
    int Search(const Node& node, int made, const Key* parent) {
        if (Cancelled())
            return Stopped;
        if (IsWon(node.table))
            return Found;
        const int bound = BoundOf(node);
        if (made + bound > limit_)
            return made + bound;
        int least = NoWin;
        for (const Child& child : ChildrenOf(node, made)) {
            const int reach = made + 1 + child.bound;
            // Children come by rising bound: the rest lie beyond the limit too. Going back
            // where we came from never shortens a win; its bound still counts.
            if (reach > limit_ || (parent && child.node.key == *parent)) {
                least = std::min(least, reach);
                if (reach > limit_)
                    break;
                continue;
            }
            const int result = Search(child.node, made + 1, &node.key);
            if (result == Found)
                found_.push_back(child.step);
            if (result < 0)
                return result;
            least = std::min(least, result);
        }
        Remember(node.key, least - made);
        return least;
    }

    int pileCount_;
    const std::atomic<bool>& cancel_;
    TranspositionTable known_;
    std::vector<std::vector<Child>> children_;
    std::vector<Step> found_;
    int limit_ = 0;
    unsigned visits_ = 0;
};

} // namespace

Verdict FindShortestWinDeepening(const Table& table, int pileCount, const std::atomic<bool>& cancel,
                                 std::size_t tableEntries, std::vector<Step>& steps) {
    return DeepeningSearch(pileCount, cancel, tableEntries).Run(table, steps);
}

} // namespace solver::packed
