#pragma once

#include "model/Change.h"
#include "model/Table.h"
#include "record/Recorder.h"

#include <cstdint>
#include <optional>
#include <utility>

// Plays a game on a model table the way the game's controller does, and tells a recorder
// each change with the table after it.
class RecordedPlay {
public:
    explicit RecordedPlay(record::Recorder& recorder) : recorder_(recorder) {}

    model::Table table;

    void Deal(std::uint32_t number);
    // Moves the top card of `from` onto `to`; the move must be legal.
    void Move(int from, int to);
    // A dealt four of a kind completed where it lies.
    void CompleteInPlace(int pile);
    void Undo();
    void Redo();
    void RedoRefused(); // the move taken back can no longer be made: the game forgets it
    void Restored(const model::Table& laidOut);
    // A legal move after which the table can no longer be won, if there is one.
    std::optional<std::pair<int, int>> LosingMove() const;
    // Makes moves that keep the table winnable until a losing move exists, then that move:
    // returns its number among the moves made since the deal.
    int PlayUntilLost();
    // Plays a shortest win from here to the end.
    void PlayToWin();
    // Any legal move after which the table can still be won.
    std::pair<int, int> SafeMove() const;

private:
    void Tell(model::Change change);
    record::Recorder& recorder_;
};
