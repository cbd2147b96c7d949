/*
 * Works the statistics out from the games table alone, without reading the kept totals. One
 * aggregate query gives the counts, averages and times, and a second pass in order of ending gives
 * the streaks. RebuildTotals and LoadStatistics use the result when the totals row has to be
 * replaced, so what counts as a win, a break or a playing time must agree with the code that keeps
 * that row.
 */
#include "StatisticsFromGames.h"

#include "RowLimits.h"

#include <QSqlQuery>
#include <QVariant>

namespace record {

namespace {

// Keeps "no such value" apart from 0, which toInt would return for null.
std::optional<int> IntOrNone(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

std::optional<double> RealOrNone(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

// A game's playing time as the statistics count it: a stored time out of bounds is taken
// as the nearest bound, so that no sum overflows.
QString ClampedPlayMs() {
    // With two arguments, SQLite's min and max work on one row's values and are not aggregates. A
    // stored -5 becomes 0, and anything above MaxPlayMs becomes MaxPlayMs.
    return QStringLiteral("min(max(play_ms, 0), %1)").arg(MaxPlayMs);
}

// The single arg call replaces both places marked %1, so the best and the total time use the same
// clamped value. On failure the figures keep their defaults.
void LoadTotals(QSqlDatabase& database, Statistics& figures) {
    QSqlQuery query(database);
    if (!query.exec(
            QStringLiteral("SELECT count(*), total(won), total(won AND NOT help_used), "
                           "total(result IS NULL), min(CASE WHEN won THEN moves END), "
                           "avg(CASE WHEN won THEN moves END), "
                           "avg(CASE WHEN won AND shortest IS NOT NULL THEN moves - shortest END), "
                           "min(CASE WHEN won THEN %1 END), total(%1), "
                           "total(result = 'won'), total(result = 'won_help'), "
                           "total(result = 'gave_up_winnable'), total(result = 'gave_up_lost'), "
                           "total(result = 'unwinnable'), total(result = 'unjudgeable') "
                           "FROM games WHERE ended_at IS NOT NULL")
                .arg(ClampedPlayMs())) ||
        !query.next())
        return;
    figures.played = query.value(0).toInt();
    figures.won = query.value(1).toInt();
    figures.wonWithoutHelp = query.value(2).toInt();
    figures.waiting = query.value(3).toInt();
    figures.bestMoves = IntOrNone(query.value(4));
    figures.averageMoves = RealOrNone(query.value(5));
    figures.averageOverShortest = RealOrNone(query.value(6));
    if (!query.value(7).isNull())
        figures.bestTimeMs = query.value(7).toLongLong();
    figures.totalTimeMs = query.value(8).toLongLong();
    // Reads columns 9 to 13 in the order of Result. The unjudgeable count follows in column 14 and
    // has no place in byResult.
    for (std::size_t k = 0; k < figures.byResult.size(); ++k)
        figures.byResult[k] = query.value(static_cast<int>(9 + k)).toInt();
    figures.unwinnableDeals = figures.byResult[static_cast<std::size_t>(Result::Unwinnable)];
    figures.unjudgeable = query.value(14).toInt();
}

// A game neither won nor excused by its result sets the streak to 0; an unwinnable or unjudgeable
// one leaves it alone. Won, unjudgeable, won therefore makes a streak of 2.
void LoadStreaks(QSqlDatabase& database, Statistics& figures) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT won, result IN ('unwinnable', 'unjudgeable') FROM games "
                                   "WHERE ended_at IS NOT NULL ORDER BY ended_at, id")))
        return;
    int streak = 0;
    while (query.next()) {
        if (query.value(0).toBool())
            figures.longestStreak = std::max(figures.longestStreak, ++streak);
        else if (!query.value(1).toBool())
            streak = 0;
    }
    figures.currentStreak = streak;
}

} // namespace

// The list of last games is not filled here; LoadStatistics adds it afterwards.
Statistics ComputeStatistics(QSqlDatabase& database) {
    Statistics figures;
    LoadTotals(database, figures);
    LoadStreaks(database, figures);
    return figures;
}

} // namespace record
