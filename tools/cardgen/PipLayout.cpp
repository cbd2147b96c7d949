/*
 * Turns a rank into a list of pip positions on the card. The rank selects a pattern, made of side
 * columns in left and right pairs, pips on the centre line, or both. Every position passes through
 * add, which alone decides from its height whether the pip is turned over.
 */
#include "PipLayout.h"

namespace cardgen {

namespace {

constexpr qreal kLeft = 31;
constexpr qreal kCentre = 50;
constexpr qreal kRight = 69;
constexpr qreal kTop = 25;
constexpr qreal kBottom = 111;
constexpr qreal kMiddle = (kTop + kBottom) / 2;

// Rows of the four-deep columns on the nine and ten.
constexpr qreal kUpperQuarter = kTop + (kBottom - kTop) / 3;
constexpr qreal kLowerQuarter = kBottom - (kBottom - kTop) / 3;

// The comparison is strict, so a pip exactly on the middle line, y = 68, stays upright.
void add(std::vector<PipPlace>& places, qreal x, qreal y) {
    places.push_back({QPointF(x, y), y > kMiddle});
}

void addPair(std::vector<PipPlace>& places, qreal y) {
    add(places, kLeft, y);
    add(places, kRight, y);
}

// Any depth other than 3 or 4 gives just the top and bottom rows.
void addSideColumns(std::vector<PipPlace>& places, int depth) {
    if (depth == 4) {
        for (qreal y : {kTop, kUpperQuarter, kLowerQuarter, kBottom}) {
            addPair(places, y);
        }
        return;
    }
    addPair(places, kTop);
    if (depth == 3) {
        addPair(places, kMiddle);
    }
    addPair(places, kBottom);
}

} // namespace

std::vector<PipPlace> pipPlaces(int rank) {
    std::vector<PipPlace> places;
    switch (rank) {
    case 2:
        add(places, kCentre, kTop);
        add(places, kCentre, kBottom);
        break;
    case 3:
        add(places, kCentre, kTop);
        add(places, kCentre, kMiddle);
        add(places, kCentre, kBottom);
        break;
    case 4:
    case 5:
        addSideColumns(places, 2);
        if (rank == 5) {
            add(places, kCentre, kMiddle);
        }
        break;
    case 6:
    case 7:
    case 8:
        addSideColumns(places, 3);
        if (rank >= 7) {
            // Halfway between the top and middle rows, at (25 + 68) / 2 = 46.5; the eight adds the
            // mirrored place at 89.5.
            add(places, kCentre, (kTop + kMiddle) / 2);
        }
        if (rank == 8) {
            add(places, kCentre, (kMiddle + kBottom) / 2);
        }
        break;
    case 9:
    case 10:
        addSideColumns(places, 4);
        if (rank == 9) {
            add(places, kCentre, kMiddle);
        } else {
            add(places, kCentre, (kTop + kUpperQuarter) / 2);
            add(places, kCentre, (kLowerQuarter + kBottom) / 2);
        }
        break;
    // Ranks without a pip pattern, such as 1 or 11, get an empty list.
    default:
        break;
    }
    return places;
}

} // namespace cardgen
