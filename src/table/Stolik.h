#pragma once

#include "../toolkit/Shape.h"
#include "Geometry.h"

#include <array>
#include <cstdint>

class TKarta;

// A pile frame: a hatched rectangle that holds up to four cards, bottom (slot 0) to top.
class TStolik : public toolkit::TShape {
public:
    explicit TStolik(QWidget* parent) : toolkit::TShape(parent) {}

    std::array<TKarta*, 4> Slot{};
    std::uint8_t Count = 0;

    TKarta* TopCard() const { return Count > 0 ? Slot[Count - 1] : nullptr; }
    QPoint FanPoint(int k) const { return ::FanPoint(pos(), k); }
    // The look of an ordinary pile: white outline and white diagonal cross hatch.
    void SetNormalLook();
};
