/*
 * Parses one line and solves it only when parsing left no error, so a rejected position never
 * reaches ShortestWin.
 */
#include "AnswerLine.h"

#include "PositionText.h"
#include "Solver.h"

namespace solver {

std::string AnswerLine(std::string_view line, const std::atomic<bool>& cancel) {
    const ParsedPosition parsed = ParsePosition(line);
    if (!parsed.error.empty())
        return "error: " + parsed.error;
    return FormatSolution(ShortestWin(parsed.position, cancel));
}

} // namespace solver
