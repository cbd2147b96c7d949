/*
 * Keeps games and their steps in two SQL tables, `games` and `moves`. A row starts open, without
 * an end time and held by a process id. Each move then adds a step together with the new counts,
 * the end sets `ended_at`, and a result is written later. Reading goes through ReadGame, which
 * checks the pack and the steps and clears `sound` instead of failing. Where several statements
 * belong together, the streak and totals updates among them, they share one transaction and are
 * rolled back as a whole.
 */
#include "GameStore.h"

#include "Totals.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace record {

namespace {

// A missing value is bound as a NULL of type int; a real 0 stays 0.
QVariant NumberOrNull(std::optional<int> value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

// The deal number 0 is stored as NULL, which ReadGame turns back into 0. Others are widened to 64
// bits: 3000000000 would not fit a signed int.
QVariant DealNumberValue(std::uint32_t number) {
    return number ? QVariant(static_cast<qint64>(number))
                  : QVariant(QMetaType(QMetaType::LongLong));
}

// Only the two ends are compared, so the kinds between them must stay without gaps, and a kind
// added after the last one is refused until this bound moves.
bool KnownKind(int kind) {
    return kind >= static_cast<int>(model::StepKind::Made) &&
           kind <= static_cast<int>(model::StepKind::CompletedInPlace);
}

// The steps of `game`, in order, and the highest number among them; the game is unsound
// when a step is not one the game writes.
void LoadSteps(QSqlDatabase& database, GameRow& game) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // SQLite can hold any type in a column, so the sixth value asks in SQL whether the stored
    // numbers are integers within range, before toInt could cut or convert them. A NULL fails its
    // typeof test and so makes the whole condition false.
    query.prepare(QStringLiteral("SELECT kind, from_pile, to_pile, rank, seq, "
                                 "typeof(kind) = 'integer' AND typeof(from_pile) = 'integer' "
                                 "AND typeof(to_pile) = 'integer' AND typeof(rank) = 'integer' "
                                 "AND typeof(seq) = 'integer' AND seq BETWEEN 1 AND 1000000000 "
                                 "AND kind BETWEEN 0 AND 255 AND abs(from_pile) < 1000 AND "
                                 "abs(to_pile) < 1000 AND abs(rank) < 1000 "
                                 "FROM moves WHERE game_id = ? ORDER BY seq"));
    query.addBindValue(game.id);
    if (!query.exec()) {
        game.sound = false;
        return;
    }
    while (query.next()) {
        const int kind = query.value(0).toInt();
        // One bad row stops the reading: the steps before it stay in `game`, so a caller must look
        // at `sound` before using them.
        if (!query.value(5).toBool() || !KnownKind(kind)) {
            game.sound = false;
            return;
        }
        game.steps.push_back(
            {static_cast<model::StepKind>(kind),
             {query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt()}});
        // Rows come in order of seq, so the last one read is the highest: steps 1, 2 and 5 give
        // three steps and a lastSeq of 5.
        game.lastSeq = query.value(4).toInt();
    }
}

// Marks ended game `id` as not judgeable, inside the caller's transaction.
bool Unjudgeable(QSqlDatabase& database, qint64 id) {
    QSqlQuery query(database);
    // An open game is not matched, so a game in play gets no result here. The old numbers are
    // cleared along with the result.
    query.prepare(QStringLiteral("UPDATE games SET result = 'unjudgeable', shortest = NULL, "
                                 "lost_after = NULL WHERE id = ? AND ended_at IS NOT NULL"));
    query.addBindValue(id);
    return query.exec() && StreakAfterUnwinnable(database, id);
}

// ReadGame takes these columns by position, 0 to 8: a change of order must be made in both. The
// closing space lets a WHERE be joined on.
const char* const GameColumns = "SELECT id, deal_number, deck, moves, undos, play_ms, help_used, "
                                "won, day_date FROM games ";

// `query` must already stand on a row.
GameRow ReadGame(QSqlDatabase& database, const QSqlQuery& query) {
    GameRow game;
    game.id = query.value(0).toLongLong();
    game.dealNumber = static_cast<std::uint32_t>(query.value(1).toLongLong());
    const std::optional<model::DeckCards> deck = DeckFromBytes(query.value(2).toByteArray());
    // Set before LoadSteps, which only ever clears it; set afterwards, it would hide unsound
    // steps.
    game.sound = deck.has_value();
    if (deck)
        game.deck = *deck;
    game.moves = query.value(3).toInt();
    game.undos = query.value(4).toInt();
    // A stored time below zero reads as 0, one above the limit as MaxPlayMs.
    game.playMs = std::clamp(query.value(5).toLongLong(), qint64{0}, MaxPlayMs);
    game.helpUsed = query.value(6).toBool();
    game.won = query.value(7).toBool();
    game.dayDate = query.value(8).toString();
    LoadSteps(database, game);
    return game;
}

} // namespace

// One byte for each card, in pack order; the bytes are a copy and do not depend on `deck`
// afterwards.
QByteArray DeckBytes(const model::DeckCards& deck) {
    return QByteArray(reinterpret_cast<const char*>(deck.data()),
                      static_cast<qsizetype>(deck.size()));
}

std::optional<model::DeckCards> DeckFromBytes(const QByteArray& bytes) {
    model::DeckCards deck{};
    // The length is checked first, so the loop below cannot read past the end.
    if (bytes.size() != static_cast<qsizetype>(deck.size()))
        return std::nullopt;
    for (std::size_t i = 0; i < deck.size(); ++i)
        deck[i] = static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(i)]);
    // The right length is not enough: a card stored twice means another is missing.
    if (!model::IsWholePack(deck))
        return std::nullopt;
    return deck;
}

qint64 GameStore::Begin(const GameRow& game, const QString& beganAt, qint64 ownerPid) {
    QSqlQuery query(database_);
    query.prepare(QStringLiteral(
        "INSERT INTO games (deal_number, deck, began_at, help_used, owner_pid, day_date) "
        "VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(DealNumberValue(game.dealNumber));
    query.addBindValue(DeckBytes(game.deck));
    query.addBindValue(beganAt);
    query.addBindValue(game.helpUsed ? 1 : 0);
    query.addBindValue(ownerPid);
    // NULL equals nothing in SQL, so a game that is not the day's deal is never matched by
    // BestOfDay.
    query.addBindValue(game.dayDate.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                              : QVariant(game.dayDate));
    if (!query.exec())
        return 0;
    return query.lastInsertId().toLongLong();
}

// `game` must already carry the counts as they are after this step: step and counts are committed
// together or not at all.
bool GameStore::AddStep(const GameRow& game, int seq, const model::PlayedStep& step) {
    if (!database_.transaction())
        return false;
    QSqlQuery insert(database_);
    insert.prepare(QStringLiteral("INSERT INTO moves (game_id, seq, kind, from_pile, to_pile, "
                                  "rank) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value :
         {QVariant(game.id), QVariant(seq), QVariant(static_cast<int>(step.kind)),
          QVariant(step.move.From), QVariant(step.move.To), QVariant(step.move.Rank)})
        insert.addBindValue(value);
    QSqlQuery update(database_);
    update.prepare(
        QStringLiteral("UPDATE games SET moves = ?, undos = ?, play_ms = ? WHERE id = ?"));
    for (const QVariant& value :
         {QVariant(game.moves), QVariant(game.undos), QVariant(game.playMs), QVariant(game.id)})
        update.addBindValue(value);
    // A failed insert skips the update, and a failed update or commit takes the insert back
    // through the rollback.
    if (insert.exec() && update.exec() && database_.commit())
        return true;
    database_.rollback();
    return false;
}

// End writes help_used again from its GameRow, so the caller's copy must be set too, or the end
// would put it back to 0.
bool GameStore::SetHelpUsed(qint64 id) {
    QSqlQuery query(database_);
    query.prepare(QStringLiteral("UPDATE games SET help_used = 1 WHERE id = ?"));
    query.addBindValue(id);
    return query.exec();
}

// Gives up the owner as it ends the game. The result is not touched: while it is NULL, Unjudged
// finds the game.
bool GameStore::End(const GameRow& game, const QString& endedAt) {
    QSqlQuery query(database_);
    query.prepare(QStringLiteral("UPDATE games SET ended_at = ?, won = ?, play_ms = ?, "
                                 "help_used = ?, owner_pid = NULL WHERE id = ?"));
    for (const QVariant& value :
         {QVariant(endedAt), QVariant(game.won ? 1 : 0), QVariant(game.playMs),
          QVariant(game.helpUsed ? 1 : 0), QVariant(game.id)})
        query.addBindValue(value);
    if (!database_.transaction())
        return false;
    if (query.exec() && StreakAfterEnd(database_, game.won) && database_.commit())
        return true;
    database_.rollback();
    return false;
}

bool GameStore::Judge(qint64 id, Result result, const SolvedGame& solved) {
    QSqlQuery query(database_);
    query.prepare(
        QStringLiteral("UPDATE games SET result = ?, shortest = ?, lost_after = ? WHERE id = ?"));
    query.addBindValue(ResultCode(result));
    query.addBindValue(NumberOrNull(solved.shortest));
    query.addBindValue(NumberOrNull(solved.lostAfter));
    query.addBindValue(id);
    if (!database_.transaction())
        return false;
    // Only an unwinnable game needs the streak changed; other results go straight to the commit.
    if (query.exec() && (result != Result::Unwinnable || StreakAfterUnwinnable(database_, id)) &&
        database_.commit())
        return true;
    database_.rollback();
    return false;
}

// Works in two passes: it lists the open games whose owner is gone, newest first, then tries to
// take them one by one. The game returned may be unsound, so the caller must check `sound`.
std::optional<GameRow> GameStore::ClaimOpen(qint64 ownerPid,
                                            const std::function<bool(qint64)>& alive) {
    QSqlQuery open(database_);
    open.setForwardOnly(true);
    if (!open.exec(QStringLiteral("SELECT id, owner_pid FROM games WHERE ended_at IS NULL "
                                  "AND %1 ORDER BY id DESC")
                       .arg(RowFits())))
        return std::nullopt;
    std::vector<std::pair<qint64, qint64>> orphans; // id, owner (0 for none)
    while (open.next()) {
        const QVariant owner = open.value(1);
        // A row without an owner is free at once; `alive` is not asked about it.
        if (owner.isNull() || !alive(owner.toLongLong()))
            orphans.emplace_back(open.value(0).toLongLong(),
                                 owner.isNull() ? 0 : owner.toLongLong());
    }
    open.finish();
    for (const auto& [id, owner] : orphans) {
        // Another game starting at the same moment may claim the same row: the owner it
        // had is the condition, so only one of the two updates finds it.
        QSqlQuery claim(database_);
        // NULL never equals 0 in SQL, so coalesce makes a missing owner match the 0 noted above.
        claim.prepare(QStringLiteral("UPDATE games SET owner_pid = ? WHERE id = ? AND "
                                     "ended_at IS NULL AND coalesce(owner_pid, 0) = ?"));
        claim.addBindValue(ownerPid);
        claim.addBindValue(id);
        claim.addBindValue(owner);
        // An update that finds no row still succeeds, so the count decides. If two processes saw
        // owner 4120 and the first wrote 5300, the second changes 0 rows and tries the next older
        // game.
        if (claim.exec() && claim.numRowsAffected() == 1)
            return Load(id);
    }
    return std::nullopt;
}

bool GameStore::OpenElsewhere(const std::function<bool(qint64)>& alive) {
    QSqlQuery open(database_);
    open.setForwardOnly(true);
    if (!open.exec(QStringLiteral("SELECT owner_pid FROM games WHERE ended_at IS NULL AND "
                                  "owner_pid IS NOT NULL AND %1")
                       .arg(RowFits())))
        return false;
    while (open.next()) {
        if (alive(open.value(0).toLongLong()))
            return true;
    }
    return false;
}

// The row stays open with no owner, so ClaimOpen can take it without asking `alive`. Finding no
// such row is a success too.
bool GameStore::LetGo(qint64 ownerPid) {
    QSqlQuery query(database_);
    query.prepare(QStringLiteral(
        "UPDATE games SET owner_pid = NULL WHERE owner_pid = ? AND ended_at IS NULL"));
    query.addBindValue(ownerPid);
    return query.exec();
}

std::optional<int> GameStore::LastSeq(qint64 id) {
    QSqlQuery query(database_);
    query.prepare(QStringLiteral("SELECT max(seq) FROM moves WHERE game_id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    // max over no rows gives one NULL row, read as 0: a game without steps has the last number 0,
    // not a failure.
    const qint64 last = query.value(0).toLongLong();
    // The next number must still pass the limit in LoadSteps: after 999999999 comes 1000000000,
    // the highest it accepts.
    return last >= 0 && last < 1000000000 ? std::optional<int>(static_cast<int>(last))
                                          : std::nullopt;
}

bool GameStore::MarkUnjudgeable(qint64 id) {
    if (!database_.transaction())
        return false;
    if (Unjudgeable(database_, id) && database_.commit())
        return true;
    database_.rollback();
    return false;
}

bool GameStore::EndUnjudgeable(qint64 id, const QString& endedAt) {
    QSqlQuery query(database_);
    // The end time comes first, since Unjudgeable changes only ended games. A game already ended
    // keeps its earlier time and is still marked.
    query.prepare(QStringLiteral(
        "UPDATE games SET ended_at = ?, owner_pid = NULL WHERE id = ? AND ended_at IS NULL"));
    query.addBindValue(endedAt);
    query.addBindValue(id);
    if (!database_.transaction())
        return false;
    if (query.exec() && Unjudgeable(database_, id) && database_.commit())
        return true;
    database_.rollback();
    return false;
}

// The size of the row is not tested here; ClaimOpen passes only ids that met RowFits.
std::optional<GameRow> GameStore::Load(qint64 id) {
    QSqlQuery query(database_);
    query.prepare(QString::fromLatin1(GameColumns) + QStringLiteral("WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return ReadGame(database_, query);
}

// Unsound games are returned too, and come back on each call until they are marked. A failed query
// looks the same as no games waiting.
std::vector<GameRow> GameStore::Unjudged(int limit) {
    std::vector<GameRow> games;
    QSqlQuery query(database_);
    query.prepare(QString::fromLatin1(GameColumns) +
                  QStringLiteral("WHERE ended_at IS NOT NULL AND result IS NULL AND %1 "
                                 "ORDER BY id LIMIT ?")
                      .arg(RowFits()));
    query.addBindValue(limit);
    if (!query.exec())
        return games;
    while (query.next())
        games.push_back(ReadGame(database_, query));
    return games;
}

std::optional<int> GameStore::BestOfDay(const QString& dayDate) {
    QSqlQuery query(database_);
    query.prepare(QStringLiteral("SELECT min(moves) FROM games WHERE day_date = ? AND won = 1"));
    query.addBindValue(dayDate);
    // Without a win that day, min still gives one row holding NULL, which would otherwise read as
    // 0 moves.
    if (!query.exec() || !query.next() || query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toInt();
}

bool GameStore::ClearEnded() {
    if (!database_.transaction())
        return false;
    QSqlQuery query(database_);
    // Steps go first because they are found through their games' rows: with those deleted, the
    // inner SELECT would find nothing.
    if (query.exec(QStringLiteral("DELETE FROM moves WHERE game_id IN "
                                  "(SELECT id FROM games WHERE ended_at IS NOT NULL)")) &&
        query.exec(QStringLiteral("DELETE FROM games WHERE ended_at IS NOT NULL")) &&
        ResetTotals(database_) && database_.commit())
        return true;
    database_.rollback();
    return false;
}

} // namespace record
