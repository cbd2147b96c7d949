#pragma once

#include "Statistics.h"

#include "model/Change.h"
#include "model/Table.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace record {

// The player's record, open: everything the game asks of it.
class PlayerRecord {
public:
    using Say = std::function<void(const QString&)>;
    virtual ~PlayerRecord() = default;

    // Whether games are kept; what the player is to be told about the file.
    virtual bool Kept() const = 0;
    virtual QString Notice() const = 0;
    // Whether the games kept can be read, kept or not (a folder that cannot be written).
    virtual bool Readable() const { return Kept(); }
    // From now on the record speaks through these: a notice (the file moved aside, games
    // not kept), each once, and after a win its moves against the shortest. Says the
    // notice there is, and has the games ended earlier but not judged yet judged.
    virtual void Begin(Say onNotice, Say onWinText) = 0;

    // Told of each change to the game, with the table after it.
    virtual void Notify(const model::Change& change, const model::Table& table) = 0;
    // The hint, the way back or the demo was used in the game in play.
    virtual void HelpUsed() = 0;
    // The deal about to be made is the day's deal of `day` ("2026-12-17").
    virtual void DayDealComing(std::uint32_t dealNumber, const QString& day) = 0;
    // The game a game no longer running left open, now this one's: its table as it stood.
    virtual std::optional<model::Table> ClaimGameLeftOpen() = 0;
    // A game left open is held by another game still running: one closing as this one
    // starts lets go of it a moment later.
    virtual bool GameHeldElsewhere() { return false; }

    // The fewest moves of a win of the day's deal of `day`.
    virtual std::optional<int> BestOfDay(const QString& day) = 0;
    virtual Statistics LoadStatistics(int lastGames) = 0;
    // Forgets every ended game; the one in play stays.
    virtual bool ClearEnded() = 0;
};

} // namespace record
