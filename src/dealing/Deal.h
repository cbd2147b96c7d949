#pragma once

class Game;

namespace dealing {

// Pile and slot that Deck[n] is dealt to: Deck[52..49] fill pile 1, Deck[4..1] pile 13.
constexpr int DealPile(int n) {
    return (52 - n) / 4 + 1;
}
constexpr int DealSlot(int n) {
    return (52 - n) % 4;
}

// "Rozdaj": a new game, shuffled and then dealt by the deal timer.
void RozdajClick(Game& game);

// One tick of the deal timer: the current card's set-up, one of its ten glide steps, or
// its landing. A card takes twelve ticks; the last landing switches mouse play on.
void TrozdTimer(Game& game);

} // namespace dealing
