/*
 * Works out which deals may be played. A deal number becomes a deck, then dealt ranks, then the
 * position the solver judges. Drawing a number repeats that check until one passes, while typed
 * text is only matched and range-checked, without asking the solver.
 */
#include "DealChoice.h"

#include "model/DealNumber.h"
#include "model/DealtPosition.h"
#include "solver/PositionRules.h"
#include "solver/Solver.h"
#include "toolkit/Services.h"

#include <QRegularExpression>
#include <atomic>

solver::Position DealtTable(std::uint32_t dealNumber) {
    return solver::FromDealt(model::DealtRanks(model::DeckForDeal(dealNumber)));
}

bool IsWinnableDeal(std::uint32_t dealNumber) {
    // A flag that stays false, so this search is not cancelled.
    const std::atomic<bool> never{false};
    return IsWinnableDeal(dealNumber, never);
}

bool IsWinnableDeal(std::uint32_t dealNumber, const std::atomic<bool>& cancel) {
    return solver::Decide(DealtTable(dealNumber), cancel) == solver::Verdict::Winnable;
}

std::uint32_t PickDealNumber(toolkit::Services& services, bool winnableOnly) {
    for (;;) {
        const std::uint32_t number = services.NewDealNumber();
        // Zero is drawn again even when any deal will do; the solver runs only if winnableOnly is
        // set.
        if (number != 0 && (!winnableOnly || IsWinnableDeal(number)))
            return number;
    }
}

std::optional<std::uint32_t> ParseDealNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^\\s*([0-9]{1,10})\\s*$"));
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Ten digits reach at most 9999999999, which fits 64 bits, so 4294967296 is refused here
    // instead of wrapping to 0 in the cast.
    const qulonglong value = match.captured(1).toULongLong();
    if (value < model::FirstDealNumber || value > model::LastDealNumber)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

QString BadDealNumberText(const QString& text) {
    return QStringLiteral("„%1” nie jest numerem rozdania: podaj liczbę od 1 do 4294967295.")
        .arg(text.trimmed());
}
