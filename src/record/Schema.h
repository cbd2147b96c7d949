#pragma once

#include <QSqlDatabase>

namespace record {

// The version of the record's layout this game writes (SQLite's user_version).
inline constexpr int SchemaVersion = 2;

// Brings a record of `version` (0 for an empty file) up to SchemaVersion, one step at a
// time, in one transaction. False, and nothing changed, when a step fails.
bool Migrate(QSqlDatabase& database, int version);

// Version 1, as the first game that kept a record wrote it: games and their moves.
bool CreateVersion1(QSqlDatabase& database);

// Whether the tables, indexes, triggers and views of `database` are exactly those this game
// makes for `version` (1 up to SchemaVersion), by name and by SQL. Anything else in the file
// would run inside the game: such a file is not taken as the game's own.
bool HasOwnLayout(QSqlDatabase& database, int version);

} // namespace record
