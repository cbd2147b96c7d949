#pragma once

#include "GameStore.h"
#include "RecordFile.h"
#include "WorkRunner.h"

#include "model/Change.h"
#include "model/Table.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace record {

// Keeps every game in the record as it is played: told of each change to the game with the
// table after it, it writes each step as it lands, ends a game at a win, a new deal, a
// restart or another table, and has the solver judge the result afterwards.
class Recorder {
public:
    using Clock = std::function<QDateTime()>;
    using Alive = std::function<bool(qint64 pid)>;

    Recorder(RecordFile& file, WorkRunner& runner, qint64 ownPid, Clock clock, Alive alive);

    void Notify(const model::Change& change, const model::Table& table);
    // The hint, the way back or the demo was used in the game in play.
    void HelpUsed();
    // The deal about to be made is the day's deal of `day`.
    void DayDealComing(std::uint32_t dealNumber, const QString& day);

    // The game a game no longer running left open, now this one's: its table as it stood,
    // to be laid out at once (its TableRestored continues it). Empty when there is none.
    std::optional<model::Table> ClaimGameLeftOpen();
    // A game left open is still held by another game running (which may be closing).
    bool GameHeldElsewhere();
    // This game is closing: the game it leaves open is free for the next one to take up at
    // once, however long this one still takes to end.
    void LetGo();
    // Ended games whose results are not judged yet go to the solver.
    void JudgeWaitingGames(int limit = 20);

    bool Kept() const { return file_.Kept(); }
    // What the record has to tell the player (the file moved aside, games not kept); each
    // message once.
    std::function<void(const QString&)> onNotice;
    // After a win: "58 ruchów, najkrócej 49"; said again once the shortest win is known.
    std::function<void(const QString&)> onWinText;
    void SayNotice();

private:
    void DealReady(const model::Table& table);
    void Step(const model::PlayedStep& step, bool counts);
    bool WriteStep(const model::PlayedStep& step);
    // Takes up claimed game `game` where it stood: its table, or empty when it does not replay.
    std::optional<model::Table> Continue(const GameRow& game);
    void EndGame(bool won);
    void Judge(const GameRow& game);
    void SayWinText();
    void WantShortest(const model::DeckCards& deck);
    bool Wrote(bool ok);
    // Every so many writes the log goes into the file, off this thread.
    void Written();
    static constexpr int CheckpointEvery = 200;
    int writesSinceCheckpoint_ = 0;
    qint64 PlayMs() const;
    QString Now() const;

    RecordFile& file_;
    GameStore store_;
    WorkRunner& runner_;
    qint64 ownPid_;
    Clock clock_;
    Alive alive_;

    bool dealReady_ = false;  // a table to play is laid out
    GameRow game_;            // the game in play (id 0 before its first move)
    int seq_ = 0;             // the number of its last step written
    QDateTime sessionStart_;  // since when this run has been playing it
    qint64 playMsBefore_ = 0; // its playing time in earlier runs
    bool continuing_ = false; // the next TableRestored lays out the claimed game
    std::uint32_t dayDealNumber_ = 0;
    QString dayDate_;
    QString lastNotice_;
    std::map<model::DeckCards, std::optional<int>> shortest_; // known or being found
    std::optional<model::DeckCards> wonDeck_;                 // the last game won, for its text
    int wonMoves_ = 0;
};

} // namespace record
