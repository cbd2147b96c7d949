#pragma once

#include <QSqlDatabase>

namespace record {

struct Statistics;

// The totals row: read, worked out again from every game, emptied. The counts follow the
// games by the file's own triggers; the streaks are kept here as games end and are judged.
bool ReadTotals(QSqlDatabase& database, Statistics& figures);
bool RebuildTotals(QSqlDatabase& database);
bool ResetTotals(QSqlDatabase& database);
// A game has just ended: the latest in the order the streaks go by.
bool StreakAfterEnd(QSqlDatabase& database, bool won);
// Ended game `id` turned out to be on a deal that cannot be won: it no longer breaks the
// run of wins around it, which may now be the longest.
bool StreakAfterUnwinnable(QSqlDatabase& database, qint64 id);

} // namespace record
