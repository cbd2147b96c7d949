#pragma once

#include "Statistics.h"

#include <QSqlDatabase>

namespace record {

// From the totals the file keeps, and the last games.
Statistics LoadStatistics(QSqlDatabase& database, int lastGames = 50);
// Worked out again from every game (slow over many games): what the totals must equal.
Statistics ComputeStatistics(QSqlDatabase& database);

} // namespace record
