// Opens record files the game did not write: a small record the game made, with bytes of
// the file changed (first input byte even) or values of its rows replaced (odd). The game
// reads it only to show statistics, then keeps games in it: nothing may crash or abort,
// reading alone must change nothing, and the file is kept or moved aside, never deleted.
#include "RecordedPlay.h"

#include "model/LegalMoves.h"
#include "record/GameStore.h"
#include "record/RecordFile.h"
#include "record/RecordPlace.h"
#include "record/Recorder.h"
#include "record/StatisticsQueries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdint>
#include <cstdlib>

namespace {

// The solver's work is cancelled as it starts: what comes before it still runs.
class CancelledRunner final : public record::WorkRunner {
public:
    void Run(Work work) override {
        const std::atomic<bool> cancel{true};
        if (const Finish finish = work(cancel))
            finish();
    }
};

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// Plays on `recorder`: one move and one undo of the game brought back, or of a new deal.
void Play(record::Recorder& recorder, const std::optional<model::Table>& back) {
    RecordedPlay play(recorder);
    if (back)
        play.Restored(*back);
    else
        play.Deal(5);
    const auto legal = model::LegalMoves(play.table);
    if (legal.empty())
        return;
    play.Move(legal.front().first, legal.front().second);
    play.Undo();
}

// The record the inputs change: two ended games and one left open, in pages of 512 bytes.
QByteArray MakeBase() {
    QTemporaryDir folder;
    {
        record::RecordFile file(folder.path());
        CancelledRunner runner;
        record::Recorder recorder(
            file, runner, 1, [] { return QDateTime::currentDateTimeUtc(); },
            [](qint64) { return true; });
        RecordedPlay play(recorder);
        for (std::uint32_t deal : {3u, 4u, 5u}) {
            play.Deal(deal);
            for (int k = 0; k < 3; ++k) {
                const auto legal = model::LegalMoves(play.table);
                if (!legal.empty())
                    play.Move(legal.front().first, legal.front().second);
            }
        }
        QSqlQuery query(file.Database());
        if (!query.exec("PRAGMA journal_mode = DELETE") || !query.exec("PRAGMA page_size = 512") ||
            !query.exec("VACUUM"))
            std::abort();
    }
    return ReadFile(folder.filePath(record::RecordFileName));
}

// Byte mutations: (offset high, offset low, value) triples laid over the file.
QByteArray ChangedBytes(QByteArray file, const std::uint8_t* data, std::size_t size) {
    for (std::size_t k = 0; k + 2 < size; k += 3) {
        const auto offset = static_cast<qsizetype>((data[k] << 8 | data[k + 1]) % file.size());
        file[offset] = static_cast<char>(data[k + 2]);
    }
    return file;
}

// Row mutations: (column, row, kind, length, bytes...) records, each value written into
// a row of the games or of the moves.
void ChangeRows(const QString& path, const std::uint8_t* data, std::size_t size) {
    static const char* const columns[] = {"games.id",
                                          "games.deal_number",
                                          "games.began_at",
                                          "games.ended_at",
                                          "games.result",
                                          "games.moves",
                                          "games.deck",
                                          "games.play_ms",
                                          "games.undos",
                                          "games.help_used",
                                          "games.won",
                                          "games.shortest",
                                          "games.lost_after",
                                          "games.owner_pid",
                                          "games.day_date",
                                          "moves.seq",
                                          "moves.kind",
                                          "moves.from_pile",
                                          "moves.to_pile",
                                          "moves.rank",
                                          "moves.game_id",
                                          "totals.played",
                                          "totals.won",
                                          "totals.waiting",
                                          "totals.total_time_ms",
                                          "totals.current_streak",
                                          "totals.longest_streak"};
    constexpr std::size_t count = sizeof(columns) / sizeof(columns[0]);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "rows");
        database.setDatabaseName(path);
        if (!database.open())
            std::abort();
        for (std::size_t k = 0; k + 4 <= size;) {
            const QString target = QString::fromLatin1(columns[data[k] % count]);
            const int row = data[k + 1] % 8 + 1;
            const int kind = data[k + 2] % 4;
            const std::size_t length = std::min<std::size_t>(data[k + 3], size - k - 4);
            const QByteArray bytes(reinterpret_cast<const char*>(data + k + 4),
                                   static_cast<qsizetype>(length));
            k += 4 + length;
            const QString table = target.section('.', 0, 0);
            const QString column = target.section('.', 1);
            QVariant value;
            switch (kind) {
            case 0:
                value = bytes;
                break;
            case 1:
                value = QString::fromUtf8(bytes);
                break;
            case 2: {
                qint64 number = 0;
                for (char byte : bytes.left(8))
                    number = static_cast<qint64>(static_cast<quint64>(number) << 8 |
                                                 static_cast<std::uint8_t>(byte));
                value = number;
                break;
            }
            default:
                value = QVariant(QMetaType(QMetaType::LongLong));
            }
            QSqlQuery query(database);
            query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = %3")
                              .arg(table, column)
                              .arg(row));
            query.addBindValue(value);
            query.exec(); // a constraint may refuse it: the file stays as it was
        }
    }
    QSqlDatabase::removeDatabase("rows");
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QByteArray base = MakeBase();
    if (size == 0 || base.isEmpty())
        return 0;
    QTemporaryDir folder;
    const QString path = folder.filePath(record::RecordFileName);
    if (data[0] % 2 == 0) {
        WriteFile(path, ChangedBytes(base, data + 1, size - 1));
    } else {
        WriteFile(path, base);
        ChangeRows(path, data + 1, size - 1);
    }
    const QByteArray bytes = ReadFile(path);
    const QStringList before = Entries(folder.path());

    // Read only, as `floranty --stats` does: nothing in the folder changes.
    {
        record::RecordFile file(folder.path(), record::RecordFile::Use::ReadOnly);
        if (file.Readable() && file.Database().isOpen())
            record::LoadStatistics(file.Database(), 10);
    }
    if (Entries(folder.path()) != before || ReadFile(path) != bytes)
        std::abort();

    // Opened by the game: brought back, judged, counted, played on.
    {
        record::RecordFile file(folder.path());
        CancelledRunner runner;
        record::Recorder recorder(
            file, runner, 2, [] { return QDateTime::currentDateTimeUtc(); },
            [](qint64) { return false; });
        const std::optional<model::Table> back = recorder.ClaimGameLeftOpen();
        recorder.JudgeWaitingGames();
        if (file.Readable()) {
            record::LoadStatistics(file.Database(), 10);
            record::GameStore(file.Database()).BestOfDay("2026-12-17");
        }
        Play(recorder, back);
    }
    // Kept where it was, or moved aside as it was: never gone.
    const QStringList aside =
        QDir(folder.path()).entryList({QStringLiteral("floranty.sqlite.*-*")}, QDir::Files);
    bool found = QFileInfo::exists(path);
    for (const QString& name : aside)
        if (!name.endsWith("-wal") && !name.endsWith("-shm"))
            found = found && ReadFile(folder.filePath(name)) == bytes;
    if (!found)
        std::abort();
    return 0;
}
