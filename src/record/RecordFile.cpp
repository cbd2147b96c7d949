#include "RecordFile.h"

#include "RecordPlace.h"
#include "Schema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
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

RecordFile::RecordFile(const QString& folder, Use use)
    : connection_(QStringLiteral("floranty-record-%1").arg(reinterpret_cast<quintptr>(this))) {
    if (folder.isEmpty()) {
        notice_ = NotKeptText(folder);
        return;
    }
    const QString path = QDir(folder).filePath(QString::fromLatin1(RecordFileName));
    path_ = path;
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (use == Use::ReadOnly) {
        // No file: no games, and nothing made.
        readable_ = !QFileInfo::exists(path) || OpenToRead();
        return;
    }
    if (QFileInfo(path).isDir()) {
        notice_ = QStringLiteral("Gry nie są zapisywane: „%1” jest folderem, a nie plikiem.")
                      .arg(QDir::toNativeSeparators(path));
        return;
    }
    kept_ = QDir().mkpath(folder) && OpenAt(path);
    readable_ = kept_;
    if (!kept_) {
        Close();
        notice_ = NotKeptText(folder);
        // The games kept so far can still be looked at.
        if (QFileInfo::exists(path)) {
            const QString why = notice_;
            readable_ = OpenToRead();
            notice_ = why;
        }
    }
}

// Opens the file only to read it: nothing is written, nothing moved. A file with no log
// beside it holds every game and is read as it stands, which makes no file; one with a log
// is read with it (a game may be running).
bool RecordFile::OpenToRead() {
    Close();
    const bool logThere = QFileInfo(path_ + QLatin1String("-wal")).isFile();
    database_.setConnectOptions(logThere
                                    ? QStringLiteral("QSQLITE_OPEN_READONLY")
                                    : QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    database_.setDatabaseName(logThere ? path_
                                       : QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded) +
                                             QStringLiteral("?immutable=1"));
    if (!database_.open())
        return false;
    int version = 0;
    const State state = Examine(version);
    const QString shown = QDir::toNativeSeparators(path_);
    if (state == State::Fine && version == SchemaVersion)
        return true;
    Close();
    if (state == State::Damaged)
        notice_ =
            QStringLiteral("Zapis gier „%1” jest uszkodzony; zostawiono go bez zmian.").arg(shown);
    else if (state == State::Fine && version > SchemaVersion)
        notice_ = QStringLiteral("Zapis gier „%1” pochodzi z nowszej wersji gry; zostawiono go "
                                 "bez zmian.")
                      .arg(shown);
    else if (state == State::Fine)
        notice_ = QStringLiteral("Zapis gier „%1” ma starszy układ; gra uaktualni go przy "
                                 "następnym uruchomieniu.")
                      .arg(shown);
    else
        notice_ = QStringLiteral("Nie można odczytać zapisu gier „%1”.").arg(shown);
    return false;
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
    readable_ = false;
    Close();
    notice_ = QStringLiteral("Gry nie są już zapisywane: zapis do pliku „%1” się nie udał.")
                  .arg(QDir::toNativeSeparators(path_));
}

// A file that SQLite cannot read as a database, whose layout is not the game's (a table,
// index, trigger or view the game did not make), or whose version is below zero, is damaged;
// a file busy or unreadable for any other reason is left as it is.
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
    if (version < 0 || !HasOwnLayout(database_, version))
        return State::Damaged;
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
    // The log beside it belongs to it: it goes along, never away. SQLite may already have
    // removed a log it could not read with the file: the copy made before it looked goes.
    for (const char* suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(path_ + QLatin1String(suffix)))
            QFile::rename(path_ + QLatin1String(suffix), aside + QLatin1String(suffix));
    if (!QFileInfo::exists(aside + QLatin1String("-wal")))
        QFile::rename(SavedLog(), aside + QLatin1String("-wal"));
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

QString RecordFile::SavedLog() const {
    return path_ + QLatin1String("-wal.saved");
}

bool RecordFile::OpenAt(const QString& path) {
    path_ = path;
    // SQLite deletes a log it finds beside a file that is not in its log mode (a damaged
    // one, say): a copy is kept until the file is known to be sound.
    QFile::remove(SavedLog());
    if (QFileInfo(path + QLatin1String("-wal")).isFile())
        QFile::copy(path + QLatin1String("-wal"), SavedLog());
    const bool opened = Open();
    QFile::remove(SavedLog());
    return opened;
}

bool RecordFile::Open() {
    database_.setDatabaseName(path_);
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
    if (!Pragmas(database_))
        return false;
    if (Migrate(database_, version))
        return true;
    // The file could be written, yet it could not be brought up to date: it is not what
    // its version says, and is moved aside like any damaged file.
    if (version == 0 || !Writable() || !MoveAside(QStringLiteral("damaged")))
        return false;
    return Pragmas(database_) && Migrate(database_, 0);
}

bool RecordFile::Writable() {
    QSqlQuery query(database_);
    const bool writable = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    query.exec(QStringLiteral("ROLLBACK"));
    return writable;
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
