/*
 * Turns a filled Statistics or LastGame into Polish text, without touching the database.
 * StatisticsText lays out the whole report and draws on the win rates, PlayingTime and the small
 * number formatters, while LastGameText describes one game of the list. Missing figures are shown
 * as a dash, so that they cannot be mistaken for zero.
 */
#include "Statistics.h"

#include "MovesText.h"

#include <QLocale>
#include <QStringList>

namespace record {

namespace {

// The rate is a fraction of 1, so 0.4567 is shown as "45,7%".
QString Percent(std::optional<double> rate) {
    return rate ? QLocale(QLocale::Polish).toString(*rate * 100.0, 'f', 1) + QStringLiteral("%")
                : QStringLiteral("–");
}

// One decimal place in the Polish manner: 52.34 is shown as "52,3".
QString Number(std::optional<double> value) {
    return value ? QLocale(QLocale::Polish).toString(*value, 'f', 1) : QStringLiteral("–");
}

} // namespace

// Only games known to be unwinnable leave the divisor; waiting and unjudgeable ones stay in it.
// With 10 played, 2 unwinnable and 4 won the rate is 4 / 8 = 0.5.
std::optional<double> Statistics::WinRateOfWinnable() const {
    const int winnable = played - unwinnableDeals;
    return winnable > 0 ? std::optional<double>(double(won) / winnable) : std::nullopt;
}

// Empty before the first ended game, where the division would have no meaning.
std::optional<double> Statistics::WinRate() const {
    return played > 0 ? std::optional<double>(double(won) / played) : std::nullopt;
}

// Works in whole seconds, rounding down: 59999 ms gives "0:59". From one hour on, minutes are
// taken modulo 60 and padded to two digits.
QString PlayingTime(qint64 ms) {
    const qint64 seconds = ms / 1000;
    const qint64 hours = seconds / 3600;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// A judged result comes first. Without one, `unjudgeable` decides between a game that will get no
// verdict and one still waiting for it.
QString LastGameText(const LastGame& game) {
    QString text = game.result        ? ResultText(*game.result, game.lostAfter)
                   : game.unjudgeable ? QStringLiteral("nie do oceny")
                                      : QStringLiteral("czeka na ocenę");
    text += QStringLiteral(", ") + MovesText(game.moves);
    if (game.shortest)
        text += QStringLiteral(" (najkrócej %1)").arg(*game.shortest);
    return text;
}

// Builds the report as a list of lines and joins them at the end, so optional lines need no care
// about separators.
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
    // The order here is the order on screen; the index comes from the enum value, so the two need
    // not match.
    for (Result result : {Result::Won, Result::WonWithHelp, Result::GaveUpWinnable,
                          Result::GaveUpLost, Result::Unwinnable})
        lines << QStringLiteral("  %1: %2")
                     .arg(ResultText(result))
                     .arg(s.byResult[static_cast<std::size_t>(result)]);
    // The waiting and unjudgeable counts lie outside byResult and are shown only when above zero.
    if (s.waiting > 0)
        lines << QStringLiteral("  czeka na ocenę: %1").arg(s.waiting);
    if (s.unjudgeable > 0)
        lines << QStringLiteral("  nie do oceny: %1").arg(s.unjudgeable);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace record
