#pragma once

#include "model/Change.h"
#include "model/Table.h"
#include "record/PlayerRecord.h"
#include "toolkit/Timer.h"

#include <functional>
#include <memory>

class QLabel;

namespace model {
class GameController;
}
namespace toolkit {
class Services;
}

// The player's record as the window keeps it: the record told of every change to the game,
// and the text at the right end of the toolbar (after a win, the moves against the
// shortest; what the record has to tell the player).
//
// The record opens when it is first needed: at once when its file exists (a game may wait
// to come back), otherwise with the first change to the game or the first command that
// reads it, so that a first start loads no database before the player deals.
class GameRecord {
public:
    // The record hears of every change `controller` makes, and lays a game left open out
    // through it. `heard` is told each text shown for the player.
    GameRecord(model::GameController& controller, toolkit::Services& services, QLabel* label,
               std::function<void(const QString&)> heard = {});
    ~GameRecord();

    record::PlayerRecord& Opened();
    // Lays out the game a game no longer running left open, as it stood: true when there
    // was one. With `layOut` false it is only taken, and the coming deal ends it.
    bool BringBack(bool layOut);
    void Say(const QString& text);
    // Told when a game left open has been laid out a while after the record opened.
    std::function<void()> onBroughtBack;
    // Looks again for a game left open held by a game that was still closing (tests fire it).
    toolkit::TTimer& LookAgainTimer() { return lookAgain_; }

private:
    void Changed(const model::Change& change, const model::Table& table);
    bool LayOutClaimed();
    void LookAgain();
    static constexpr int LookAgainMs = 250;
    static constexpr int LooksAtMost = 20; // five seconds

    model::GameController& controller_;
    QLabel* label_;
    std::function<void(const QString&)> heard_;
    std::unique_ptr<record::PlayerRecord> record_; // once opened
    bool noticeStays_ = false;
    int subscription_ = 0;
    toolkit::TTimer lookAgain_;
    int looksLeft_ = 0;
    bool playedHere_ = false; // a move made in this window: a game of its own begun
};
