#pragma once

#include "model/Table.h"
#include "solver/Position.h"

#include <vector>

// The table as the solver sees it: the ranks on each pile and which piles are completed.
solver::Position SolverPosition(const model::Table& table);

// The positions "Cofnij" leads back through: element k is the table after move k of the
// history, the last element the table as it is.
std::vector<solver::Position> PositionsAfterEachMove(const model::Table& table);
