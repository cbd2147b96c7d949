// The player's record: results and streaks over recorded games, a game left open brought
// back, the first version's file migrated, and what happens when the file or its folder
// cannot be used.

#include "RecordSession.h"
#include "ThreadCount.h"

#include "model/DealNumber.h"
#include "model/DealtPosition.h"
#include "model/LegalMoves.h"
#include "record/DayDeal.h"
#include "record/GameStore.h"
#include "record/MovesText.h"
#include "record/RecordFile.h"
#include "record/RecordPlace.h"
#include "record/Recorder.h"
#include "record/Schema.h"
#include "record/StatisticsQueries.h"
#include "solver/PositionRules.h"
#include "solver/Solver.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

// Plays whole games through a recorder into throwaway folders and checks what can be read back:
// statistics, win texts, notices, tables brought back and the bytes of the record file. Each
// Session joins a record in one folder to a recorder and a RecordedPlay; building another Session
// on the same folder stands for the game being started again. A deal ends the game before it, so
// tests deal once more before they count. The deal numbers that initTestCase finds are shared by
// the tests and must be there before the first of them runs.
class RecordTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, initTestCase before the rest. A slot whose
    // name ends in _data is not a test: it fills the rows for the slot of the same name without
    // the ending.
    void initTestCase();
    void threadRunnerStartsWithItsFirstWork();
    void movesText_data();
    void movesText();
    void resultsAndStreaks_data();
    void resultsAndStreaks();
    void lostAfterNamesTheMoveThatLostIt();
    void winSaysMovesAgainstTheShortest();
    void gameLeftOpenComesBackExactly();
    void gameLeftOpenComesBackInOneGameOnly();
    void newDealGivesUpTheGameLeftOpen();
    void firstVersionIsMigrated();
    void unusableFileIsMovedAside_data();
    void unusableFileIsMovedAside();
    void folderThatCannotBeWritten_data();
    void folderThatCannotBeWritten();
    void writeFailureInTheMiddleOfAGame();
    void clearingKeepsTheGameInPlay();
    void dayDealIsFixedByTheDate();

private:
    void PlayGame(Session& session, QChar kind);

    // Ascending deal numbers, at least eight of them. Tests index it directly, up to 5, so the
    // minimum in initTestCase must stay above that.
    std::vector<std::uint32_t> winnable_;
    // Zero means not found yet; the search starts at deal 1, so zero cannot be a result.
    std::uint32_t unwinnable_ = 0;
};

void RecordTest::initTestCase() {
    // The loop ends only when both needs are met, so winnable_ can grow past eight while the
    // search for an unwinnable deal goes on. If the first unwinnable deal were number 20,
    // winnable_ would hold 1 to 19.
    for (std::uint32_t number = 1; winnable_.size() < 8 || unwinnable_ == 0; ++number) {
        if (WinnableDeal(number))
            winnable_.push_back(number);
        else if (unwinnable_ == 0)
            unwinnable_ = number;
    }
}

// The rows sit on the borders of the Polish plural rule: 1 alone takes "ruch"; numbers ending in 2
// to 4 take "ruchy", except those ending in 12 to 14; the rest take "ruchów". So 21 differs from
// 1, and 112 from 22, while 124 goes with 4.
void RecordTest::movesText_data() {
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QStringLiteral("1 ruch");
    QTest::newRow("2") << 2 << QStringLiteral("2 ruchy");
    QTest::newRow("4") << 4 << QStringLiteral("4 ruchy");
    QTest::newRow("5") << 5 << QStringLiteral("5 ruchów");
    QTest::newRow("12") << 12 << QStringLiteral("12 ruchów");
    QTest::newRow("14") << 14 << QStringLiteral("14 ruchów");
    QTest::newRow("21") << 21 << QStringLiteral("21 ruchów");
    QTest::newRow("22") << 22 << QStringLiteral("22 ruchy");
    QTest::newRow("58") << 58 << QStringLiteral("58 ruchów");
    QTest::newRow("112") << 112 << QStringLiteral("112 ruchów");
    QTest::newRow("124") << 124 << QStringLiteral("124 ruchy");
}

void RecordTest::movesText() {
    QFETCH(int, moves);
    QFETCH(QString, text);
    QCOMPARE(record::MovesText(moves), text);
}

// W won, H won with the hint, G left while winnable, L left after a losing move,
// U an unwinnable deal played and left, N a deal with no move (no game).
void RecordTest::PlayGame(Session& session, QChar kind) {
    // Kept across calls, rows and tests, so games in a row get different deals and the index wraps
    // at the end of the list. Which deal a game gets therefore depends on what ran before it. An
    // unwinnable game does not advance it.
    static std::size_t next = 0;
    RecordedPlay& play = session.play;
    play.Deal(kind == QLatin1Char('U') ? unwinnable_ : winnable_[next++ % winnable_.size()]);
    switch (kind.toLatin1()) {
    case 'H':
        // The hint is reported after the deal, so that it counts for the game now in play, and
        // before the moves that win it.
        session.recorder.HelpUsed();
        [[fallthrough]];
    case 'W':
        play.PlayToWin();
        break;
    case 'G': {
        // One move turns the deal into a game, and a safe one keeps it winnable. The game is still
        // open on return: it becomes a game left only when the next deal comes.
        const auto [from, to] = play.SafeMove();
        play.Move(from, to);
        break;
    }
    case 'L':
        play.PlayUntilLost();
        break;
    case 'U': {
        // Any move will do, since none can make the deal winnable. front() needs the deal to offer
        // at least one legal move.
        const auto [from, to] = model::LegalMoves(play.table).front();
        play.Move(from, to);
        break;
    }
    // An 'N' game ends up here: dealt and never moved in.
    default:
        break;
    }
}

void RecordTest::resultsAndStreaks_data() {
    QTest::addColumn<QString>("games");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("wonWithoutHelp");
    QTest::addColumn<QList<int>>("byResult"); // won, with help, winnable, lost, unwinnable
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("longest");
    // Wins divided by the games whose deal could be won; -1 stands for no such game, where there
    // is no rate to give.
    QTest::addColumn<double>("rateOfWinnable");
    QTest::newRow("nothing") << "" << 0 << 0 << 0 << QList<int>{0, 0, 0, 0, 0} << 0 << 0 << -1.0;
    QTest::newRow("a deal without a move is no game")
        << "NN" << 0 << 0 << 0 << QList<int>{0, 0, 0, 0, 0} << 0 << 0 << -1.0;
    QTest::newRow("one win") << "W" << 1 << 1 << 1 << QList<int>{1, 0, 0, 0, 0} << 1 << 1 << 1.0;
    QTest::newRow("help counts as a win, not without help")
        << "HW" << 2 << 2 << 1 << QList<int>{1, 1, 0, 0, 0} << 2 << 2 << 1.0;
    // Three wins in four winnable games give 0.75. The streak reaches 2, falls to 0 at the game
    // left and ends at 1.
    QTest::newRow("a game left breaks the streak")
        << "WWGW" << 4 << 3 << 3 << QList<int>{3, 0, 1, 0, 0} << 1 << 2 << 0.75;
    QTest::newRow("a lost game breaks it too")
        << "WLWW" << 4 << 3 << 3 << QList<int>{3, 0, 0, 1, 0} << 2 << 2 << 0.75;
    // The unwinnable game counts as played, but stays out of the rate (4 of 4) and lets the streak
    // run on from 2 to 4.
    QTest::newRow("an unwinnable deal neither breaks nor counts")
        << "WWUWW" << 5 << 4 << 4 << QList<int>{4, 0, 0, 0, 1} << 4 << 4 << 1.0;
    // Five games, as the last deal has no move. Four of them were winnable and two were won, hence
    // 0.5. The game left ends the streak of 2, and nothing after it starts another.
    QTest::newRow("every class") << "WHGLUN" << 5 << 2 << 1 << QList<int>{1, 1, 1, 1, 1} << 0 << 2
                                 << 0.5;
}

void RecordTest::resultsAndStreaks() {
    QFETCH(QString, games);
    QFETCH(int, played);
    QFETCH(int, won);
    QFETCH(int, wonWithoutHelp);
    QFETCH(QList<int>, byResult);
    QFETCH(int, current);
    QFETCH(int, longest);
    QFETCH(double, rateOfWinnable);
    QTemporaryDir folder;
    Session session(folder.path());
    for (const QChar kind : games)
        PlayGame(session, kind);
    // No move follows this deal, so it adds no game of its own to the figures.
    session.play.Deal(winnable_.front()); // ends the last game left
    const record::Statistics figures = session.Figures();
    QCOMPARE(figures.played, played);
    QCOMPARE(figures.won, won);
    QCOMPARE(figures.wonWithoutHelp, wonWithoutHelp);
    // With no game waiting for a verdict, the five results below add up to the games played.
    QCOMPARE(figures.waiting, 0);
    for (std::size_t k = 0; k < 5; ++k)
        QCOMPARE(figures.byResult[k], byResult[static_cast<qsizetype>(k)]);
    QCOMPARE(figures.currentStreak, current);
    QCOMPARE(figures.longestStreak, longest);
    // The rate is optional, and value_or turns a missing one into the -1 used in the rows.
    QCOMPARE(figures.WinRateOfWinnable().value_or(-1.0), rateOfWinnable);
    QCOMPARE(static_cast<int>(figures.last.size()), played);
    QVERIFY(session.notices.isEmpty());
}

void RecordTest::lostAfterNamesTheMoveThatLostIt() {
    QTemporaryDir folder;
    Session session(folder.path());
    RecordedPlay& play = session.play;
    play.Deal(winnable_[0]);
    const int losing = play.PlayUntilLost();
    const auto legal = model::LegalMoves(play.table);
    // If a move is still possible, it is made and then taken back, which leaves the losing move
    // standing. If none is, the undo takes back the losing move itself. The recorded number has to
    // be the same either way.
    if (!legal.empty())
        play.Move(legal.front().first, legal.front().second);
    play.Undo();
    // Ends the lost game, so that it shows up in the figures as given up.
    play.Deal(winnable_[1]);
    const record::Statistics figures = session.Figures();
    QCOMPARE(figures.last.size(), std::size_t{1});
    QCOMPARE(figures.last[0].result, std::optional(record::Result::GaveUpLost));
    QCOMPARE(figures.last[0].lostAfter, std::optional(losing));
    QVERIFY(figures.last[0].shortest.has_value());
    QVERIFY(record::LastGameText(figures.last[0])
                .startsWith(QStringLiteral("przegrana po ruchu %1, ").arg(losing)));
}

void RecordTest::winSaysMovesAgainstTheShortest() {
    QTemporaryDir folder;
    Session session(folder.path());
    session.play.Deal(winnable_[2]);
    // The move and its undo return the table to the deal, and PlayToWin then needs the shortest
    // number of moves from there. If the shortest is 57, the game has 58 moves and the text reads
    // "58 ruchów, najkrócej 57".
    const auto [from, to] = session.play.SafeMove();
    session.play.Move(from, to);
    session.play.Undo();
    session.play.PlayToWin();
    QCOMPARE(session.winTexts.size(), 1);
    const record::Statistics figures = session.Figures();
    const int shortest = *figures.last[0].shortest;
    QCOMPARE(figures.last[0].moves, shortest + 1); // the move taken back was made too
    QCOMPARE(session.winTexts[0],
             QStringLiteral("%1, najkrócej %2").arg(record::MovesText(shortest + 1)).arg(shortest));
    // There is one win in this record, one move over the shortest, so the average is exactly 1.
    QCOMPARE(figures.averageOverShortest, std::optional(1.0));
}

void RecordTest::gameLeftOpenComesBackExactly() {
    QTemporaryDir folder;
    model::Table left;
    {
        // The second argument is the process id the session goes by. The block closes this session
        // before another opens the same record.
        Session first(folder.path(), 100);
        RecordedPlay& play = first.play;
        play.Deal(winnable_[3]);
        // Four moves, two undos and a redo leave three moves standing and one that can be redone,
        // so both lists have something in them to bring back.
        for (int k = 0; k < 4; ++k) {
            const auto [from, to] = play.SafeMove();
            play.Move(from, to);
        }
        play.Undo();
        play.Undo();
        play.Redo();
        left = play.table; // the game goes without ending: the process was killed
    }
    Session second(folder.path(), 200);
    const std::optional<model::Table> back = second.recorder.ClaimGameLeftOpen();
    QVERIFY(back);
    QCOMPARE(back->history, left.history);
    QCOMPARE(back->Redoable, left.Redoable);
    QCOMPARE(back->Redoable.size(), std::size_t{1});
    // Compares the tables as a whole, after the narrower checks above have shown which part
    // differs.
    QVERIFY(*back == left);
    // It goes on where it stood, and counts once.
    second.play.Restored(*back);
    // Uses up the one redo that came back, which shows that the restored list can be played from
    // and not just compared.
    second.play.Redo();
    second.play.Deal(winnable_[4]);
    const record::Statistics figures = second.Figures();
    QCOMPARE(figures.played, 1);
    // A redo counts as a move made, and an undo does not lower the count: four moves, one redo
    // before the restart and one after it make six.
    QCOMPARE(figures.last[0].moves, 6);
    // The game brought back has ended and the deal after it has no move, so a third start finds
    // nothing to claim.
    QVERIFY(!Session(folder.path(), 300).recorder.ClaimGameLeftOpen());
}

void RecordTest::gameLeftOpenComesBackInOneGameOnly() {
    QTemporaryDir folder;
    // Leaves a game of one move open under pid 100, the id that the checks below call running or
    // gone.
    LeaveOneMoveOpen(folder.path(), winnable_[0]);
    // A game still running (pid 100) holds its own game: another leaves it alone.
    Session running(folder.path(), 150, [](qint64 pid) { return pid == 100; });
    QVERIFY(!running.recorder.ClaimGameLeftOpen());
    // Once it is gone, two games starting take it in turn: one gets it.
    Session one(folder.path(), 200, [](qint64 pid) { return pid == 200 || pid == 300; });
    Session other(folder.path(), 300, [](qint64 pid) { return pid == 200 || pid == 300; });
    const bool oneGotIt = one.recorder.ClaimGameLeftOpen().has_value();
    const bool otherGotIt = other.recorder.ClaimGameLeftOpen().has_value();
    QVERIFY(oneGotIt);
    QVERIFY(!otherGotIt);
    // Each records its own games beside the other's.
    one.play.Deal(winnable_[1]);
    one.play.PlayToWin();
    other.play.Deal(winnable_[2]);
    other.play.PlayToWin();
    // Both sessions write to one file, so the figures of either include the games of the other:
    // the game given up and two wins.
    QCOMPARE(one.Figures().played, 3);
    QCOMPARE(one.Figures().won, 2);
}

void RecordTest::newDealGivesUpTheGameLeftOpen() {
    QTemporaryDir folder;
    LeaveOneMoveOpen(folder.path(), winnable_[0]);
    Session second(folder.path(), 200);
    QVERIFY(second.recorder.ClaimGameLeftOpen()); // claimed, but a numbered deal comes first
    // Restored is not called before this deal. The recorder itself has to remember the claimed
    // game and end it, or it would stay open and be offered at the next start.
    second.play.Deal(winnable_[1]);
    const record::Statistics figures = second.Figures();
    QCOMPARE(figures.played, 1);
    QCOMPARE(figures.last[0].result, std::optional(record::Result::GaveUpWinnable));
    QVERIFY(!Session(folder.path(), 300).recorder.ClaimGameLeftOpen());
}

void RecordTest::firstVersionIsMigrated() {
    QTemporaryDir folder;
    {
        // Qt wants each handle and query on a connection gone before removeDatabase, hence the
        // block around them.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v1");
        database.setDatabaseName(folder.filePath(QString::fromLatin1(record::RecordFileName)));
        QVERIFY(database.open());
        const QString script = QString::fromUtf8(ReadAll(FIXTURES "/record-v1.sql"));
        // The SQLite driver runs one statement per exec, so the script must keep each statement on
        // a line of its own, and its comments on lines that begin with two dashes.
        for (const QString& line : script.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.startsWith(QLatin1String("--")))
                QVERIFY2(QSqlQuery(database).exec(line), qPrintable(line));
        database.close();
    }
    QSqlDatabase::removeDatabase("v1");
    Session session(folder.path());
    // The record is still in use and nothing was said, so the file was brought up to date and not
    // set aside.
    QVERIFY(session.file.Kept());
    QVERIFY(session.notices.isEmpty());
    QSqlQuery version(session.file.Database());
    QVERIFY(version.exec("PRAGMA user_version") && version.next());
    QCOMPARE(version.value(0).toInt(), record::SchemaVersion);
    record::Statistics figures = session.Figures();
    QCOMPARE(figures.played, 3);
    QCOMPARE(figures.won, 2);
    QCOMPARE(figures.waiting, 1); // version 1 said "lost": judged again
    QCOMPARE(figures.bestMoves, std::optional(55));
    session.recorder.JudgeWaitingGames();
    figures = session.Figures();
    QCOMPARE(figures.waiting, 0);
    // The test does not fix which of the two verdicts the old game gets, only that it gets one of
    // them, so it adds both counts.
    QCOMPARE(figures.byResult[static_cast<std::size_t>(record::Result::GaveUpWinnable)] +
                 figures.byResult[static_cast<std::size_t>(record::Result::Unwinnable)],
             1);
    // The game version 1 left open comes back as dealt (it kept no moves for it).
    const std::optional<model::Table> back = session.recorder.ClaimGameLeftOpen();
    QVERIFY(back);
    QCOMPARE(back->DealNumber, 12u);
    // The restored table must hold the pack that its number gives; the first card is compared.
    QCOMPARE(model::DeckCardsOf(*back)[0], model::DeckForDeal(12)[0].Number());
}

// A row picks one of three ways to make the file: raw bytes in `contents`, `statements` run on a
// good record, or neither, in which case the test builds a database with version 99.
void RecordTest::unusableFileIsMovedAside_data() {
    QTest::addColumn<QByteArray>("contents");    // the file's bytes, or empty for a record
    QTest::addColumn<QStringList>("statements"); // run on a record with a game kept
    QTest::addColumn<QString>("aside");          // how the moved file is named
    QTest::addColumn<QString>("notice");         // what the player is told
    const QStringList none;
    QTest::newRow("not a database") << QByteArray(5000, 'x') << none << "damaged"
                                    << "uszkodzony";
    QByteArray header("SQLite format 3");
    // The magic string at the start of an SQLite file is 16 bytes with its closing zero, which the
    // constructor above does not copy from the literal. What follows it is no valid header.
    header.append('\0');
    QTest::newRow("a broken header") << header + QByteArray(100, '\x7f') << none << "damaged"
                                     << "uszkodzony";
    QTest::newRow("written by a newer game") << QByteArray() << none << "newer"
                                             << "nowszej wersji";
    // The nearest version that must be refused, on tables that are otherwise the game's own.
    QTest::newRow("one version newer")
        << QByteArray()
        << QStringList{QStringLiteral("PRAGMA user_version = %1").arg(record::SchemaVersion + 1)}
        << "newer"
        << "nowszej wersji";
    // A layout that cannot be migrated.
    const QStringList foreign[][2] = {
        {{"version 1 on version 2 tables"}, {"PRAGMA user_version = 1"}},
        {{"a version below zero"}, {"PRAGMA user_version = -3"}},
        // Objects the game did not make: they would run inside it.
        {{"a trigger of its own"},
         {"CREATE TRIGGER slow AFTER INSERT ON moves BEGIN SELECT count(*) FROM moves; END"}},
        {{"a trigger deleting games"},
         {"CREATE TRIGGER gone AFTER INSERT ON moves BEGIN DELETE FROM games; END"}},
        {{"a trigger of the game's changed"},
         {"DROP TRIGGER game_ended",
          "CREATE TRIGGER game_ended AFTER UPDATE OF ended_at ON games BEGIN "
          "DELETE FROM moves; END"}},
        {{"a view"}, {"CREATE VIEW every_game AS SELECT * FROM games"}},
        {{"an index"}, {"CREATE INDEX by_rank ON moves(rank)"}},
        {{"a table"}, {"CREATE TABLE notes (text TEXT)"}},
        {{"an index of the game's gone"}, {"DROP INDEX games_won"}},
    };
    // Each entry is a pair of string lists, so the name is a list of one. Apart from the first two
    // entries, the version number stays right and only the objects in the file give it away.
    for (const auto& [name, statements] : foreign)
        QTest::newRow(qPrintable(name[0])) << QByteArray() << statements << "damaged"
                                           << "uszkodzony";
}

// A record with one game kept, changed by `statements`; its bytes.
static QByteArray ChangedRecord(const QString& folder, const QStringList& statements,
                                std::uint32_t deal) {
    {
        // Closed at the end of the block, so the connection that makes the changes has the file to
        // itself.
        Session maker(folder);
        maker.play.Deal(deal);
        maker.play.PlayToWin();
    }
    const QString path = QDir(folder).filePath(QString::fromLatin1(record::RecordFileName));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "change");
        database.setDatabaseName(path);
        if (!database.open())
            return {};
        // A statement that fails only warns here. The record would then stay usable, and the
        // caller's check for one notice would fail.
        for (const QString& statement : statements)
            if (!QSqlQuery(database).exec(statement))
                qWarning("%s", qPrintable(statement));
        database.close();
    }
    QSqlDatabase::removeDatabase("change");
    // Read once the connections are closed, when SQLite has folded any write-ahead log into the
    // main file, so these bytes are the whole record.
    return ReadAll(path);
}

void RecordTest::unusableFileIsMovedAside() {
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, statements);
    QFETCH(QString, aside);
    QFETCH(QString, notice);
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(record::RecordFileName));
    QByteArray log; // a write-ahead log beside the file belongs to it
    if (!statements.isEmpty()) {
        contents = ChangedRecord(folder.path(), statements, winnable_[1]);
    } else if (contents.isEmpty()) {
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
            database.setDatabaseName(path);
            QVERIFY(database.open());
            QVERIFY(QSqlQuery(database).exec("CREATE TABLE future (x)"));
            QVERIFY(QSqlQuery(database).exec("PRAGMA user_version = 99"));
            database.close();
        }
        QSqlDatabase::removeDatabase("newer");
        contents = ReadAll(path);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // SQLite finds a log by its name, the file's own with "-wal" added. Left behind, it would
        // lie beside the fresh record that takes over the name.
        QFile wal(path + "-wal");
        QVERIFY(wal.open(QIODevice::WriteOnly));
        log = QByteArray(3000, 'w');
        wal.write(log);
    }
    Session session(folder.path());
    QVERIFY(session.file.Kept());
    // Opening the record is enough to bring the notice; no game has been dealt yet.
    QCOMPARE(session.notices.size(), 1);
    QVERIFY2(session.notices[0].contains(notice), qPrintable(session.notices[0]));
    // Keeps names that end in a digit. The moved log ends in "-wal", so it drops out and the main
    // file is left alone in the list.
    const QStringList moved = AsideFiles(folder.path()).filter(QRegularExpression("[0-9]$"));
    QCOMPARE(moved.size(), 1);
    QVERIFY(moved[0].startsWith(QStringLiteral("floranty.sqlite.%1-").arg(aside)));
    QVERIFY(session.notices[0].contains(moved[0]));
    QCOMPARE(ReadAll(folder.filePath(moved[0])), contents); // never changed, never deleted
    // The log is filled only for rows of raw bytes; for the others there is nothing to compare.
    if (!log.isEmpty())
        QCOMPARE(ReadAll(folder.filePath(moved[0] + "-wal")), log);
    // The fresh file keeps games.
    session.play.Deal(winnable_[0]);
    session.play.PlayToWin();
    QCOMPARE(session.Figures().won, 1);
    session.recorder.SayNotice();
    QCOMPARE(session.notices.size(), 1); // said once
}

void RecordTest::folderThatCannotBeWritten_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("no home") << QString();
    // On Linux /proc takes no new folders, not even from root, so this row works whatever the
    // rights of the user running it.
    QTest::newRow("a folder that cannot be made") << QStringLiteral("/proc/floranty-record");
    QTest::newRow("a file in the way") << QStringLiteral("FILE/floranty");
}

void RecordTest::folderThatCannotBeWritten() {
    QFETCH(QString, folder);
    QTemporaryDir scratch;
    // "FILE" is a marker for a path in the scratch folder. An ordinary file is made there, and a
    // folder cannot be made below a file.
    if (folder.startsWith(QLatin1String("FILE"))) {
        QFile blocker(scratch.filePath("FILE"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        folder = scratch.filePath(folder);
    }
    Session session(folder);
    QVERIFY(!session.file.Kept());
    QCOMPARE(session.notices.size(), 1);
    QVERIFY2(session.notices[0].startsWith(QStringLiteral("Gry nie są zapisywane")),
             qPrintable(session.notices[0]));
    // The game plays on: a win still says its moves.
    session.play.Deal(winnable_[0]);
    session.play.PlayToWin();
    QCOMPARE(session.winTexts.size(), 1);
    QCOMPARE(session.notices.size(), 1);
    QVERIFY(!session.recorder.ClaimGameLeftOpen());
    // In the row with the blocking file, that file is the one entry allowed. In the others the
    // scratch folder stays empty, so nothing was written there as a way out.
    QCOMPARE(QDir(scratch.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(),
             folder.startsWith(scratch.path()) ? 1 : 0);
}

void RecordTest::writeFailureInTheMiddleOfAGame() {
    QTemporaryDir folder;
    {
        Session session(folder.path());
        RecordedPlay& play = session.play;
        play.Deal(winnable_[5]);
        for (int k = 0; k < 3; ++k) {
            const auto [from, to] = play.SafeMove();
            play.Move(from, to);
        }
        // The disk refuses from now on.
        QVERIFY(QSqlQuery(session.file.Database()).exec("PRAGMA query_only = 1"));
        const auto [from, to] = play.SafeMove();
        // The fourth move stands on the table but cannot reach the file, and this first refused
        // write brings the notice.
        play.Move(from, to);
        QCOMPARE(session.notices.size(), 1);
        QVERIFY2(session.notices[0].startsWith(QStringLiteral("Gry nie są już zapisywane")),
                 qPrintable(session.notices[0]));
        play.PlayToWin(); // plays on, says nothing more
        QCOMPARE(session.notices.size(), 1);
        QCOMPARE(session.winTexts.size(), 1);
    }
    // What reached the file before stays: the game with its first three moves, open.
    Session later(folder.path(), 200);
    QVERIFY(later.notices.isEmpty());
    const std::optional<model::Table> back = later.recorder.ClaimGameLeftOpen();
    QVERIFY(back);
    // Neither the fourth move nor the win was written, so the file still holds an open game of
    // three moves.
    QCOMPARE(back->history.MoveCount, 3);
}

void RecordTest::clearingKeepsTheGameInPlay() {
    QTemporaryDir folder;
    Session session(folder.path());
    PlayGame(session, QLatin1Char('W'));
    PlayGame(session, QLatin1Char('G'));
    // This deal ended the second game, so two games have ended and the third is open with one
    // move.
    PlayGame(session, QLatin1Char('G')); // still in play
    record::GameStore store(session.file.Database());
    QVERIFY(store.ClearEnded());
    QCOMPARE(session.Figures().played, 0);
    session.play.Deal(winnable_[0]);
    // The open game outlived the clearing: the deal ends it, and it is the one game counted.
    QCOMPARE(session.Figures().played, 1);
}

void RecordTest::dayDealIsFixedByTheDate() {
    const QDate day(2026, 12, 17);
    const std::uint32_t number = record::DayDealNumber(day);
    QCOMPARE(record::DayDealNumber(day), number);
    QVERIFY(WinnableDeal(number));
    QVERIFY(record::DayDealNumber(day.addDays(1)) != number);
    // Best result of the day kept: the fewer moves of two wins.
    QTemporaryDir folder;
    Session session(folder.path());
    const QString date = day.toString(Qt::ISODate);
    // The longer win comes first: shortest + 1 moves, then shortest. A store that held on to the
    // first result of the day would fail.
    for (bool detour : {true, false}) {
        // Has to come before the deal, since it tells the recorder that the next deal belongs to
        // this date.
        session.recorder.DayDealComing(number, date);
        session.play.Deal(number);
        if (detour) {
            const auto [from, to] = session.play.SafeMove();
            session.play.Move(from, to);
            session.play.Undo();
        }
        session.play.PlayToWin();
    }
    record::GameStore store(session.file.Database());
    const record::Statistics figures = session.Figures();
    // Both wins in this record are of this day, so the best of the day equals the best of all
    // games.
    QCOMPARE(store.BestOfDay(date), std::optional(*figures.bestMoves));
    QCOMPARE(store.BestOfDay(day.addDays(1).toString(Qt::ISODate)), std::nullopt);
}

// The window makes its runner at start; a runner never given work must cost no thread, and
// what work finds comes back on the runner's own thread, in order.
void RecordTest::threadRunnerStartsWithItsFirstWork() {
    const std::size_t before = ThreadCount();
    record::ThreadRunner runner;
    QCOMPARE(ThreadCount(), before);
    QList<int> finished;
    for (int work = 1; work <= 3; ++work)
        runner.Run([&finished, work](const std::atomic<bool>&) -> record::WorkRunner::Finish {
            return [&finished, work] {
                QVERIFY(QThread::currentThread() == qApp->thread());
                finished << work;
            };
        });
    // Three pieces of work add one thread between them, which is also what keeps their results in
    // order.
    QCOMPARE(ThreadCount(), before + 1);
    // QTRY_COMPARE processes events while it waits, so results queued for this thread can arrive.
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QTRY_COMPARE(finished, (QList<int>{1, 2, 3}));
}

// Starts a core application without a display. The moc file has to be included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(RecordTest)
#include "test_record.moc"
