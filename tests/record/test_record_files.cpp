// Record files the game did not write as it would: packs that are not 52 cards, step
// numbers with a gap, totals that disagree with the games, values far too large, games
// left open by several windows. Nothing of it may stop the game, and nothing is lost.

#include "RecordSession.h"

#include "record/Schema.h"
#include "record/StatisticsQueries.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes `count` moves that keep the deal winnable.
void MakeSafeMoves(RecordedPlay& play, int count) {
    for (int k = 0; k < count; ++k) {
        const auto [from, to] = play.SafeMove();
        play.Move(from, to);
    }
}

// Runs `statement` on the record in `folder` with a connection of its own.
bool Execute(const QString& folder, const QString& statement, const QVariant& value = {}) {
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "edit");
        database.setDatabaseName(QDir(folder).filePath(QStringLiteral("floranty.sqlite")));
        if (database.open()) {
            QSqlQuery query(database);
            query.prepare(statement);
            if (value.isValid())
                query.addBindValue(value);
            done = query.exec();
            if (!done)
                qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase("edit");
    return done;
}

QVariant Value(record::RecordFile& file, const QString& select) {
    QSqlQuery query(file.Database());
    return query.exec(select) && query.next() ? query.value(0) : QVariant();
}

} // namespace

class RecordFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void packThatIsNotTheCardsIsNeverJudged_data();
    void packThatIsNotTheCardsIsNeverJudged();
    void firstVersionGameWithoutNumberIsNotJudged();
    void everyGameLeftOpenComesBackOnePerGame();
    void stepsAfterAGapFollowTheHighest();
    void storedTotalsAreCheckedAgainstTheGames_data();
    void storedTotalsAreCheckedAgainstTheGames();
    void playingTimeNearTheLimitDoesNotOverflow();
    void oversizeGameIsLeftAsItIs();
    void recordThatCannotBeWrittenIsStillRead();
    void recordNameTakenByAFolderIsSaid();
    void stepsThatDoNotReplayAreNotLaidOut_data();
    void stepsThatDoNotReplayAreNotLaidOut();
    void resumedGameKeepsItsRedoListAndCounts();
    void resumedGameHasForgottenARefusedRedo();
    void readingOnlyChangesNothing_data();
    void readingOnlyChangesNothing();

private:
    // Games in `folder`: one ended (id 1), then one of `moves` moves left open (id 2).
    void EndedAndOpen(const QString& folder, int moves = 1);
    std::vector<std::uint32_t> winnable_;
};

void RecordFilesTest::initTestCase() {
    for (std::uint32_t number = 1; winnable_.size() < 4; ++number)
        if (WinnableDeal(number))
            winnable_.push_back(number);
}

void RecordFilesTest::EndedAndOpen(const QString& folder, int moves) {
    Session session(folder, 100);
    for (std::uint32_t deal : {winnable_[0], winnable_[1]}) {
        session.play.Deal(deal);
        MakeSafeMoves(session.play, moves);
    }
}

void RecordFilesTest::packThatIsNotTheCardsIsNeverJudged_data() {
    QTest::addColumn<QVariant>("pack");
    QByteArray deck;
    for (int card = 1; card <= 52; ++card)
        deck.append(static_cast<char>(card));
    QTest::newRow("none") << QVariant(QMetaType(QMetaType::QByteArray));
    QTest::newRow("too short") << QVariant(deck.left(51));
    QTest::newRow("text") << QVariant(QStringLiteral("as pik, dama kier"));
    QTest::newRow("zeros") << QVariant(QByteArray(52, '\0'));
    QTest::newRow("0xff") << QVariant(QByteArray(52, '\xff'));
    QByteArray twice = deck;
    twice[51] = 1;
    QTest::newRow("a card twice") << QVariant(twice);
}

// An ended game not judged yet and a game left open, both on a pack that is not the 52
// cards: neither is judged nor laid out, both stay as they were, marked as not judgeable.
void RecordFilesTest::packThatIsNotTheCardsIsNeverJudged() {
    QFETCH(QVariant, pack);
    QTemporaryDir folder;
    EndedAndOpen(folder.path());
    QVERIFY(Execute(folder.path(), "UPDATE games SET deck = ?", pack));
    QVERIFY(Execute(folder.path(), "UPDATE games SET result = NULL"));
    Session next(folder.path(), 200);
    QVERIFY(!next.recorder.ClaimGameLeftOpen());
    next.recorder.JudgeWaitingGames();
    QSqlQuery games(next.file.Database());
    QVERIFY(games.exec("SELECT id, deck, result FROM games ORDER BY id"));
    for (qint64 id : {1, 2}) {
        QVERIFY(games.next());
        QCOMPARE(games.value(0).toLongLong(), id);
        QCOMPARE(games.value(1).isNull(), pack.isNull()); // kept as it was
        QCOMPARE(games.value(1).toByteArray(), pack.toByteArray());
        QCOMPARE(games.value(2).toString(), QStringLiteral("unjudgeable"));
    }
    QVERIFY(next.notices.isEmpty());
    const record::Statistics figures = next.Figures();
    QCOMPARE(figures.waiting, 0);
    QVERIFY(record::LastGameText(figures.last.front()).startsWith("nie do oceny"));
    // The record goes on keeping games.
    next.play.Deal(winnable_[2]);
    next.play.PlayToWin();
    QCOMPARE(next.Figures().won, 1);
}

// A game version 1 kept without a deal number has no pack after the migration.
void RecordFilesTest::firstVersionGameWithoutNumberIsNotJudged() {
    QTemporaryDir folder;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v1");
        database.setDatabaseName(folder.filePath(QStringLiteral("floranty.sqlite")));
        QVERIFY(database.open());
        const QString script = QString::fromUtf8(ReadAll(FIXTURES "/record-v1.sql"));
        for (const QString& line : script.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.startsWith(QLatin1String("--")))
                QVERIFY2(QSqlQuery(database).exec(line), qPrintable(line));
        QVERIFY(QSqlQuery(database).exec("UPDATE games SET deal_number = NULL WHERE id = 2"));
        database.close();
    }
    QSqlDatabase::removeDatabase("v1");
    Session session(folder.path());
    QVERIFY(session.file.Kept());
    session.recorder.JudgeWaitingGames();
    QCOMPARE(Value(session.file, "SELECT result FROM games WHERE id = 2").toString(),
             QStringLiteral("unjudgeable"));
    QCOMPARE(session.Figures().waiting, 0);
}

// Two windows each left a game open: each window started after gets one of them, the
// newest first, and neither game is ended.
void RecordFilesTest::everyGameLeftOpenComesBackOnePerGame() {
    QTemporaryDir folder;
    LeaveOneMoveOpen(folder.path(), winnable_[0], 100);
    LeaveOneMoveOpen(folder.path(), winnable_[1], 101);
    const auto running = [](qint64 pid) { return pid == 200 || pid == 300; };
    Session third(folder.path(), 200, running);
    const std::optional<model::Table> newest = third.recorder.ClaimGameLeftOpen();
    QVERIFY(newest);
    QCOMPARE(newest->DealNumber, winnable_[1]);
    QCOMPARE(third.Figures().played, 0);
    Session fourth(folder.path(), 300, running);
    const std::optional<model::Table> older = fourth.recorder.ClaimGameLeftOpen();
    QVERIFY(older);
    QCOMPARE(older->DealNumber, winnable_[0]);
    QCOMPARE(fourth.Figures().played, 0);
}

// Steps numbered 1, 2, 3, 5: the game replays, and the moves made after it comes back
// are numbered after 5, every one kept.
void RecordFilesTest::stepsAfterAGapFollowTheHighest() {
    QTemporaryDir folder;
    EndedAndOpen(folder.path(), 4);
    QVERIFY(Execute(folder.path(), "UPDATE moves SET seq = 5 WHERE game_id = 2 AND seq = 4"));
    {
        Session next(folder.path(), 200);
        const std::optional<model::Table> back = next.recorder.ClaimGameLeftOpen();
        QVERIFY(back);
        next.play.Restored(*back);
        for (int k = 0; k < 4; ++k) {
            const auto [from, to] = next.play.SafeMove();
            next.play.Move(from, to);
        }
        QVERIFY2(next.notices.isEmpty(), qPrintable(next.notices.join('\n')));
    }
    Session last(folder.path(), 300);
    const std::optional<model::Table> back = last.recorder.ClaimGameLeftOpen();
    QVERIFY(back);
    QCOMPARE(back->history.MoveCount, 8);
}

void RecordFilesTest::storedTotalsAreCheckedAgainstTheGames_data() {
    QTest::addColumn<QString>("statement");
    QTest::newRow("games played below zero") << "UPDATE totals SET played = -7";
    QTest::newRow("more wins than games") << "UPDATE totals SET won = 1215752191";
    QTest::newRow("a result below zero") << "UPDATE totals SET r_gave_up_winnable = -1";
    QTest::newRow("fewer games than results") << "UPDATE totals SET played = 1";
    QTest::newRow("one game more") << "UPDATE totals SET played = played + 1";
    QTest::newRow("a streak longer than the games") << "UPDATE totals SET longest_streak = 40";
    QTest::newRow("playing time below zero") << "UPDATE totals SET total_time_ms = -5000";
    QTest::newRow("no totals row") << "DELETE FROM totals";
}

// Totals that disagree with the games are worked out again from them.
void RecordFilesTest::storedTotalsAreCheckedAgainstTheGames() {
    QFETCH(QString, statement);
    QTemporaryDir folder;
    EndedAndOpen(folder.path());
    {
        Session later(folder.path());
        later.now = later.now.addDays(1);
        later.play.Deal(winnable_[3]);
        later.play.PlayToWin();
    }
    QVERIFY(Execute(folder.path(), statement));
    Session next(folder.path(), 200);
    const record::Statistics shown = record::LoadStatistics(next.file.Database());
    QCOMPARE(shown.played, 2);
    QCOMPARE(shown.won, 1);
    QCOMPARE(shown.byResult, (std::array<int, 5>{1, 0, 1, 0, 0}));
    QCOMPARE(shown.longestStreak, 1);
    QCOMPARE(shown.currentStreak, 1);
    QVERIFY(shown.totalTimeMs > 0);
    QVERIFY(record::StatisticsText(shown).startsWith("Rozegrane gry: 2\nWygrane: 1 "));
    // Put right in the file too: the next game adds to the right figures.
    next.play.Deal(winnable_[2]);
    next.play.PlayToWin();
    QCOMPARE(next.Figures().played, 3);
}

void RecordFilesTest::playingTimeNearTheLimitDoesNotOverflow() {
    QTemporaryDir folder;
    EndedAndOpen(folder.path());
    QVERIFY(Execute(folder.path(), "UPDATE games SET play_ms = 9223372036854775000"));
    Session next(folder.path(), 200);
    const std::optional<model::Table> back = next.recorder.ClaimGameLeftOpen();
    QVERIFY(back);
    next.play.Restored(*back);
    const auto [from, to] = next.play.SafeMove();
    next.play.Move(from, to);
    QVERIFY(Value(next.file, "SELECT play_ms FROM games WHERE id = 2").toLongLong() > 0);
    next.play.Deal(winnable_[2]);
    const record::Statistics figures = record::LoadStatistics(next.file.Database());
    QVERIFY(figures.totalTimeMs > 0);
    QVERIFY(record::PlayingTime(figures.totalTimeMs).contains(':'));
}

// Ten megabytes of text in the row of a game left open: written again with every move, it
// would hold the game up. A megabyte for the pack of an ended game not judged yet. Both
// rows are left as they are, and the next game is kept quickly.
void RecordFilesTest::oversizeGameIsLeftAsItIs() {
    QTemporaryDir folder;
    EndedAndOpen(folder.path());
    QVERIFY(Execute(folder.path(), "UPDATE games SET day_date = "
                                   "replace(hex(zeroblob(10000000)), '00', 'x') WHERE id = 2"));
    QVERIFY(Execute(folder.path(),
                    "UPDATE games SET deck = zeroblob(1000000), result = NULL WHERE id = 1"));
    Session next(folder.path(), 200);
    QVERIFY(!next.recorder.ClaimGameLeftOpen());
    next.recorder.JudgeWaitingGames();
    QVERIFY(Value(next.file, "SELECT result IS NULL AND length(deck) = 1000000 FROM games "
                             "WHERE id = 1")
                .toBool());
    next.play.Deal(winnable_[2]);
    for (int k = 0; k < 3; ++k) {
        const auto [from, to] = next.play.SafeMove();
        next.play.Move(from, to);
    }
    QVERIFY(next.notices.isEmpty());
    QCOMPARE(Value(next.file, "SELECT count(*) FROM moves WHERE game_id = 3").toInt(), 3);
    QCOMPARE(Value(next.file, "SELECT length(day_date) FROM games WHERE id = 2").toInt(), 10000000);
    QVERIFY(Value(next.file, "SELECT ended_at FROM games WHERE id = 2").isNull());
    const qint64 log = QFileInfo(folder.filePath("floranty.sqlite-wal")).size();
    QVERIFY2(log < 1000000, qPrintable(QString::number(log)));
}

// The file cannot be written (here its log cannot be made beside it, as in a folder that
// cannot be written): the games are not kept, but those kept so far are still shown.
void RecordFilesTest::recordThatCannotBeWrittenIsStillRead() {
    QTemporaryDir folder;
    EndedAndOpen(folder.path());
    const QByteArray bytes = ReadAll(folder.filePath("floranty.sqlite"));
    QVERIFY(QDir(folder.path()).mkdir("floranty.sqlite-wal"));
    {
        Session session(folder.path(), 200);
        QVERIFY(!session.file.Kept());
        QCOMPARE(session.notices.size(), 1);
        QVERIFY2(session.notices[0].startsWith("Gry nie są zapisywane"),
                 qPrintable(session.notices[0]));
        QVERIFY(session.file.Readable());
        const record::Statistics figures = record::LoadStatistics(session.file.Database());
        QCOMPARE(figures.played, 1);
        QCOMPARE(figures.last.size(), std::size_t{1});
        QVERIFY(!session.recorder.ClaimGameLeftOpen());
        session.play.Deal(winnable_[2]);
        session.play.PlayToWin();
        QCOMPARE(session.notices.size(), 1); // said once
    }
    QCOMPARE(ReadAll(folder.filePath("floranty.sqlite")), bytes);
    QCOMPARE(AsideFiles(folder.path()), QStringList{});
}

// The folder can be written; what is wrong is a folder where the file should be.
void RecordFilesTest::recordNameTakenByAFolderIsSaid() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("floranty.sqlite"));
    Session session(folder.path());
    QVERIFY(!session.file.Kept());
    QCOMPARE(session.notices.size(), 1);
    QVERIFY2(session.notices[0].contains("floranty.sqlite” jest folderem"),
             qPrintable(session.notices[0]));
    QVERIFY(QFileInfo(folder.filePath("floranty.sqlite")).isDir());
}

void RecordFilesTest::stepsThatDoNotReplayAreNotLaidOut_data() {
    QTest::addColumn<QString>("statement");
    QTest::newRow("a move from no pile")
        << "UPDATE moves SET from_pile = 99 WHERE game_id = 2 AND seq = 2";
    QTest::newRow("a move of another rank")
        << "UPDATE moves SET rank = rank % 13 + 1 WHERE game_id = 2 AND seq = 2";
    QTest::newRow("an undo of another move")
        << "UPDATE moves SET rank = rank % 13 + 1 WHERE game_id = 2 AND kind = 2";
    QTest::newRow("an undo of another pile")
        << "UPDATE moves SET to_pile = to_pile % 15 + 1 WHERE game_id = 2 AND kind = 2";
    QTest::newRow("a step of no kind") << "UPDATE moves SET kind = 9 WHERE game_id = 2 AND seq = 3";
}

// Three moves and an undo of the last, one step changed: the game cannot be laid out as it
// stood (no part of it is), and is kept unjudged.
void RecordFilesTest::stepsThatDoNotReplayAreNotLaidOut() {
    QFETCH(QString, statement);
    QTemporaryDir folder;
    {
        Session first(folder.path(), 100);
        first.play.Deal(winnable_[0]);
        first.play.PlayToWin();
        first.play.Deal(winnable_[1]);
        for (int k = 0; k < 3; ++k) {
            const auto [from, to] = first.play.SafeMove();
            first.play.Move(from, to);
        }
        first.play.Undo();
    }
    QVERIFY(Execute(folder.path(), statement));
    Session next(folder.path(), 200);
    QVERIFY(!next.recorder.ClaimGameLeftOpen());
    QCOMPARE(Value(next.file, "SELECT result FROM games WHERE id = 2").toString(),
             QStringLiteral("unjudgeable"));
    QCOMPARE(Value(next.file, "SELECT count(*) FROM moves WHERE game_id = 2").toInt(), 4);
}

// Two moves, the second taken back, then a third: no redo is left. Taken back and made
// again: one undo, not two. Left open, the game comes back with both as they were.
void RecordFilesTest::resumedGameKeepsItsRedoListAndCounts() {
    QTemporaryDir folder;
    model::Table left;
    {
        Session first(folder.path(), 100);
        first.play.Deal(winnable_[0]);
        MakeSafeMoves(first.play, 2);
        first.play.Undo();
        const auto [from, to] = first.play.SafeMove();
        first.play.Move(from, to);
        first.play.Undo();
        first.play.Redo();
        left = first.play.table;
    }
    QVERIFY(left.Redoable.empty());
    Session next(folder.path(), 200);
    const std::optional<model::Table> back = next.recorder.ClaimGameLeftOpen();
    QVERIFY(back);
    QVERIFY(back->Redoable.empty());
    QVERIFY(*back == left);
    QCOMPARE(Value(next.file, "SELECT undos FROM games WHERE id = 1").toInt(), 2);
    QCOMPARE(Value(next.file, "SELECT moves FROM games WHERE id = 1").toInt(), 4);
}

// Two moves taken back, then a redo the table no longer allows: the game forgets both, and
// so does the game brought back, which counts them as two moves and two undos.
void RecordFilesTest::resumedGameHasForgottenARefusedRedo() {
    QTemporaryDir folder;
    model::Table left;
    {
        Session first(folder.path(), 100);
        first.play.Deal(winnable_[1]);
        MakeSafeMoves(first.play, 2);
        first.play.Undo();
        first.play.Undo();
        QCOMPARE(first.play.table.Redoable.size(), std::size_t{2});
        first.play.RedoRefused();
        left = first.play.table;
    }
    Session next(folder.path(), 200);
    const std::optional<model::Table> back = next.recorder.ClaimGameLeftOpen();
    QVERIFY(back);
    QVERIFY(back->Redoable.empty());
    QVERIFY(*back == left);
    QCOMPARE(Value(next.file, "SELECT undos FROM games WHERE id = 1").toInt(), 2);
    QCOMPARE(Value(next.file, "SELECT moves FROM games WHERE id = 1").toInt(), 2);
}

void RecordFilesTest::readingOnlyChangesNothing_data() {
    QTest::addColumn<QString>("file"); // none, kept, damaged, newer
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("played");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no file: no games") << "none" << true << 0 << "";
    QTest::newRow("a record") << "kept" << true << 1 << "";
    QTest::newRow("a damaged record") << "damaged" << false << 0 << "uszkodzony";
    QTest::newRow("a newer record") << "newer" << false << 0 << "nowszej wersji";
}

// As `floranty --stats` reads the record: no folder made, no file made, moved or changed.
void RecordFilesTest::readingOnlyChangesNothing() {
    QFETCH(QString, file);
    QFETCH(bool, readable);
    QFETCH(int, played);
    QFETCH(QString, notice);
    QTemporaryDir home;
    const QString folder = home.filePath("floranty");
    if (file != "none")
        EndedAndOpen(folder);
    if (file == "damaged")
        QVERIFY(Execute(folder,
                        "CREATE TRIGGER gone AFTER INSERT ON moves BEGIN DELETE FROM games; END"));
    if (file == "newer")
        QVERIFY(Execute(folder,
                        QStringLiteral("PRAGMA user_version = %1").arg(record::SchemaVersion + 1)));
    const QStringList before = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList beforeInside =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QByteArray bytes = ReadAll(QDir(folder).filePath("floranty.sqlite"));
    {
        record::RecordFile only(folder, record::RecordFile::Use::ReadOnly);
        QCOMPARE(only.Kept(), false);
        QCOMPARE(only.Readable(), readable);
        QVERIFY2(notice.isEmpty() ? only.Notice().isEmpty() : only.Notice().contains(notice),
                 qPrintable(only.Notice()));
        if (only.Database().isOpen())
            QCOMPARE(record::LoadStatistics(only.Database()).played, played);
    }
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), beforeInside);
    QCOMPARE(ReadAll(QDir(folder).filePath("floranty.sqlite")), bytes);
}

QTEST_GUILESS_MAIN(RecordFilesTest)
#include "test_record_files.moc"
