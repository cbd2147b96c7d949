#pragma once

#include <array>
#include <initializer_list>
#include <vector>

class Game;

// Known deals for tests and benchmarks, as the card numbers Deck[1..52] should hold.

// The card numbers in card-number order, 1 first.
std::array<int, 52> CardNumberOrder();

// The deal that wins in 26 moves: every pile is dealt four cards of one rank.
std::array<int, 52> SetsDealtWhole();

// Card numbers wanted in slots 0..3 of a pile.
struct PileCards {
    int pile;
    std::array<int, 4> cards;
};
// A deal order that puts the given cards on the given piles; the other cards fall where
// the card-number order leaves them.
std::array<int, 52> DealWith(std::initializer_list<PileCards> piles);

// The draws that make the next shuffle leave Deck holding `cardNumbers`, Deck[1] first.
std::vector<int> ShuffleDrawsFor(const std::array<int, 52>& cardNumbers);
