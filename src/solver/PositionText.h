#pragma once

#include "Position.h"

#include <string>
#include <string_view>

// The one-line text form of the game's table: 15 fields separated by single spaces, pile 1
// to pile 15, each the pile's ranks bottom to top from "A23456789TJQK" run together, "-" for
// an empty pile, and "*" after a completed set. For example a dealt table begins
// "T2K9 5JA7 ..." and a table with a completed set of fives "...55 5555* ...".
namespace solver {

struct ParsedPosition {
    Position position;
    std::string error; // why the line is not a table the solver takes; empty when it is
};

// Reads a line (a trailing carriage return is allowed). Beyond its form, the table must
// hold four cards of each of the 13 ranks, no pile more than four, and "*" only on four of
// one rank (CheckPosition).
ParsedPosition ParsePosition(std::string_view line);

std::string FormatPosition(const Position& position);

// "win N: a-b a-b ..." with N moves from pile a to pile b, "lost", or "cancelled".
std::string FormatSolution(const Solution& solution);

} // namespace solver
