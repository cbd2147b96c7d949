#pragma once

#include <QString>

#include "solver/Position.h"
#include <atomic>
#include <cstdint>
#include <optional>

namespace toolkit {
class Services;
}

// The table numbered deal `dealNumber` leaves, as the solver sees it.
solver::Position DealtTable(std::uint32_t dealNumber);

// Whether numbered deal `dealNumber` can be won, as the solver decides it exactly; false
// too when `cancel` stopped the search.
bool IsWinnableDeal(std::uint32_t dealNumber);
bool IsWinnableDeal(std::uint32_t dealNumber, const std::atomic<bool>& cancel);

// A fresh deal number for "Rozdaj"; with `winnableOnly`, numbers are drawn until one can be
// won (about one deal in 125 cannot).
std::uint32_t PickDealNumber(toolkit::Services& services, bool winnableOnly);

// Reads a deal number as the player or the command line gives it: 1 .. 4294967295, digits
// only (blanks around it allowed). Empty when the text is no such number.
std::optional<std::uint32_t> ParseDealNumber(const QString& text);

// What to tell the player about a text that is no deal number.
QString BadDealNumberText(const QString& text);
