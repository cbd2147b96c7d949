#include "RecordFile.h"

#include "RecordPlace.h"
#include "Schema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace record {

namespace {

QString NotKeptText(const QString& folder) {
    if (folder.isEmpty())
        return QStringLiteral("Gry nie są zapisywane: nie wiadomo, gdzie jest folder domowy.");
    return QStringLiteral("Gry nie są zapisywane: nie można pisać w folderze „%1”.").arg(folder);
}

bool Pragmas(QSqlDatabase& database) {
    QSqlQuery query(database);
    // Each move is its own transaction: with a write-ahead log it costs no wait for the disk,
    // and a killed game loses nothing committed.
    return query.exec(QStringLiteral("PRAGMA busy_timeout = 3000")) &&
           query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && query.next() &&
           query.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0 &&
           query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")) &&
           // The log is copied into the file, which waits for the disk, off the window's
           // thread (CheckpointFile); the last connection closed copies what is left.
           query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")) &&
           query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

} // namespace

RecordFile::RecordFile(const QString& folder)
    : connection_(QStringLiteral("floranty-record-%1").arg(reinterpret_cast<quintptr>(this))) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        notice_ = NotKeptText(folder);
        return;
    }
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    const QString path = QDir(folder).filePath(QString::fromLatin1(RecordFileName));
    kept_ = OpenAt(path);
    if (!kept_) {
        Close();
        notice_ = NotKeptText(folder);
    }
}

RecordFile::~RecordFile() {
    Close();
    database_ = QSqlDatabase();
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::removeDatabase(connection_);
}

void RecordFile::Close() {
    if (database_.isOpen())
        database_.close();
}

void RecordFile::StopKeeping() {
    if (!kept_)
        return;
    kept_ = false;
    Close();
    notice_ = QStringLiteral("Gry nie są już zapisywane: zapis do pliku „%1” się nie udał.")
                  .arg(QDir::toNativeSeparators(path_));
}

// A file that SQLite cannot read as a database, or whose tables are not the game's, is
// damaged; a file busy or unreadable for any other reason is left as it is.
RecordFile::State RecordFile::Examine(int& version) {
    QSqlQuery query(database_);
    query.exec(QStringLiteral("PRAGMA busy_timeout = 3000"));
    const auto failed = [&query] {
        const QString code = query.lastError().nativeErrorCode();
        // SQLITE_CORRUPT and SQLITE_NOTADB
        return code == QLatin1String("11") || code == QLatin1String("26") ? State::Damaged
                                                                          : State::Unreadable;
    };
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed();
    version = query.value(0).toInt();
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return failed();
    const int objects = query.value(0).toInt();
    if (version == 0)
        return objects == 0 ? State::Fine : State::Damaged;
    if (version > SchemaVersion)
        return State::Fine;
    if (!query.exec(QStringLiteral("SELECT id, deal_number, began_at, ended_at, result, moves "
                                   "FROM games LIMIT 1")) ||
        !query.exec(QStringLiteral("SELECT game_id, seq, from_pile, to_pile, rank "
                                   "FROM moves LIMIT 1")))
        return query.lastError().nativeErrorCode() == QLatin1String("1") ? State::Damaged
                                                                         : failed();
    return State::Fine;
}

bool RecordFile::MoveAside(const QString& why) {
    Close();
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = QStringLiteral("%1.%2-%3").arg(path_, why, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.%2-%3-%4").arg(path_, why, stamp).arg(n);
    if (!QFile::rename(path_, aside))
        return false;
    // The log beside it belongs to it: it goes along, never away.
    for (const char* suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(path_ + QLatin1String(suffix)))
            QFile::rename(path_ + QLatin1String(suffix), aside + QLatin1String(suffix));
    const QString shown = QDir::toNativeSeparators(aside);
    notice_ = why == QLatin1String("newer")
                  ? QStringLiteral("Zapis gier pochodzi z nowszej wersji gry: przeniesiono go do "
                                   "„%1” i zaczęto nowy.")
                        .arg(shown)
                  : QStringLiteral("Zapis gier był uszkodzony: przeniesiono go do „%1” i "
                                   "zaczęto nowy.")
                        .arg(shown);
    return database_.open();
}

bool RecordFile::OpenAt(const QString& path) {
    path_ = path;
    database_.setDatabaseName(path);
    if (!database_.open())
        return false;
    int version = 0;
    const State state = Examine(version);
    if (state == State::Unreadable)
        return false;
    if (state == State::Damaged) {
        if (!MoveAside(QStringLiteral("damaged")))
            return false;
        version = 0;
    } else if (version > SchemaVersion) {
        if (!MoveAside(QStringLiteral("newer")))
            return false;
        version = 0;
    }
    return Pragmas(database_) && Migrate(database_, version);
}

bool CheckpointFile(const QString& path) {
    const QString connection =
        QStringLiteral("floranty-checkpoint-%1").arg(reinterpret_cast<quintptr>(&path));
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
        if (database.open()) {
            QSqlQuery query(database);
            done = query.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

} // namespace record
