#include "Solving.h"

#include "solver/Solver.h"
#include "solver/TablePosition.h"

namespace record {

namespace {

bool Counts(model::StepKind kind) {
    return kind == model::StepKind::Made || kind == model::StepKind::Redone ||
           kind == model::StepKind::CompletedInPlace;
}

} // namespace

std::optional<int> ShortestFromDeal(const model::DeckCards& deck, const std::atomic<bool>& cancel,
                                    bool* cancelled) {
    if (cancelled)
        *cancelled = false;
    if (!model::IsWholePack(deck)) // no deal at all: nothing to find
        return std::nullopt;
    const solver::Solution solution =
        solver::ShortestWin(solver::FromTable(model::DealtTable(deck, 0)), cancel);
    if (cancelled)
        *cancelled = solution.verdict == solver::Verdict::Cancelled;
    if (solution.verdict != solver::Verdict::Winnable)
        return std::nullopt;
    return static_cast<int>(solution.moves.size());
}

std::optional<SolvedGame> SolveGame(const model::DeckCards& deck,
                                    const std::vector<model::PlayedStep>& steps,
                                    const std::atomic<bool>& cancel) {
    if (!model::IsWholePack(deck))
        return std::nullopt;
    SolvedGame solved;
    bool cancelled = false;
    solved.shortest = ShortestFromDeal(deck, cancel, &cancelled);
    if (cancelled)
        return std::nullopt;
    solved.dealWinnable = solved.shortest.has_value();
    if (!solved.dealWinnable)
        return solved;
    // The table after each step, and the number of moves made by then.
    std::vector<solver::Position> after{solver::FromTable(model::DealtTable(deck, 0))};
    std::vector<int> movesBy{0};
    model::Table table = model::DealtTable(deck, 0);
    for (const model::PlayedStep& step : steps) {
        if (!model::ApplyStep(table, step))
            return std::nullopt;
        after.push_back(solver::FromTable(table));
        movesBy.push_back(movesBy.back() + (Counts(step.kind) ? 1 : 0));
    }
    // Walk back from the end to the last table that could be won: the step after it lost
    // the game for good (a step back never loses one).
    for (std::size_t k = after.size(); k-- > 0;) {
        const solver::Verdict verdict = solver::Decide(after[k], cancel);
        if (verdict == solver::Verdict::Cancelled)
            return std::nullopt;
        if (verdict == solver::Verdict::Winnable) {
            solved.endWinnable = k + 1 == after.size();
            if (!solved.endWinnable)
                solved.lostAfter = movesBy[k + 1];
            return solved;
        }
    }
    return solved; // unreachable for a winnable deal: the dealt table is winnable
}

} // namespace record
