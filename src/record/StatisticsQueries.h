#pragma once

#include "Statistics.h"

#include <QSqlDatabase>

namespace record {

// From the totals the file keeps, and the last games.
Statistics LoadStatistics(QSqlDatabase& database, int lastGames = 50);

} // namespace record
