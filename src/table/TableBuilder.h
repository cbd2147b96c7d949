#pragma once

#include "toolkit/Control.h"

class TableControls;

// The handlers every card's mouse events go to.
struct CardMouseHandlers {
    toolkit::MouseButtonHandler down;
    toolkit::MouseMoveHandler move;
    toolkit::MouseButtonHandler up;
};

// Lays the table out on `client`: the 52 cards in card-number order along the bottom row,
// each with its picture, then the 15 empty hatched piles above them in the z-order.
// Throws toolkit::ResourceError when a card picture is missing or malformed.
void BuildTable(TableControls& table, toolkit::ClientArea* client,
                const CardMouseHandlers& handlers);
