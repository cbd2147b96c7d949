/*
 * Keeps the history within its limit: with 200 moves stored, Moves[2..200] shift down one place
 * and the new move becomes Moves[200].
 */
#include "History.h"

namespace model {

void History::Record(const TMoveRecord& move) {
    if (MoveCount >= MoveLimit) {
        for (int i = 1; i < MoveLimit; ++i)
            Moves[i] = Moves[i + 1];
        MoveCount = MoveLimit - 1;
    }
    ++MoveCount;
    Moves[MoveCount] = move;
}

} // namespace model
