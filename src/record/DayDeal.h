#pragma once

#include <QDate>
#include <cstdint>

namespace record {

// The day's deal: a deal number fixed by the date alone, the same for every player that
// day, moved on to the next number until the deal can be won.
std::uint32_t DayDealNumber(const QDate& day);

} // namespace record
