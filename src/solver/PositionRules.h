#pragma once

#include "Position.h"

#include <model/DealtPosition.h>

#include <string>

namespace solver {

// What is wrong with a position the solver cannot take ("" when nothing): ranks or piles
// out of range, a pile over four cards, a completed set that is not four of one rank, or a
// rank that does not have exactly four cards.
std::string CheckPosition(const Position& position);

// Whether `move` may be made: the top card of an open pile onto another pile that holds
// fewer than four cards and is empty or topped by the same rank, or, from == to, the top
// card of an open four of a kind dropped back on its own pile.
bool IsLegal(const Position& position, Move move);

// Makes a legal move; a pile that a card lands on and that then holds four cards of one
// rank becomes a completed set.
void ApplyMove(Position& position, Move move);

// Every rank lies in a completed set.
bool IsWon(const Position& position);

// The game's table as dealt (13 ranks on 15 piles).
Position FromDealt(const model::DealtPosition& dealt);

} // namespace solver
