#pragma once

#include <QPoint>

namespace celebration {

// The arc a card is thrown along: horizontally straight, vertically dy * (A s^2 - B s)
// for s = t / N, so a card thrown down first rises by a fifth of its fall.
extern const double ArcA; // 2 sqrt(0.24) + 1.4
extern const double ArcB; // 2 sqrt(0.24) + 0.4

// Frames of a flight over (dx, dy): one for every eight pixels, at least one.
int FlightFrames(int dx, int dy);

// Where the card flying from `start` to `target` lies at frame t of N. Each rounding goes
// to the nearest integer, halves to the even neighbour.
QPoint ArcPoint(QPoint start, QPoint target, int t, int n);

} // namespace celebration
