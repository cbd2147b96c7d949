#pragma once

#include "../toolkit/Image.h"

#include <cstdint>

class Game;

// A playing card on the table: a picture control that knows its suit, rank, the pile it
// was last put on and whether the player may pick it up. Its card number is in Tag.
class TKarta : public toolkit::TImage {
public:
    TKarta(Game& game, QWidget* parent);

    std::uint8_t Suit = 0;   // 1 clubs, 2 diamonds, 3 hearts, 4 spades
    std::uint8_t Rank = 0;   // 1 ace .. 13 king
    std::uint8_t PileNo = 0; // 0 before the first deal and while dragged
    bool Movable = false;

    // Puts this card on pile `target` with its move record and glide.
    void NaStol(int target);
    // Takes the top card of pile `pile` off it and makes it the dragged card.
    void ZeStolu(int pile);

private:
    Game& game_;
};
