#include "RowLimits.h"

#include <QStringList>

namespace record {

namespace {

// How many bytes a game row holds, every value counted as stored.
QString RowBytes() {
    QStringList lengths;
    for (const char* column :
         {"id", "deal_number", "began_at", "ended_at", "result", "moves", "deck", "play_ms",
          "undos", "help_used", "won", "shortest", "lost_after", "owner_pid", "day_date"})
        lengths
            << QStringLiteral("coalesce(length(CAST(%1 AS BLOB)), 0)").arg(QLatin1String(column));
    return lengths.join(QStringLiteral(" + "));
}

} // namespace

// A game row is a few hundred bytes. One far larger was not written by the game, and would
// be read and written again whole at every step: it is not taken for a game to go on with.
QString RowFits() {
    static const QString fits = QStringLiteral("(%1) <= 1024").arg(RowBytes());
    return fits;
}

} // namespace record
