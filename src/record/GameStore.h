#pragma once

#include "Result.h"
#include "RowLimits.h"

#include "model/Replay.h"

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace record {

// What a game row holds besides its steps.
struct GameRow {
    qint64 id = 0;
    std::uint32_t dealNumber = 0; // 0: a deal without a number (the deal file's)
    model::DeckCards deck{};
    int moves = 0; // every move made, redos and sets completed in place too
    int undos = 0;
    qint64 playMs = 0;
    bool helpUsed = false;
    bool won = false;
    QString dayDate; // "2026-12-17" for the day's deal, else empty
    std::vector<model::PlayedStep> steps;
    int lastSeq = 0; // the highest step number stored: numbers may have gaps
    // Its pack is the 52 cards and its steps could be read: otherwise it is kept as it is,
    // and never judged nor laid out again.
    bool sound = true;
};

// The record's rows, one statement or one transaction per call. Every write returns false
// when it did not reach the file.
class GameStore {
public:
    explicit GameStore(QSqlDatabase database) : database_(std::move(database)) {}

    // A new game row, open; its id, or 0.
    qint64 Begin(const GameRow& game, const QString& beganAt, qint64 ownerPid);
    // Step number `seq` (1-based) of game `id`, with the game's counts after it.
    bool AddStep(const GameRow& game, int seq, const model::PlayedStep& step);
    bool SetHelpUsed(qint64 id);
    bool End(const GameRow& game, const QString& endedAt);
    bool Judge(qint64 id, Result result, const SolvedGame& solved);
    // Ended game `id` cannot be judged (its pack or its steps are not sound): marked so,
    // it counts as played, neither extends nor breaks a streak, and is never judged again.
    bool MarkUnjudgeable(qint64 id);
    // Game `id`, left open but unsound, ended where it stood and marked as above.
    bool EndUnjudgeable(qint64 id, const QString& endedAt);
    // The newest game left open by a game no longer running (`alive` says which are),
    // now held by `ownerPid`; the others stay open for the games started after. A row
    // too large to be a game's is left as it is, never claimed.
    std::optional<GameRow> ClaimOpen(qint64 ownerPid, const std::function<bool(qint64)>& alive);
    // Whether a game left open is held by another game still running (`alive` says which
    // are): one closing as this one starts may let go of it a moment later.
    bool OpenElsewhere(const std::function<bool(qint64)>& alive);
    // The open game held by `ownerPid` is held by no one: a game closing leaves it free.
    bool LetGo(qint64 ownerPid);
    // The highest step number stored for game `id`.
    std::optional<int> LastSeq(qint64 id);
    // Ended games still waiting for their result, oldest first.
    std::vector<GameRow> Unjudged(int limit);
    std::optional<GameRow> Load(qint64 id);
    // The fewest moves of a win of the day's deal `dayDate`.
    std::optional<int> BestOfDay(const QString& dayDate);
    // Forgets every ended game; the one in play stays.
    bool ClearEnded();

private:
    QSqlDatabase database_;
};

QByteArray DeckBytes(const model::DeckCards& deck);
// The pack stored as `bytes`: empty unless it is the 52 cards, each once.
std::optional<model::DeckCards> DeckFromBytes(const QByteArray& bytes);

} // namespace record
