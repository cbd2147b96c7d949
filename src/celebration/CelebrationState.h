#pragma once

#include <QPoint>
#include <cstdint>

// Progress of the win celebration: the card being thrown home and its flight. Deck[1]
// flies first.
struct CelebrationState {
    std::int32_t CelebCard = 1;    // Deck index of the card in flight
    std::int32_t CelebFrame = 0;   // frame of its flight, 0 = about to start a new one
    std::int32_t FlightLength = 0; // frames of the whole flight, at least 1
    QPoint CelebStart;
    QPoint CelebTarget;
};
