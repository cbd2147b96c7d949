#include "Schema.h"

#include "model/DealNumber.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace record {

namespace {

bool Run(QSqlDatabase& database, const char* statement) {
    QSqlQuery query(database);
    const bool ok = query.exec(QString::fromUtf8(statement));
    if (!ok)
        qWarning("floranty: the record's layout: %s: %s", statement,
                 qPrintable(query.lastError().text()));
    return ok;
}

bool RunAll(QSqlDatabase& database, std::initializer_list<const char*> statements) {
    for (const char* statement : statements)
        if (!Run(database, statement))
            return false;
    return true;
}

// Version 1 knew deals by number only: the pack of each is dealt again from it.
bool FillDecks(QSqlDatabase& database) {
    QSqlQuery numbers(database);
    if (!numbers.exec(QStringLiteral("SELECT DISTINCT deal_number FROM games "
                                     "WHERE deal_number IS NOT NULL AND deal_number > 0")))
        return false;
    QSqlQuery update(database);
    update.prepare(QStringLiteral("UPDATE games SET deck = ? WHERE deal_number = ?"));
    while (numbers.next()) {
        const auto number = static_cast<std::uint32_t>(numbers.value(0).toLongLong());
        const model::DeckOrder deck = model::DeckForDeal(number);
        QByteArray cards;
        for (const model::Card& card : deck)
            cards.append(static_cast<char>(card.Number()));
        update.addBindValue(cards);
        update.addBindValue(static_cast<qint64>(number));
        if (!update.exec())
            return false;
    }
    return true;
}

// Version 2: the deck itself (deals from the deal file have no number), every step of
// play (undos and redos too), the facts the result is judged on, and who holds an open game.
bool ToVersion2(QSqlDatabase& database) {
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
                   "CREATE INDEX games_open ON games(ended_at) WHERE ended_at IS NULL"}) &&
           FillDecks(database);
}

} // namespace

bool CreateVersion1(QSqlDatabase& database) {
    return RunAll(database,
                  {"CREATE TABLE games (id INTEGER PRIMARY KEY, deal_number INTEGER, "
                   "began_at TEXT NOT NULL, ended_at TEXT, result TEXT, "
                   "moves INTEGER NOT NULL DEFAULT 0)",
                   "CREATE TABLE moves (game_id INTEGER NOT NULL REFERENCES games(id) "
                   "ON DELETE CASCADE, seq INTEGER NOT NULL, from_pile INTEGER NOT NULL, "
                   "to_pile INTEGER NOT NULL, rank INTEGER NOT NULL, PRIMARY KEY (game_id, seq))",
                   "PRAGMA user_version = 1"});
}

bool Migrate(QSqlDatabase& database, int version) {
    if (version == SchemaVersion)
        return true;
    if (!database.transaction())
        return false;
    bool done = true;
    if (version < 1)
        done = CreateVersion1(database);
    if (done && version < 2)
        done = ToVersion2(database);
    if (done)
        done =
            QSqlQuery(database).exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (done && database.commit())
        return true;
    database.rollback();
    return false;
}

} // namespace record
