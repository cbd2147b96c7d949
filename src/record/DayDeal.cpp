/*
 * Picks a winnable deal number for a calendar day. The day alone seeds the generator, so the same
 * day gives the same number.
 */
#include "DayDeal.h"

#include "model/DealNumber.h"
#include "model/DealtPosition.h"
#include "solver/PositionRules.h"
#include "solver/Solver.h"

#include <atomic>

namespace record {

namespace {

// Any verdict other than Winnable counts as a refusal.
bool Winnable(std::uint32_t number) {
    const std::atomic<bool> never{false};
    return solver::Decide(solver::FromDealt(model::DealtRanks(model::DeckForDeal(number))),
                          never) == solver::Verdict::Winnable;
}

} // namespace

std::uint32_t DayDealNumber(const QDate& day) {
    // The same mixing the deals draw their shuffle from, seeded with the day.
    model::DealRandom random(static_cast<std::uint32_t>(day.toJulianDay()));
    std::uint32_t number = static_cast<std::uint32_t>(random.Next() >> 32);
    if (number == 0)
        number = 1;
    // Tries the following numbers in turn, wrapping from the last to the first: if 41 and 42
    // cannot be won but 43 can, a start at 41 gives 43.
    while (!Winnable(number))
        number = number == model::LastDealNumber ? model::FirstDealNumber : number + 1;
    return number;
}

} // namespace record
