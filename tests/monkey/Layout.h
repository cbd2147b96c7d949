#pragma once

#include "model/Card.h"

#include <QString>
#include <array>
#include <vector>

namespace model {
struct Table;
}

// The card numbers on each pile, bottom to top; pile p is entry p (entry 0 stays empty).
using Layout = std::array<std::vector<int>, model::PileCount + 1>;

Layout Snapshot(const model::Table& table);
// The cards of one pile as "[n n n]".
QString Describe(const std::vector<int>& cards);
