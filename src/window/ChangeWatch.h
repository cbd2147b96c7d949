#pragma once

#include "model/Change.h"
#include "model/Table.h"

#include <functional>
#include <optional>

// Tells what changed on the table since it was last looked at, as the game's changes: a
// move made, taken back or made again, a set completed in place, the deal's end. The
// window looks after each landing; the shuffle and a whole table laid out it says itself.
class ChangeWatch {
public:
    using Listener = std::function<void(const model::Change&, const model::Table&)>;
    explicit ChangeWatch(Listener listener) : listener_(std::move(listener)) {}

    void Landed(const model::Table& table);
    // Said before the shuffle: `dealNumber` is the deal about to be made.
    void ShuffleBegun(const model::Table& table, std::uint32_t dealNumber);
    void TableRestored(const model::Table& table);
    // While a whole table is laid out card by card, its landings are no moves.
    void Hold(bool held) { held_ = held; }

private:
    void Tell(model::Change change, const model::Table& table);
    std::optional<model::Change> Compare(const model::Table& table) const;

    Listener listener_;
    model::Table seen_;
    bool held_ = false;
};
