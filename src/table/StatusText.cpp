/*
 * Formats the label for a move; a rank outside 1..13 shows "?" instead of indexing RankNames.
 */
#include "StatusText.h"

#include "Names.h"
#include "model/Card.h"

QString MoveText(int moveNumber, int rank, int from, int to) {
    const char* name = rank >= 1 && rank <= model::RankCount ? RankNames[rank] : "?";
    return QString::asprintf("ruch %d: %s  %d -> %d", moveNumber, name, from, to);
}
