#pragma once

#include "model/Table.h"
#include "toolkit/Image.h"

// A playing card on the table: the picture control that shows card `Number()` of the
// model where the game puts it. What the card is and where it belongs are read from the
// model; only its position and place in the z-order are the control's own.
class TKarta : public toolkit::TImage {
public:
    TKarta(const model::Table& table, int number, toolkit::ClientArea* parent);

    int Number() const { return number_; }
    int Suit() const { return model::Card::FromNumber(number_).suit; }
    int Rank() const { return model::Card::FromNumber(number_).rank; }
    int PileNo() const { return table_.Cards[number_].PileNo; }
    bool Movable() const { return table_.Cards[number_].Movable; }

private:
    const model::Table& table_;
    int number_;
};
