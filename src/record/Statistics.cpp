/*
 * Gathers the figures over ended games from the database and turns them into Polish text.
 * ComputeStatistics scans the games table for totals and then for streaks, while LoadStatistics
 * takes the kept totals through ReadTotals and adds the newest games. Both fill a fresh Statistics
 * value, which StatisticsText formats together with the two win rates worked out on demand. A
 * figure with no data behind it stays an empty optional up to the text, where it becomes a dash.
 */
#include "Statistics.h"

#include "MovesText.h"
#include "Totals.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

namespace record {

namespace {

// A plain toInt would turn a null column into 0, which would read as a real figure.
std::optional<int> IntOrNone(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

// Needed for averages: avg over no rows is null in SQLite, not 0.
std::optional<double> RealOrNone(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

// Aggregates without GROUP BY give one row even over an empty table. There total() gives 0, while
// min and avg give null, so only the latter go through optionals. A CASE without ELSE is null for
// a game not won, and aggregates skip nulls. If the query fails, the figures keep their defaults.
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
    // Columns are read by position, so a change in the SELECT list must be matched here.
    figures.played = query.value(0).toInt();
    figures.won = query.value(1).toInt();
    figures.wonWithoutHelp = query.value(2).toInt();
    figures.waiting = query.value(3).toInt();
    figures.bestMoves = IntOrNone(query.value(4));
    figures.averageMoves = RealOrNone(query.value(5));
    // Wins of 58 and 50 moves whose shortest are 49 and 47 give (9 + 3) / 2 = 6.0. Wins without a
    // known shortest stay out of the divisor too.
    figures.averageOverShortest = RealOrNone(query.value(6));
    if (!query.value(7).isNull())
        figures.bestTimeMs = query.value(7).toLongLong();
    figures.totalTimeMs = query.value(8).toLongLong();
    // Columns 9 to 13 fill byResult in sequence, so the last five totals must be selected in the
    // order of Result's values.
    for (std::size_t k = 0; k < figures.byResult.size(); ++k)
        figures.byResult[k] = query.value(static_cast<int>(9 + k)).toInt();
    figures.unwinnableDeals = figures.byResult[static_cast<std::size_t>(Result::Unwinnable)];
}

// Walks the ended games from oldest to newest, with the id settling equal times. Won, won,
// unwinnable, won, lost, won takes the streak through 1, 2, 2, 3, 0, 1: longest 3, current 1.
void LoadStreaks(QSqlDatabase& database, Statistics& figures) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // IS gives false, not null, for a game without a result, so one that was not won resets the
    // streak.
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
    // What is left after the newest game is the streak still running.
    figures.currentStreak = streak;
}

// Appends up to `count` ended games, newest first, with the higher id first at equal times. If the
// query fails, the list stays as it was.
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
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements, so the game is filled within this pass.
        LastGame& game = figures.last.emplace_back();
        // Read as 64 bits first, because an unsigned 32-bit number may exceed what toInt can hold.
        game.dealNumber = static_cast<std::uint32_t>(query.value(0).toLongLong());
        game.endedAt = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
        game.result = ResultFromCode(query.value(2).toString());
        game.lostAfter = IntOrNone(query.value(3));
        game.moves = query.value(4).toInt();
        game.shortest = IntOrNone(query.value(5));
    }
}

// Takes a fraction: 0.4567 becomes "45,7%", with the Polish decimal comma.
QString Percent(std::optional<double> rate) {
    return rate ? QLocale(QLocale::Polish).toString(*rate * 100.0, 'f', 1) + QStringLiteral("%")
                : QStringLiteral("–");
}

QString Number(std::optional<double> value) {
    return value ? QLocale(QLocale::Polish).toString(*value, 'f', 1) : QStringLiteral("–");
}

} // namespace

// With 20 played, 4 unwinnable and 8 won this is 8 / 16 = 0.5, where WinRate gives 8 / 20 = 0.4.
// Empty when no such game is left, which also avoids dividing by zero.
std::optional<double> Statistics::WinRateOfWinnable() const {
    const int winnable = played - unwinnableDeals;
    return winnable > 0 ? std::optional<double>(double(won) / winnable) : std::nullopt;
}

// The cast to double comes before the division, as 8 / 20 in integers would be 0.
std::optional<double> Statistics::WinRate() const {
    return played > 0 ? std::optional<double>(double(won) / played) : std::nullopt;
}

Statistics LoadStatistics(QSqlDatabase& database, int lastGames) {
    Statistics figures;
    ReadTotals(database, figures);
    LoadLast(database, figures, lastGames);
    return figures;
}

// Leaves `last` empty. The two loaders fill separate fields, so neither depends on the other.
Statistics ComputeStatistics(QSqlDatabase& database) {
    Statistics figures;
    LoadTotals(database, figures);
    LoadStreaks(database, figures);
    return figures;
}

// Parts of a second are dropped. 7513000 ms is 7513 s: 2 hours, 125 % 60 = 5 minutes and 13
// seconds, hence "2:05:13".
QString PlayingTime(qint64 ms) {
    const qint64 seconds = ms / 1000;
    const qint64 hours = seconds / 3600;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // Minutes lead here and are not padded: 247999 ms is 247 s, hence "4:07".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString LastGameText(const LastGame& game) {
    QString text =
        game.result ? ResultText(*game.result, game.lostAfter) : QStringLiteral("czeka na ocenę");
    text += QStringLiteral(", ") + MovesText(game.moves);
    if (game.shortest)
        text += QStringLiteral(" (najkrócej %1)").arg(*game.shortest);
    return text;
}

// Takes every figure from `s` and reads no database, so the same figures give the same text.
QString StatisticsText(const Statistics& s) {
    QStringList lines;
    lines << QStringLiteral("Rozegrane gry: %1").arg(s.played)
          << QStringLiteral("Wygrane: %1 (bez pomocy: %2)").arg(s.won).arg(s.wonWithoutHelp)
          << QStringLiteral("Odsetek wygranych wśród rozdań do wygrania: %1")
                 .arg(Percent(s.WinRateOfWinnable()))
          << QStringLiteral("Odsetek wygranych wśród wszystkich: %1").arg(Percent(s.WinRate()))
          << QStringLiteral("Obecna seria wygranych: %1").arg(s.currentStreak)
          << QStringLiteral("Najdłuższa seria wygranych: %1").arg(s.longestStreak)
          << QStringLiteral("Najmniej ruchów w wygranej: %1")
                 .arg(s.bestMoves ? QString::number(*s.bestMoves) : QStringLiteral("–"))
          << QStringLiteral("Średnio ruchów w wygranej: %1").arg(Number(s.averageMoves))
          << QStringLiteral("Średnio ruchów ponad najkrótszą wygraną: %1")
                 .arg(Number(s.averageOverShortest))
          << QStringLiteral("Najkrótszy czas wygranej: %1")
                 .arg(s.bestTimeMs ? PlayingTime(*s.bestTimeMs) : QStringLiteral("–"))
          << QStringLiteral("Łączny czas gry: %1").arg(PlayingTime(s.totalTimeMs));
    lines << QString() << QStringLiteral("Wyniki gier:");
    // These five are listed even at zero, unlike the waiting line below, which appears only when
    // some game waits.
    for (Result result : {Result::Won, Result::WonWithHelp, Result::GaveUpWinnable,
                          Result::GaveUpLost, Result::Unwinnable})
        lines << QStringLiteral("  %1: %2")
                     .arg(ResultText(result))
                     .arg(s.byResult[static_cast<std::size_t>(result)]);
    if (s.waiting > 0)
        lines << QStringLiteral("  czeka na ocenę: %1").arg(s.waiting);
    // join puts breaks between lines only, so the last one gets its own.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace record
