#pragma once

#include "PlayerRecord.h"
#include "RecordFile.h"
#include "Recorder.h"
#include "WorkRunner.h"

namespace record {

// The record file of a running game with its recorder: the solver's judging on a thread of
// its own, games left open by a game no longer running claimed by this one.
class OpenedRecord final : public PlayerRecord {
public:
    explicit OpenedRecord(const QString& folder);
    // The window has closed: its game left open is let go before the solver's thread stops.
    ~OpenedRecord() override;

    bool Kept() const override { return file_.Kept(); }
    bool Readable() const override { return file_.Readable(); }
    QString Notice() const override { return file_.Notice(); }
    void Begin(Say onNotice, Say onWinText) override;
    void Notify(const model::Change& change, const model::Table& table) override;
    void HelpUsed() override;
    void DayDealComing(std::uint32_t dealNumber, const QString& day) override;
    std::optional<model::Table> ClaimGameLeftOpen() override;
    bool GameHeldElsewhere() override { return recorder_.GameHeldElsewhere(); }
    std::optional<int> BestOfDay(const QString& day) override;
    Statistics LoadStatistics(int lastGames) override;
    bool ClearEnded() override;

private:
    RecordFile file_;
    ThreadRunner runner_;
    Recorder recorder_;
};

} // namespace record
