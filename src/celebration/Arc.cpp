/*
 * Works out a thrown card's place from the frame number alone, so rounding errors do not build up
 * over a flight.
 */
#include "Arc.h"

#include "table/Motion.h"

#include <cmath>

namespace celebration {

const double ArcA = 2 * std::sqrt(0.24) + 1.4;
const double ArcB = 2 * std::sqrt(0.24) + 0.4;

namespace {

// Nearest integer, halves to even (the default rounding mode), unlike std::round.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

int FlightFrames(int dx, int dy) {
    return StepsOver(dx, dy, 8);
}

QPoint ArcPoint(QPoint start, QPoint target, int t, int n) {
    const int dx = target.x() - start.x();
    const int dy = target.y() - start.y();
    const int left = RoundHalfEven(static_cast<double>(dx * t) / n) + start.x();
    // ArcA less ArcB is 1, so frame n ends on the target: with dy = 100 the two terms are 238 and
    // 138.
    const int top =
        start.y() + RoundHalfEven(ArcA * dy * t * t / n / n) - RoundHalfEven(ArcB * dy * t / n);
    return {left, top};
}

} // namespace celebration
