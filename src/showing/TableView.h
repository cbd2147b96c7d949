#pragma once

#include "model/Change.h"

class StatusLine;
class TableControls;
struct CelebrationState;
struct DealState;
struct DragPointer;

namespace toolkit {
class Services;
}

// What showing a change works on: the controls, the services its shuffle and glides pause
// on, the status line, and the animations a change starts or resets.
struct TableScene {
    const TableControls& table;
    toolkit::Services& services;
    StatusLine& status;
    DealState& deal;
    DragPointer& pointer;
    CelebrationState& celebration;
};

// Shows one change of the game on the table, once the model holds it: the shuffle's cards
// snapping into the bottom row, the deal's landings, a card taken up, the blocking glide of
// a card that lands, the look of its pile, the status label and the end of a won game.
void ShowChange(const TableScene& scene, const model::Change& change);
