/*
 * Answers from a cache of solved positions or queues a solver job, whose result is cached and then
 * delivered.
 */
#include "ShortestWins.h"

#include "QueuedPost.h"
#include "SolverPositions.h"
#include "model/Table.h"
#include "solver/PositionText.h"
#include "solver/Solver.h"

ShortestWins::ShortestWins(const model::Table& table)
    : table_(table), service_(QueuedOn(this), WarnOfFailure()) {}

void ShortestWins::Find(Use use) {
    if (!table_.InputEnabled())
        return;
    const solver::Position position = SolverPosition(table_);
    const std::string key = solver::FormatPosition(position);
    if (const auto found = wins_.find(key); found != wins_.end()) {
        // A remembered win is handed over at once, before Find returns.
        use(found->second);
        return;
    }
    service_.Run([this, position, key, use](const std::atomic<bool>& cancel) {
        solver::Solution solution = solver::ShortestWin(position, cancel);
        // An empty result keeps an unfinished search out of the cache.
        if (solution.verdict == solver::Verdict::Cancelled)
            return solver::Service::Result();
        return solver::Service::Result([this, key, use, moves = std::move(solution.moves)] {
            wins_[key] = moves;
            // The table may have changed during the search; the moves stay cached but are not
            // delivered.
            if (table_.InputEnabled() && key == solver::FormatPosition(SolverPosition(table_)))
                use(moves);
        });
    });
}
