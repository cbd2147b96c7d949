#pragma once

#include "table/Stolik.h"

#include <QPoint>

namespace play {

// A drop counts for a pile only when the card's centre lies strictly inside it: a centre
// on the edge is outside.
constexpr bool StrictlyInside(int left, int top, int width, int height, QPoint point) {
    return left < point.x() && point.x() < left + width && top < point.y() &&
           point.y() < top + height;
}

inline bool CentreOver(const TStolik& pile, QPoint centre) {
    return StrictlyInside(pile.Left(), pile.Top(), pile.Width(), pile.Height(), centre);
}

} // namespace play
