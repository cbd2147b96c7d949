#include "StatisticsQueries.h"

#include "RowLimits.h"
#include "StatisticsFromGames.h"
#include "Totals.h"

#include <QSqlQuery>
#include <QVariant>

namespace record {

namespace {

std::optional<int> IntOrNone(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

std::optional<qint64> Count(QSqlDatabase& database, const QString& where) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM games WHERE ") + where) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// The totals row agrees with the games on how many ended and how many were won (both
// counted from an index).
bool TotalsAgree(QSqlDatabase& database, const Statistics& figures) {
    return Count(database, QStringLiteral("ended_at IS NOT NULL")) == figures.played &&
           Count(database, QStringLiteral("won AND ended_at IS NOT NULL")) == figures.won;
}

void LoadLast(QSqlDatabase& database, Statistics& figures, int count) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT deal_number, ended_at, result, lost_after, moves, "
                                 "shortest FROM games WHERE ended_at IS NOT NULL AND %1 "
                                 "ORDER BY ended_at DESC, id DESC LIMIT ?")
                      .arg(RowFits()));
    query.addBindValue(count);
    if (!query.exec())
        return;
    while (query.next()) {
        LastGame& game = figures.last.emplace_back();
        game.dealNumber = static_cast<std::uint32_t>(query.value(0).toLongLong());
        game.endedAt = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
        game.result = ResultFromCode(query.value(2).toString());
        game.unjudgeable = query.value(2).toString() == QLatin1String("unjudgeable");
        game.lostAfter = IntOrNone(query.value(3));
        game.moves = query.value(4).toInt();
        game.shortest = IntOrNone(query.value(5));
    }
}

} // namespace

Statistics LoadStatistics(QSqlDatabase& database, int lastGames) {
    Statistics figures;
    if (!ReadTotals(database, figures) || !TotalsAgree(database, figures)) {
        // Kept wrong (the file was edited or damaged): worked out again, and put right in
        // the file where it can be written.
        figures = ComputeStatistics(database);
        if (database.transaction() && !(RebuildTotals(database) && database.commit()))
            database.rollback();
    }
    LoadLast(database, figures, lastGames);
    return figures;
}

} // namespace record
