#pragma once

#include "model/Change.h"
#include "model/Phase.h"
#include "toolkit/Colour.h"

#include <QString>

// What the game tells the window around it: the status text, the phase it has moved to
// (the window starts and stops its timers and enables "Cofnij" from it) and the table's
// colour, which the deal file stores.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    virtual void ShowStatus(const QString& text) = 0;
    virtual void PhaseChanged(model::Phase phase) = 0;
    // A card has landed: the table is one the player may look at and think about.
    virtual void TableChanged() = 0;
    virtual toolkit::TColor TableColour() const = 0;
    virtual void SetTableColour(toolkit::TColor colour) = 0;
    // One change to the game, once the model shows it.
    virtual void Changed(const model::Change& /*change*/) {}
};
