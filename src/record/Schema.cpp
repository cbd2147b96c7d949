/*
 * Builds and upgrades the record's SQLite tables, and tells whether a file has exactly the layout
 * built here. Migrate does the upgrade in one transaction: CreateVersion1 for a new file, then
 * ToVersion2, then the version number. HasOwnLayout compares the file's schema text with that of a
 * database made in memory by the same functions, so rewording a CREATE statement changes which
 * files are recognised. Apart from the streaks, the totals are kept by triggers on games, so code
 * that ends or judges a game must not add to them itself.
 */
#include "Schema.h"

#include "Totals.h"

#include "model/DealNumber.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <array>

namespace record {

namespace {

// What one ended game adds to the totals (`new` is the game).
#define TOTALS_ADD                                                                                 \
    "UPDATE totals SET played = played + 1, won = won + new.won, "                                 \
    "won_without_help = won_without_help + (new.won AND NOT new.help_used), "                      \
    "waiting = waiting + (new.result IS NULL), r_won = r_won + (new.result IS 'won'), "            \
    "r_won_help = r_won_help + (new.result IS 'won_help'), "                                       \
    "r_gave_up_winnable = r_gave_up_winnable + (new.result IS 'gave_up_winnable'), "               \
    "r_gave_up_lost = r_gave_up_lost + (new.result IS 'gave_up_lost'), "                           \
    "r_unwinnable = r_unwinnable + (new.result IS 'unwinnable'), "                                 \
    "won_moves = won_moves + CASE WHEN new.won THEN new.moves ELSE 0 END, "                        \
    "won_with_shortest = won_with_shortest + (new.won AND new.shortest IS NOT NULL), "             \
    "over_shortest = over_shortest + CASE WHEN new.won AND new.shortest IS NOT NULL "              \
    "THEN new.moves - new.shortest ELSE 0 END, "                                                   \
    "best_moves = CASE WHEN new.won THEN min(coalesce(best_moves, new.moves), new.moves) "         \
    "ELSE best_moves END, "                                                                        \
    "best_time_ms = CASE WHEN new.won THEN min(coalesce(best_time_ms, new.play_ms), "              \
    "new.play_ms) ELSE best_time_ms END, "                                                         \
    "total_time_ms = total_time_ms + new.play_ms;"

// Takes one statement a call, as Qt's SQLite driver refuses several at once; a trigger with its
// whole body counts as one.
bool Run(QSqlDatabase& database, const char* statement) {
    QSqlQuery query(database);
    const bool ok = query.exec(QString::fromUtf8(statement));
    if (!ok)
        qWarning("floranty: the record's layout: %s: %s", statement,
                 qPrintable(query.lastError().text()));
    return ok;
}

// Stops at the first failure but undoes nothing; during an upgrade, the rollback in Migrate takes
// back what was already run.
bool RunAll(QSqlDatabase& database, std::initializer_list<const char*> statements) {
    for (const char* statement : statements)
        if (!Run(database, statement))
            return false;
    return true;
}

// Version 1 knew deals by number only: the pack of each is dealt again from it.
bool FillDecks(QSqlDatabase& database) {
    QSqlQuery numbers(database);
    // One pass for each distinct number is enough, as the update below reaches all games with that
    // number. Games without a number keep a null deck.
    if (!numbers.exec(QStringLiteral("SELECT DISTINCT deal_number FROM games "
                                     "WHERE deal_number IS NOT NULL AND deal_number > 0")))
        return false;
    QSqlQuery update(database);
    update.prepare(QStringLiteral("UPDATE games SET deck = ? WHERE deal_number = ?"));
    while (numbers.next()) {
        const auto number = static_cast<std::uint32_t>(numbers.value(0).toLongLong());
        const model::DeckOrder deck = model::DeckForDeal(number);
        // One byte a card, in the order DeckForDeal gives.
        QByteArray cards;
        for (const model::Card& card : deck)
            cards.append(static_cast<char>(card.Number()));
        // Values bind by position, deck first and number second, and the count starts afresh after
        // exec, so the prepared query serves the whole loop.
        update.addBindValue(cards);
        update.addBindValue(static_cast<qint64>(number));
        if (!update.exec())
            return false;
    }
    return true;
}

// The figures over every ended game, kept up to date by the file itself as games end and
// are judged, so that the statistics open at once however many games there are. The
// streaks are kept by GameStore, which knows the order games end in.
bool CreateTotals(QSqlDatabase& database) {
    // The totals row is inserted here because the triggers only update it. A game is added when
    // ended_at goes from null to set, or when it is inserted already ended, so writing ended_at
    // again adds nothing. Later changes take off the old value and add the new: a result going
    // from null to 'won_help' lowers waiting by 1 and raises r_won_help by 1; a 58-move win whose
    // shortest becomes 49 adds 9 to over_shortest. IS gives 0 or 1 even for null, where = would
    // turn the sum null.
    return RunAll(
        database,
        {"CREATE TABLE totals (id INTEGER PRIMARY KEY CHECK (id = 1), "
         "played INTEGER NOT NULL DEFAULT 0, won INTEGER NOT NULL DEFAULT 0, "
         "won_without_help INTEGER NOT NULL DEFAULT 0, waiting INTEGER NOT NULL DEFAULT 0, "
         "r_won INTEGER NOT NULL DEFAULT 0, r_won_help INTEGER NOT NULL DEFAULT 0, "
         "r_gave_up_winnable INTEGER NOT NULL DEFAULT 0, r_gave_up_lost INTEGER NOT NULL DEFAULT "
         "0, "
         "r_unwinnable INTEGER NOT NULL DEFAULT 0, won_moves INTEGER NOT NULL DEFAULT 0, "
         "won_with_shortest INTEGER NOT NULL DEFAULT 0, over_shortest INTEGER NOT NULL DEFAULT 0, "
         "best_moves INTEGER, best_time_ms INTEGER, total_time_ms INTEGER NOT NULL DEFAULT 0, "
         "current_streak INTEGER NOT NULL DEFAULT 0, longest_streak INTEGER NOT NULL DEFAULT 0)",
         "INSERT INTO totals (id) VALUES (1)",
         "CREATE TRIGGER game_ended AFTER UPDATE OF ended_at ON games "
         "WHEN old.ended_at IS NULL AND new.ended_at IS NOT NULL BEGIN " TOTALS_ADD " END",
         "CREATE TRIGGER game_kept_ended AFTER INSERT ON games "
         "WHEN new.ended_at IS NOT NULL BEGIN " TOTALS_ADD " END",
         "CREATE TRIGGER game_judged AFTER UPDATE OF result ON games "
         "WHEN old.ended_at IS NOT NULL BEGIN UPDATE totals SET "
         "waiting = waiting - (old.result IS NULL) + (new.result IS NULL), "
         "r_won = r_won - (old.result IS 'won') + (new.result IS 'won'), "
         "r_won_help = r_won_help - (old.result IS 'won_help') + (new.result IS 'won_help'), "
         "r_gave_up_winnable = r_gave_up_winnable - (old.result IS 'gave_up_winnable') "
         "+ (new.result IS 'gave_up_winnable'), "
         "r_gave_up_lost = r_gave_up_lost - (old.result IS 'gave_up_lost') "
         "+ (new.result IS 'gave_up_lost'), "
         "r_unwinnable = r_unwinnable - (old.result IS 'unwinnable') "
         "+ (new.result IS 'unwinnable'); END",
         "CREATE TRIGGER game_shortest AFTER UPDATE OF shortest ON games "
         "WHEN old.ended_at IS NOT NULL AND new.won BEGIN UPDATE totals SET "
         "won_with_shortest = won_with_shortest - (old.shortest IS NOT NULL) "
         "+ (new.shortest IS NOT NULL), "
         "over_shortest = over_shortest - coalesce(old.moves - old.shortest, 0) "
         "+ coalesce(new.moves - new.shortest, 0); END"});
}

// Version 2: the deck itself (deals from the deal file have no number), every step of
// play (undos and redos too), the facts the result is judged on, and who holds an open game.
bool ToVersion2(QSqlDatabase& database) {
    // Order matters. won is read from result before losses are cleared: 'lost' becomes won 0 with
    // a null result, while 'won' stays. IS is needed because an open game's null result must give
    // 0 in a NOT NULL column. FillDecks needs the deck column, and the triggers come after the
    // updates so that these do not set them off; RebuildTotals then accounts for the games already
    // there.
    return RunAll(database,
                  {"ALTER TABLE games ADD COLUMN deck BLOB",
                   "ALTER TABLE games ADD COLUMN play_ms INTEGER NOT NULL DEFAULT 0",
                   "ALTER TABLE games ADD COLUMN undos INTEGER NOT NULL DEFAULT 0",
                   "ALTER TABLE games ADD COLUMN help_used INTEGER NOT NULL DEFAULT 0",
                   "ALTER TABLE games ADD COLUMN won INTEGER NOT NULL DEFAULT 0",
                   "ALTER TABLE games ADD COLUMN shortest INTEGER",
                   "ALTER TABLE games ADD COLUMN lost_after INTEGER",
                   "ALTER TABLE games ADD COLUMN owner_pid INTEGER",
                   "ALTER TABLE games ADD COLUMN day_date TEXT",
                   "ALTER TABLE moves ADD COLUMN kind INTEGER NOT NULL DEFAULT 1",
                   // Version 1 said "won" or "lost": a loss is judged again, exactly.
                   "UPDATE games SET won = (result IS 'won')",
                   "UPDATE games SET result = NULL WHERE result IS NOT 'won'",
                   "CREATE INDEX games_by_end ON games(ended_at, id)",
                   "CREATE INDEX games_open ON games(ended_at) WHERE ended_at IS NULL",
                   "CREATE INDEX games_won ON games(ended_at) WHERE won",
                   "CREATE INDEX games_breaking ON games(ended_at) WHERE ended_at IS NOT NULL "
                   "AND NOT won AND result IS NOT 'unwinnable'"}) &&
           FillDecks(database) && CreateTotals(database) && RebuildTotals(database);
}

} // namespace

bool CreateVersion1(QSqlDatabase& database) {
    // Also the first step for a new file. The key on game_id and seq refuses a second step under
    // the same number, which WriteStep in the recorder relies on.
    return RunAll(database,
                  {"CREATE TABLE games (id INTEGER PRIMARY KEY, deal_number INTEGER, "
                   "began_at TEXT NOT NULL, ended_at TEXT, result TEXT, "
                   "moves INTEGER NOT NULL DEFAULT 0)",
                   "CREATE TABLE moves (game_id INTEGER NOT NULL REFERENCES games(id) "
                   "ON DELETE CASCADE, seq INTEGER NOT NULL, from_pile INTEGER NOT NULL, "
                   "to_pile INTEGER NOT NULL, rank INTEGER NOT NULL, PRIMARY KEY (game_id, seq))",
                   "PRAGMA user_version = 1"});
}

namespace {

// type, name, table and SQL of each object, in a stable order. SQLite's statistics tables
// (made by ANALYZE) are its own and change nothing that runs.
QStringList Layout(QSqlDatabase& database) {
    QStringList objects;
    QSqlQuery query(database);
    // The underscore is escaped because LIKE takes a bare one for any character. Indexes SQLite
    // makes itself for a primary key have null SQL, hence the coalesce.
    if (!query.exec(QStringLiteral("SELECT type, name, tbl_name, coalesce(sql, '') FROM "
                                   "sqlite_master WHERE name NOT LIKE 'sqlite\\_stat%' ESCAPE '\\' "
                                   "ORDER BY type, name")))
        return {QStringLiteral("unreadable")};
    // The zero character keeps the four fields apart, so that text moved from one to the next
    // cannot compare equal.
    while (query.next())
        objects << QStringList{query.value(0).toString(), query.value(1).toString(),
                               query.value(2).toString(), query.value(3).toString()}
                       .join(QChar(0));
    return objects;
}

// The layout this game makes for `version`, made once in memory.
QStringList OwnLayout(int version) {
    const QString connection = QStringLiteral("floranty-layout-%1").arg(version);
    QStringList layout;
    {
        // Lives in a block of its own: Qt wants no QSqlDatabase left on a connection when
        // removeDatabase is called.
        QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        made.setDatabaseName(QStringLiteral(":memory:"));
        // Version 2 is reached by migrating, not created directly, because SQLite keeps the text
        // as ALTER TABLE leaves it, and a player's upgraded file holds that same text.
        if (made.open() && CreateVersion1(made) && (version < 2 || Migrate(made, 1)))
            layout = Layout(made);
    }
    QSqlDatabase::removeDatabase(connection);
    return layout;
}

} // namespace

bool HasOwnLayout(QSqlDatabase& database, int version) {
    // Built once, at the first call; slot 0 stays empty so that a version is its own index.
    static const std::array<QStringList, SchemaVersion + 1> own = [] {
        std::array<QStringList, SchemaVersion + 1> layouts;
        for (int each = 1; each <= SchemaVersion; ++each)
            layouts[static_cast<std::size_t>(each)] = OwnLayout(each);
        return layouts;
    }();
    if (version < 1 || version > SchemaVersion)
        return false;
    const QStringList& expected = own[static_cast<std::size_t>(version)];
    // An empty list means the layout could not be built in memory; without this test a file with
    // no tables would match it.
    return !expected.isEmpty() && Layout(database) == expected;
}

bool Migrate(QSqlDatabase& database, int version) {
    if (version == SchemaVersion)
        return true;
    // SQLite's table changes and user_version both belong to the transaction, so a file cannot end
    // up with new tables under an old number.
    if (!database.transaction())
        return false;
    bool done = true;
    // The steps follow on from each other: version 0 takes both, version 1 just the second.
    if (version < 1)
        done = CreateVersion1(database);
    if (done && version < 2)
        done = ToVersion2(database);
    if (done)
        done =
            QSqlQuery(database).exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (done && database.commit())
        return true;
    // Reached after a failed commit too, leaving the file at the version it had.
    database.rollback();
    return false;
}

} // namespace record
