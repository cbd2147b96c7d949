#pragma once

#include "Result.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace record {

// One ended game in the list of the last ones.
struct LastGame {
    std::uint32_t dealNumber = 0;
    QDateTime endedAt;
    std::optional<Result> result; // empty while the solver has not judged it
    bool unjudgeable = false;     // its pack or steps were not sound: never judged
    std::optional<int> lostAfter;
    int moves = 0;
    std::optional<int> shortest;
};

// The figures over every ended game. A game on a deal that cannot be won, or one that
// cannot be judged, neither extends nor breaks a winning streak; one not judged yet counts
// as a deal that can be won.
struct Statistics {
    int played = 0;
    int won = 0;
    int wonWithoutHelp = 0;
    int unwinnableDeals = 0;
    int waiting = 0;               // not judged yet
    int unjudgeable = 0;           // never to be judged: their packs or steps were not sound
    std::array<int, 5> byResult{}; // by Result
    int currentStreak = 0;
    int longestStreak = 0;
    std::optional<int> bestMoves;              // won games
    std::optional<double> averageMoves;        // won games
    std::optional<double> averageOverShortest; // won games whose shortest win is known
    std::optional<qint64> bestTimeMs;          // won games
    qint64 totalTimeMs = 0;
    std::vector<LastGame> last; // newest first

    std::optional<double> WinRateOfWinnable() const;
    std::optional<double> WinRate() const;
};

// Polish, one figure a line, as `floranty --stats` prints them and the window shows them.
QString StatisticsText(const Statistics& statistics);
// "2:05:13" or "4:07".
QString PlayingTime(qint64 ms);
// A game of the list: "wygrana, 58 ruchów (najkrócej 49)".
QString LastGameText(const LastGame& game);

} // namespace record
