#include "ShortestWins.h"

#include "QueuedPost.h"
#include "SolverPositions.h"
#include "showing/Game.h"
#include "solver/PositionText.h"
#include "solver/Solver.h"

ShortestWins::ShortestWins(Game& game) : game_(game), service_(QueuedOn(this), WarnOfFailure()) {}

void ShortestWins::Find(Use use) {
    if (!game_.InputEnabled())
        return;
    const solver::Position position = SolverPosition(game_.model());
    const std::string key = solver::FormatPosition(position);
    if (const auto found = wins_.find(key); found != wins_.end()) {
        use(found->second);
        return;
    }
    service_.Run([this, position, key, use](const std::atomic<bool>& cancel) {
        solver::Solution solution = solver::ShortestWin(position, cancel);
        if (solution.verdict == solver::Verdict::Cancelled)
            return solver::Service::Result();
        return solver::Service::Result([this, key, use, moves = std::move(solution.moves)] {
            wins_[key] = moves;
            if (game_.InputEnabled() &&
                key == solver::FormatPosition(SolverPosition(game_.model())))
                use(moves);
        });
    });
}
