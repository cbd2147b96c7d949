#pragma once

#include <QString>
#include <optional>

namespace record {

// How a game ended, judged exactly: the solver knows for every table whether it could
// still be won.
enum class Result {
    Won,            // without the hint, the way back or the demo
    WonWithHelp,    // one of them was used
    GaveUpWinnable, // left (new deal, restart, another table) while it could still be won
    GaveUpLost,     // left after a move from which it could no longer be won
    Unwinnable,     // the deal itself could not be won
};

// What the solver found about a game that ended.
struct SolvedGame {
    bool dealWinnable = false;
    std::optional<int> shortest;  // moves of a shortest win from the deal
    bool endWinnable = false;     // the table it was left on
    std::optional<int> lostAfter; // the move (counting every move made) that lost it
};

Result Judge(bool won, bool helpUsed, const SolvedGame& solved);

// Stored form ("won", "won_help", ...) and back.
QString ResultCode(Result result);
std::optional<Result> ResultFromCode(const QString& code);
// In Polish, for the statistics: "wygrana", "wygrana z pomocą", ...
QString ResultText(Result result, std::optional<int> lostAfter = std::nullopt);

} // namespace record
