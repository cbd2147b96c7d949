// What the game leaves until its window is on the screen: work after the first frame runs
// once, and only then; the record's file is not made until the player deals, and its
// module is loaded only then (without it the game plays on and says why).
#include "TestTable.h"
#include "record/RecordFile.h"
#include "record/RecordPlace.h"
#include "toolkit/FirstFrame.h"
#include "window/GameRecord.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void workAfterTheFirstFrameRunsOnceWhenShown();
    void workAfterTheFirstFrameRunsAnywayWhenNeverShown();
    void recordFileIsMadeByTheFirstDealNotTheStart();
    void gameLeftOpenComesBackWithItsLastMoveShown();
    void gameLeftOpenComesBackAfterADealUnderWay();
    void longNoteShowsItsHeadlineWhole();
    void gameLeftByAWindowStillClosingComesBack();
    void closedWindowLetsGoOfItsGameAtOnce();
    void dealAskedForWhileTheClosingWindowHoldsTheGameGivesWay();
    void moveMadeWhileTheClosingWindowHoldsTheGameKeepsThisGame();
};

namespace {

// A game of one move on deal 3, left open by a game that has gone; the status label's text
// after that move.
QString LeaveGameOpen() {
    QString said;
    {
        TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
        table.form->OpenRecord(true);
        table.form->DealNumber(3);
        table.FinishDeal();
        table.DragTop(1, 14);
        said = table.form->Label1->text();
    }
    // This process is still running: the game is made one left by a game that has gone.
    record::RecordFile kept(record::RecordFolder());
    QSqlQuery(kept.Database()).exec("UPDATE games SET owner_pid = NULL");
    return said;
}

// Holds every game left open by the game of process `owner` ("NULL": by none).
void HoldBy(const QString& owner) {
    record::RecordFile kept(record::RecordFolder());
    QVERIFY(QSqlQuery(kept.Database()).exec("UPDATE games SET owner_pid = " + owner));
}

int OpenGames() {
    record::RecordFile kept(record::RecordFolder());
    QSqlQuery open(QStringLiteral("SELECT count(*) FROM games WHERE ended_at IS NULL"),
                   kept.Database());
    return open.next() ? open.value(0).toInt() : -1;
}

} // namespace

void StartTest::workAfterTheFirstFrameRunsOnceWhenShown() {
    QWidget window;
    window.resize(200, 100);
    window.winId(); // its surface exists before it is shown, as the game's does
    int runs = 0;
    toolkit::AfterFirstFrame(
        window, [&runs] { ++runs; }, 60000);
    QTest::qWait(50);
    QCOMPARE(runs, 0); // not shown yet
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QCOMPARE(runs, 1);
}

void StartTest::workAfterTheFirstFrameRunsAnywayWhenNeverShown() {
    QWidget window;
    window.winId();
    int runs = 0;
    toolkit::AfterFirstFrame(
        window, [&runs] { ++runs; }, 30);
    QTRY_COMPARE(runs, 1);
    QTest::qWait(60);
    QCOMPARE(runs, 1);
}

void StartTest::recordFileIsMadeByTheFirstDealNotTheStart() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString file = record::RecordFolder() + '/' + record::RecordFileName;
    {
        TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
        table.form->OpenRecord(true);
        QVERIFY(!QFileInfo::exists(file)); // a first start: nothing to bring back
        table.form->DealNumber(3);
        QVERIFY(QFileInfo::exists(file));
        table.FinishDeal();
        table.DragTop(1, 14); // the game begins: kept
    }
    // The file there, the next start opens it at once: the move was kept in it.
    record::RecordFile kept(record::RecordFolder());
    QVERIFY(kept.Kept());
    QSqlQuery moves(QStringLiteral("SELECT COUNT(*) FROM moves"), kept.Database());
    QVERIFY(moves.next());
    QCOMPARE(moves.value(0).toInt(), 1);
}

// The status label says the last move, as it did after that move was made.
void StartTest::gameLeftOpenComesBackWithItsLastMoveShown() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString said = LeaveGameOpen();
    TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
    table.form->OpenRecord(true);
    QCOMPARE(table.model().history.MoveCount, 1);
    QCOMPARE(table.form->Label1->text(), said);
}

// A key deals before the record has opened (the first frame came late): once that deal has
// landed, the game left open comes back, and is not ended by the next deal's player.
void StartTest::gameLeftOpenComesBackAfterADealUnderWay() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    LeaveGameOpen();
    TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
    table.form->DealNumber(5);
    QVERIFY(table.form->Trozd.Enabled()); // still dealing
    table.form->OpenRecord(true);
    table.FinishDeal();
    QTRY_COMPARE(table.model().DealNumber, 3u);
    QCOMPARE(table.model().history.MoveCount, 1);
    QCOMPARE(table.form->DealNumberLabel->text(), QStringLiteral("nr 3"));
    record::RecordFile kept(record::RecordFolder());
    QSqlQuery open(QStringLiteral("SELECT count(*) FROM games WHERE ended_at IS NULL"),
                   kept.Database());
    QVERIFY(open.next());
    QCOMPARE(open.value(0).toInt(), 1);
}

// What the record has to say, too long for the strip: its headline whole, all of it in the
// tooltip.
void StartTest::longNoteShowsItsHeadlineWhole() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
    table.form->OpenRecord(true);
    const QString notice =
        QStringLiteral("Gry nie są zapisywane: nie można pisać w folderze „%1”.")
            .arg(QStringLiteral(
                "/home/gracz/bardzo/długa/ścieżka/do/folderu/z/danymi/gry/floranty"));
    table.form->record()->Say(notice);
    QCOMPARE(table.form->RecordLabel->text(), QStringLiteral("Gry nie są zapisywane"));
    QCOMPARE(table.form->RecordLabel->toolTip(), notice);
    table.form->record()->Say(QStringLiteral("58 ruchów, najkrócej 49"));
    QCOMPARE(table.form->RecordLabel->text(), QStringLiteral("58 ruchów, najkrócej 49"));
}

// The window that left the game is still closing as this one opens (its process is still
// there): the game comes back once it has let go, if the player has not dealt meanwhile.
void StartTest::gameLeftByAWindowStillClosingComesBack() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    LeaveGameOpen();
    const auto holdBy = [](const QString& owner) {
        record::RecordFile kept(record::RecordFolder());
        QVERIFY(QSqlQuery(kept.Database()).exec("UPDATE games SET owner_pid = " + owner));
    };
    holdBy(QString::number(QCoreApplication::applicationPid())); // a game still running
    TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
    table.form->OpenRecord(true);
    QCOMPARE(table.model().history.MoveCount, 0);
    toolkit::TTimer& lookAgain = table.form->record()->LookAgainTimer();
    lookAgain.Fire();
    QCOMPARE(table.model().history.MoveCount, 0); // still held
    holdBy("NULL");                               // it has closed
    lookAgain.Fire();
    QCOMPARE(table.model().DealNumber, 3u);
    QCOMPARE(table.model().history.MoveCount, 1);
    QCOMPARE(table.form->DealNumberLabel->text(), QStringLiteral("nr 3"));
    QVERIFY(!lookAgain.Enabled());
}

// A window closed in this very process (which still runs, as a closing one does): the next
// window gets its game at once, without waiting for the process to end.
void StartTest::closedWindowLetsGoOfItsGameAtOnce() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    {
        TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
        table.form->OpenRecord(true);
        table.form->DealNumber(3);
        table.FinishDeal();
        table.DragTop(1, 14);
    }
    TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
    table.form->OpenRecord(true);
    QCOMPARE(table.model().DealNumber, 3u);
    QCOMPARE(table.model().history.MoveCount, 1);
}

// A key dealt in the opening window while the closing window still held the game: once that
// window lets go, the game comes back over the new deal.
void StartTest::dealAskedForWhileTheClosingWindowHoldsTheGameGivesWay() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    LeaveGameOpen();
    HoldBy(QString::number(QCoreApplication::applicationPid())); // a game still running
    TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
    table.form->DealNumber(5);
    table.form->OpenRecord(true);
    table.FinishDeal();
    toolkit::TTimer& lookAgain = table.form->record()->LookAgainTimer();
    lookAgain.Fire();
    QCOMPARE(table.model().DealNumber, 5u); // still held
    HoldBy("NULL");
    lookAgain.Fire();
    QCOMPARE(table.model().DealNumber, 3u);
    QCOMPARE(table.model().history.MoveCount, 1);
    QCOMPARE(table.form->DealNumberLabel->text(), QStringLiteral("nr 3"));
    QCOMPARE(OpenGames(), 1);
}

// The player has begun a game of their own meanwhile: it stays, and the game left open is
// neither laid over it nor ended, for the next window to take up.
void StartTest::moveMadeWhileTheClosingWindowHoldsTheGameKeepsThisGame() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    LeaveGameOpen();
    HoldBy(QString::number(QCoreApplication::applicationPid()));
    TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
    table.form->OpenRecord(true);
    table.form->DealNumber(5);
    table.FinishDeal();
    table.DragTop(1, 14);
    HoldBy("NULL");
    toolkit::TTimer& lookAgain = table.form->record()->LookAgainTimer();
    lookAgain.Fire();
    QCOMPARE(table.model().DealNumber, 5u);
    QVERIFY(!lookAgain.Enabled());
    QCOMPARE(OpenGames(), 2);
}

QTEST_MAIN(StartTest)
#include "test_start.moc"
