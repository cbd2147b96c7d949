#include "Totals.h"

#include "StatisticsQueries.h"

#include <QSqlQuery>
#include <QVariant>

namespace record {

namespace {

// A game that breaks a winning streak: ended, not won, and not on an unwinnable deal (one
// not judged yet breaks it until it is).
const char* const Breaking = "ended_at IS NOT NULL AND NOT won AND result IS NOT 'unwinnable'";

std::optional<qint64> Value(QSqlQuery& query) {
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

} // namespace

bool ReadTotals(QSqlDatabase& database, Statistics& figures) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral(
            "SELECT played, won, won_without_help, waiting, r_won, r_won_help, "
            "r_gave_up_winnable, r_gave_up_lost, r_unwinnable, won_moves, won_with_shortest, "
            "over_shortest, best_moves, best_time_ms, total_time_ms, current_streak, "
            "longest_streak FROM totals WHERE id = 1")) ||
        !query.next())
        return false;
    figures.played = query.value(0).toInt();
    figures.won = query.value(1).toInt();
    figures.wonWithoutHelp = query.value(2).toInt();
    figures.waiting = query.value(3).toInt();
    for (std::size_t k = 0; k < figures.byResult.size(); ++k)
        figures.byResult[k] = query.value(static_cast<int>(4 + k)).toInt();
    figures.unwinnableDeals = figures.byResult[static_cast<std::size_t>(Result::Unwinnable)];
    if (figures.won > 0)
        figures.averageMoves = query.value(9).toDouble() / figures.won;
    if (const int known = query.value(10).toInt(); known > 0)
        figures.averageOverShortest = query.value(11).toDouble() / known;
    if (!query.value(12).isNull())
        figures.bestMoves = query.value(12).toInt();
    if (!query.value(13).isNull())
        figures.bestTimeMs = query.value(13).toLongLong();
    figures.totalTimeMs = query.value(14).toLongLong();
    figures.currentStreak = query.value(15).toInt();
    figures.longestStreak = query.value(16).toInt();
    return true;
}

bool RebuildTotals(QSqlDatabase& database) {
    const Statistics s = ComputeStatistics(database);
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "UPDATE totals SET played = ?, won = ?, won_without_help = ?, waiting = ?, r_won = ?, "
        "r_won_help = ?, r_gave_up_winnable = ?, r_gave_up_lost = ?, r_unwinnable = ?, "
        "won_moves = (SELECT total(moves) FROM games WHERE ended_at IS NOT NULL AND won), "
        "won_with_shortest = (SELECT count(*) FROM games WHERE ended_at IS NOT NULL AND won "
        "AND shortest IS NOT NULL), over_shortest = (SELECT total(moves - shortest) FROM games "
        "WHERE ended_at IS NOT NULL AND won AND shortest IS NOT NULL), best_moves = ?, "
        "best_time_ms = ?, total_time_ms = ?, current_streak = ?, longest_streak = ? "
        "WHERE id = 1"));
    for (const int value : {s.played, s.won, s.wonWithoutHelp, s.waiting})
        query.addBindValue(value);
    for (const int count : s.byResult)
        query.addBindValue(count);
    query.addBindValue(s.bestMoves ? QVariant(*s.bestMoves) : QVariant(QMetaType(QMetaType::Int)));
    query.addBindValue(s.bestTimeMs ? QVariant(*s.bestTimeMs)
                                    : QVariant(QMetaType(QMetaType::LongLong)));
    query.addBindValue(s.totalTimeMs);
    query.addBindValue(s.currentStreak);
    query.addBindValue(s.longestStreak);
    return query.exec();
}

bool ResetTotals(QSqlDatabase& database) {
    QSqlQuery query(database);
    return query.exec(QStringLiteral("DELETE FROM totals")) &&
           query.exec(QStringLiteral("INSERT INTO totals (id) VALUES (1)"));
}

bool StreakAfterEnd(QSqlDatabase& database, bool won) {
    QSqlQuery query(database);
    return query.exec(
        won ? QStringLiteral("UPDATE totals SET current_streak = current_streak + 1, "
                             "longest_streak = max(longest_streak, current_streak + 1)")
            : QStringLiteral("UPDATE totals SET current_streak = 0"));
}

bool StreakAfterUnwinnable(QSqlDatabase& database, qint64 id) {
    QSqlQuery at(database);
    at.prepare(QStringLiteral("SELECT ended_at FROM games WHERE id = ?"));
    at.addBindValue(id);
    if (!at.exec() || !at.next())
        return false;
    const QString ended = at.value(0).toString();
    QSqlQuery before(database);
    before.prepare(QStringLiteral("SELECT coalesce(max(ended_at), '') FROM games WHERE %1 "
                                  "AND ended_at < ?")
                       .arg(QLatin1String(Breaking)));
    before.addBindValue(ended);
    QSqlQuery after(database);
    after.prepare(QStringLiteral("SELECT min(ended_at) FROM games WHERE %1 AND ended_at > ?")
                      .arg(QLatin1String(Breaking)));
    after.addBindValue(ended);
    if (!before.exec() || !before.next() || !after.exec() || !after.next())
        return false;
    const QVariant from = before.value(0);
    const QVariant to = after.value(0);
    QSqlQuery run(database);
    run.prepare(QStringLiteral("SELECT count(*) FROM games WHERE won AND ended_at > ?") +
                (to.isNull() ? QString() : QStringLiteral(" AND ended_at < ?")));
    run.addBindValue(from);
    if (!to.isNull())
        run.addBindValue(to);
    const std::optional<qint64> wins = Value(run);
    if (!wins)
        return false;
    QSqlQuery update(database);
    update.prepare(QStringLiteral("UPDATE totals SET longest_streak = max(longest_streak, ?)") +
                   (to.isNull() ? QStringLiteral(", current_streak = ?") : QString()));
    update.addBindValue(*wins);
    if (to.isNull())
        update.addBindValue(*wins);
    return update.exec();
}

} // namespace record
