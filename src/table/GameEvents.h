#pragma once

#include "toolkit/Colour.h"

#include <QString>

// What the game tells the window around it: the status text and the table's colour, which
// the deal file stores. The window hears of the phase and of a changed table from the
// game's controller itself.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    virtual void ShowStatus(const QString& text) = 0;
    virtual toolkit::TColor TableColour() const = 0;
    virtual void SetTableColour(toolkit::TColor colour) = 0;
};
