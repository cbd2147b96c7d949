#include "StatisticsQueries.h"

#include "Totals.h"

#include <QSqlQuery>
#include <QVariant>

namespace record {

namespace {

std::optional<int> IntOrNone(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

std::optional<double> RealOrNone(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

void LoadTotals(QSqlDatabase& database, Statistics& figures) {
    QSqlQuery query(database);
    if (!query.exec(
            QStringLiteral("SELECT count(*), total(won), total(won AND NOT help_used), "
                           "total(result IS NULL), min(CASE WHEN won THEN moves END), "
                           "avg(CASE WHEN won THEN moves END), "
                           "avg(CASE WHEN won AND shortest IS NOT NULL THEN moves - shortest END), "
                           "min(CASE WHEN won THEN play_ms END), total(play_ms), "
                           "total(result = 'won'), total(result = 'won_help'), "
                           "total(result = 'gave_up_winnable'), total(result = 'gave_up_lost'), "
                           "total(result = 'unwinnable') FROM games WHERE ended_at IS NOT NULL")) ||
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
    for (std::size_t k = 0; k < figures.byResult.size(); ++k)
        figures.byResult[k] = query.value(static_cast<int>(9 + k)).toInt();
    figures.unwinnableDeals = figures.byResult[static_cast<std::size_t>(Result::Unwinnable)];
}

void LoadStreaks(QSqlDatabase& database, Statistics& figures) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT won, result IS 'unwinnable' FROM games "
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

void LoadLast(QSqlDatabase& database, Statistics& figures, int count) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT deal_number, ended_at, result, lost_after, moves, "
                                 "shortest FROM games WHERE ended_at IS NOT NULL "
                                 "ORDER BY ended_at DESC, id DESC LIMIT ?"));
    query.addBindValue(count);
    if (!query.exec())
        return;
    while (query.next()) {
        LastGame& game = figures.last.emplace_back();
        game.dealNumber = static_cast<std::uint32_t>(query.value(0).toLongLong());
        game.endedAt = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
        game.result = ResultFromCode(query.value(2).toString());
        game.lostAfter = IntOrNone(query.value(3));
        game.moves = query.value(4).toInt();
        game.shortest = IntOrNone(query.value(5));
    }
}

} // namespace

Statistics LoadStatistics(QSqlDatabase& database, int lastGames) {
    Statistics figures;
    ReadTotals(database, figures);
    LoadLast(database, figures, lastGames);
    return figures;
}

Statistics ComputeStatistics(QSqlDatabase& database) {
    Statistics figures;
    LoadTotals(database, figures);
    LoadStreaks(database, figures);
    return figures;
}

} // namespace record
