#pragma once

#include <QPointF>

#include <vector>

namespace cardgen {

struct PipPlace {
    QPointF centre;
    bool upsideDown; // pips below the middle of the card face the other way
};

// Height of one pip on the cards two to ten, in card units (the card is 100 x 136).
constexpr qreal kPipHeight = 17;

// Where the pips of a card of rank 2..10 sit, in the arrangement of ordinary playing cards.
std::vector<PipPlace> pipPlaces(int rank);

} // namespace cardgen
