#pragma once

#include <QString>
#include <optional>

namespace record {

// "1 ruch", "2 ruchy", "5 ruchów", "22 ruchy", "112 ruchów": the Polish form for the number.
QString MovesText(int moves);
// After a win: "58 ruchów, najkrócej 49", or "58 ruchów" while the shortest is not known.
QString WinMovesText(int moves, std::optional<int> shortest);

} // namespace record
