#pragma once

#include <QString>

namespace record {

// The longest playing time a game is taken to have (a hundred years): a stored time
// beyond it is read as this, and sums of times never overflow.
inline constexpr qint64 MaxPlayMs = 100LL * 366 * 24 * 3600 * 1000;

// SQL, true for a games row of a size the game writes (every value counted as stored).
QString RowFits();

} // namespace record
