/*
 * Puts a count of moves into Polish words, choosing the noun's form by its last digits.
 */
#include "MovesText.h"

namespace record {

QString MovesText(int moves) {
    const int ones = moves % 10;
    // The last two digits matter because 12 to 14 break the rule for 2 to 4.
    const int tens = moves % 100;
    const char* form = "ruchów";
    if (moves == 1)
        form = "ruch";
    else if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        form = "ruchy";
    return QStringLiteral("%1 %2").arg(moves).arg(QString::fromUtf8(form));
}

QString WinMovesText(int moves, std::optional<int> shortest) {
    if (!shortest)
        return MovesText(moves);
    return QStringLiteral("%1, najkrócej %2").arg(MovesText(moves)).arg(*shortest);
}

} // namespace record
