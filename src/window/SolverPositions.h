#pragma once

#include "model/Table.h"
#include "solver/Position.h"

#include <vector>

// The table as the solver sees it: the ranks on each pile and which piles are completed.
// A card the player holds counts as back on the pile it came from: the solver always
// reads all 52 cards.
solver::Position SolverPosition(const model::Table& table);

// The positions "Cofnij" leads back through: element k is the table after move k of the
// history, the last element the table as it is (a held card back on its pile).
std::vector<solver::Position> PositionsAfterEachMove(const model::Table& table);
