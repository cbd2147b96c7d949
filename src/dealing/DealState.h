#pragma once

#include <QPoint>
#include <cstdint>

// Progress of the animated deal: the current card's tick and its glide.
struct DealState {
    std::int32_t DealStep = 0; // 0 set-up, 1..DealSteps glide, DealSteps + 1 landing
    std::int32_t DealSteps = 0;
    QPoint DealStart;
    QPoint DealTarget;
};
