#pragma once

#include "CardId.h"

#include <QPainterPath>

namespace cardgen {

// Outline of a suit symbol one unit high, centred on the origin, upright.
QPainterPath suitPath(Suit suit);

// The same outline scaled to the given height and centred on the given point.
QPainterPath suitPath(Suit suit, QPointF centre, qreal height);

} // namespace cardgen
