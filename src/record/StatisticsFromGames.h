#pragma once

#include "Statistics.h"

#include <QSqlDatabase>

namespace record {

// Worked out again from every game (slow over many games): what the totals must equal.
Statistics ComputeStatistics(QSqlDatabase& database);

} // namespace record
