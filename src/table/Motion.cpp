/*
 * Turns a distance into a step count: (30, 40) at 20 pixels gives 50 / 20 + 1 = 3.
 */
#include "Motion.h"

#include <cmath>

int StepsOver(int dx, int dy, int pixelsPerStep) {
    const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    return static_cast<int>(std::nearbyint(length)) / pixelsPerStep + 1;
}
