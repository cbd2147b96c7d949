/*
 * Settles a game's result from the solver's findings and turns it into a stored code, back from
 * one, or into Polish text for the player.
 */
#include "Result.h"

#include <array>
#include <utility>

namespace record {

namespace {

// A result without a row here would be stored as an empty code.
constexpr std::array<std::pair<Result, const char*>, 5> Codes{{
    {Result::Won, "won"},
    {Result::WonWithHelp, "won_help"},
    {Result::GaveUpWinnable, "gave_up_winnable"},
    {Result::GaveUpLost, "gave_up_lost"},
    {Result::Unwinnable, "unwinnable"},
}};

} // namespace

Result Judge(bool won, bool helpUsed, const SolvedGame& solved) {
    if (won)
        return helpUsed ? Result::WonWithHelp : Result::Won;
    // Checked before the end table: a deal that could not be won also ends on a lost table, and
    // would otherwise count as GaveUpLost.
    if (!solved.dealWinnable)
        return Result::Unwinnable;
    return solved.endWinnable ? Result::GaveUpWinnable : Result::GaveUpLost;
}

QString ResultCode(Result result) {
    for (const auto& [each, code] : Codes)
        if (each == result)
            return QString::fromLatin1(code);
    return {};
}

std::optional<Result> ResultFromCode(const QString& code) {
    // Needs an exact match; an unknown code gives no result rather than a guess.
    for (const auto& [each, text] : Codes)
        if (code == QLatin1String(text))
            return each;
    return std::nullopt;
}

QString ResultText(Result result, std::optional<int> lostAfter) {
    switch (result) {
    case Result::Won:
        return QStringLiteral("wygrana");
    case Result::WonWithHelp:
        return QStringLiteral("wygrana z pomocą");
    case Result::GaveUpWinnable:
        return QStringLiteral("przerwana, do wygrania");
    case Result::GaveUpLost:
        // With lostAfter 12 this reads "przegrana po ruchu 12".
        return lostAfter ? QStringLiteral("przegrana po ruchu %1").arg(*lostAfter)
                         : QStringLiteral("przegrana");
    case Result::Unwinnable:
        return QStringLiteral("rozdanie nie do wygrania");
    }
    return {};
}

} // namespace record
