#pragma once

#include "model/Card.h"

#include <QPoint>

using model::CardCount;
using model::PileCount;

// Where things lie on the table, in client coordinates.

inline constexpr int CardWidth = 100;
inline constexpr int CardHeight = 136;
inline constexpr int PileWidth = 180;
inline constexpr int PileHeight = 156;

// The place of Deck[i] in the bottom row: each card 17 pixels right of the one before.
constexpr QPoint HomePoint(int i) {
    return {(i - 1) * 17 + 15, 551};
}

// Top-left corner of pile p in the grid of three rows and five columns.
constexpr QPoint PileOrigin(int p) {
    return {((p - 1) % 5) * 196 + 15, ((p - 1) / 5) * 172 + 35};
}

// Where the card in slot k of a pile whose corner is at pileTopLeft lies: the cards of a
// pile fan out 20 pixels to the right.
constexpr QPoint FanPoint(QPoint pileTopLeft, int k) {
    return {pileTopLeft.x() + 10 + 20 * k, pileTopLeft.y() + 10};
}
