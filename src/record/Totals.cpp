/*
 * Keeps the one-row totals table that spares a scan of all games. ReadTotals checks the row and
 * turns it into figures, and RebuildTotals overwrites it with figures computed from the games. The
 * two streak functions adjust the row after a game ends or is found unwinnable. These functions
 * open no transaction, so a caller that changes games and totals together must hold one around
 * both.
 */
#include "Totals.h"

#include "RowLimits.h"
#include "StatisticsFromGames.h"

#include <QSqlQuery>
#include <QVariant>
#include <array>

namespace record {

namespace {

// A game that breaks a winning streak: ended, not won, not on an unwinnable deal and not
// one that cannot be judged (one not judged yet breaks it until it is).
const char* const Breaking = "ended_at IS NOT NULL AND NOT won AND result IS NOT 'unwinnable' "
                             "AND result IS NOT 'unjudgeable'";

// Expects a query already prepared and bound. Empty means that it failed or gave no row.
std::optional<qint64> Value(QSqlQuery& query) {
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// What the totals row holds, each value as stored.
struct Row {
    // Indexes follow the SELECT in ReadTotals: 0 to 3 played, won, without help, waiting; 4 to 8
    // the results; 9 to 11 the sums behind the averages; 12 and 13 the bests; 14 total time; 15
    // and 16 the streaks.
    std::array<qint64, 17> value{};
    // A null is stored as 0 in `value`, so this flag alone tells "no best yet" from a best of 0.
    std::array<bool, 17> null{};
    qint64 operator[](std::size_t k) const { return value[k]; }
};

// The row could have been kept by the game: no count below zero or beyond any number of
// games played, no part larger than its whole. A file edited or damaged may hold anything.
bool Plausible(const Row& row) {
    constexpr qint64 Games = 1'000'000'000;
    constexpr qint64 Large = qint64{1} << 60;
    const auto within = [](qint64 value, qint64 most) { return value >= 0 && value <= most; };
    const qint64 played = row[0];
    // Sums waiting and judged games. A part out of range counts as Large, which pushes the sum
    // past `played`, so a negative part cannot offset one that is too big.
    qint64 judged = row[3];
    for (std::size_t k = 4; k < 9; ++k)
        judged += within(row[k], Games) ? row[k] : Large;
    // The order matters: the check on `judged` comes before row[4] + row[5] is formed, so both are
    // known to be in range by then.
    return within(played, Games) && within(row[1], played) && within(row[2], row[1]) &&
           within(row[3], played) && within(judged, played) && within(row[4] + row[5], row[1]) &&
           within(row[9], Large) && within(row[10], row[1]) && within(row[11], Large) &&
           (row.null[12] || within(row[12], Games)) &&
           (row.null[13] || within(row[13], MaxPlayMs)) && within(row[14], Large) &&
           within(row[16], row[1]) && within(row[15], row[16]);
}

} // namespace

// Returns false when the row is missing, holds something other than whole numbers or fails
// Plausible. `figures` is written only after those checks, so a refused row leaves it untouched.
bool ReadTotals(QSqlDatabase& database, Statistics& figures) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral(
            "SELECT played, won, won_without_help, waiting, r_won, r_won_help, "
            "r_gave_up_winnable, r_gave_up_lost, r_unwinnable, won_moves, won_with_shortest, "
            "over_shortest, best_moves, best_time_ms, total_time_ms, current_streak, "
            "longest_streak FROM totals WHERE id = 1")) ||
        !query.next())
        return false;
    Row row;
    for (std::size_t k = 0; k < row.value.size(); ++k) {
        const QVariant value = query.value(static_cast<int>(k));
        bool number = false;
        row.null[k] = value.isNull();
        row.value[k] = row.null[k] ? 0 : value.toLongLong(&number);
        // SQLite can store text or reals in a column meant for integers. toLongLong would quietly
        // round a real, so its type is tested as well.
        if (!row.null[k] && (!number || value.typeId() == QMetaType::Double))
            return false;
    }
    if (!Plausible(row))
        return false;
    // The cast to int fits because Plausible holds every column read this way to at most
    // 1,000,000,000.
    const auto count = [&row](std::size_t k) { return static_cast<int>(row[k]); };
    figures.played = count(0);
    figures.won = count(1);
    figures.wonWithoutHelp = count(2);
    figures.waiting = count(3);
    // No column holds this count; it is what remains. With 10 played, 2 waiting and 7 spread over
    // byResult, 1 is unjudgeable. Plausible has made sure that it cannot fall below zero.
    figures.unjudgeable = figures.played - figures.waiting;
    for (std::size_t k = 0; k < figures.byResult.size(); ++k) {
        figures.byResult[k] = count(4 + k);
        figures.unjudgeable -= figures.byResult[k];
    }
    figures.unwinnableDeals = figures.byResult[static_cast<std::size_t>(Result::Unwinnable)];
    // The row keeps sums, not averages, so that they can be divided here by the matching count.
    // With no wins the average stays empty.
    if (figures.won > 0)
        figures.averageMoves = static_cast<double>(row[9]) / figures.won;
    if (row[10] > 0)
        figures.averageOverShortest = static_cast<double>(row[11]) / static_cast<double>(row[10]);
    if (!row.null[12])
        figures.bestMoves = count(12);
    if (!row.null[13])
        figures.bestTimeMs = row[13];
    figures.totalTimeMs = row[14];
    figures.currentStreak = count(15);
    figures.longestStreak = count(16);
    return true;
}

// Replaces all the kept figures with those computed from the games. The sums behind the averages
// are not part of Statistics, so the UPDATE takes them straight from the table.
bool RebuildTotals(QSqlDatabase& database) {
    const Statistics s = ComputeStatistics(database);
    QSqlQuery query(database);
    // Makes sure that row 1 exists: an UPDATE that matches no row still reports success and would
    // store nothing.
    if (!query.exec(QStringLiteral("INSERT OR IGNORE INTO totals (id) VALUES (1)")))
        return false;
    query.prepare(QStringLiteral(
        "UPDATE totals SET played = ?, won = ?, won_without_help = ?, waiting = ?, r_won = ?, "
        "r_won_help = ?, r_gave_up_winnable = ?, r_gave_up_lost = ?, r_unwinnable = ?, "
        "won_moves = (SELECT total(moves) FROM games WHERE ended_at IS NOT NULL AND won), "
        "won_with_shortest = (SELECT count(*) FROM games WHERE ended_at IS NOT NULL AND won "
        "AND shortest IS NOT NULL), over_shortest = (SELECT total(moves - shortest) FROM games "
        "WHERE ended_at IS NOT NULL AND won AND shortest IS NOT NULL), best_moves = ?, "
        "best_time_ms = ?, total_time_ms = ?, current_streak = ?, longest_streak = ? "
        "WHERE id = 1"));
    // Values bind by position: these four, the five results, the two bests, then total time and
    // the streaks. The subqueries in between take none.
    for (const int value : {s.played, s.won, s.wonWithoutHelp, s.waiting})
        query.addBindValue(value);
    for (const int count : s.byResult)
        query.addBindValue(count);
    // Without a won game a typed null is stored, which ReadTotals reads back as an empty optional.
    query.addBindValue(s.bestMoves ? QVariant(*s.bestMoves) : QVariant(QMetaType(QMetaType::Int)));
    query.addBindValue(s.bestTimeMs ? QVariant(*s.bestTimeMs)
                                    : QVariant(QMetaType(QMetaType::LongLong)));
    query.addBindValue(s.totalTimeMs);
    query.addBindValue(s.currentStreak);
    query.addBindValue(s.longestStreak);
    return query.exec();
}

// Starts again from one row holding the table's default values. The insert runs only if the delete
// succeeded.
bool ResetTotals(QSqlDatabase& database) {
    QSqlQuery query(database);
    return query.exec(QStringLiteral("DELETE FROM totals")) &&
           query.exec(QStringLiteral("INSERT INTO totals (id) VALUES (1)"));
}

// SQLite works out every right-hand side from the old row, so both assignments use current_streak
// + 1. From 4 and 4, a win gives 5 and 5; from 2 and 7, it gives 3 and 7.
bool StreakAfterEnd(QSqlDatabase& database, bool won) {
    QSqlQuery query(database);
    return query.exec(
        won ? QStringLiteral("UPDATE totals SET current_streak = current_streak + 1, "
                             "longest_streak = max(longest_streak, current_streak + 1)")
            : QStringLiteral("UPDATE totals SET current_streak = 0"));
}

// A game found unwinnable no longer breaks a streak, so the wins on both sides of it join. The
// nearest breaking games before and after it bound the run, and the wins between them are counted.
// With loss, won, won, this game, won, the run is 3.
bool StreakAfterUnwinnable(QSqlDatabase& database, qint64 id) {
    QSqlQuery at(database);
    at.prepare(QStringLiteral("SELECT ended_at FROM games WHERE id = ?"));
    at.addBindValue(id);
    if (!at.exec() || !at.next())
        return false;
    const QString ended = at.value(0).toString();
    QSqlQuery before(database);
    // max over no rows is null, and a comparison with null would count no wins, so coalesce
    // supplies a starting point.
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
    // Both bounds are left out of the run by the strict comparisons below. A null `to` means that
    // nothing has broken the streak since.
    const QVariant from = before.value(0);
    const QVariant to = after.value(0);
    QSqlQuery run(database);
    // The second condition and its bound value must come and go together, or the placeholders
    // would not match the bindings.
    run.prepare(QStringLiteral("SELECT count(*) FROM games WHERE won AND ended_at > ?") +
                (to.isNull() ? QString() : QStringLiteral(" AND ended_at < ?")));
    run.addBindValue(from);
    if (!to.isNull())
        run.addBindValue(to);
    const std::optional<qint64> wins = Value(run);
    if (!wins)
        return false;
    QSqlQuery update(database);
    // The longest streak can only grow here. The current one is replaced only when the run reaches
    // the newest game; otherwise a later break has already set it.
    update.prepare(QStringLiteral("UPDATE totals SET longest_streak = max(longest_streak, ?)") +
                   (to.isNull() ? QStringLiteral(", current_streak = ?") : QString()));
    update.addBindValue(*wins);
    if (to.isNull())
        update.addBindValue(*wins);
    return update.exec();
}

} // namespace record
