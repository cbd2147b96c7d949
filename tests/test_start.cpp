// What the game leaves until its window is on the screen, and what it reads ahead: work after
// the first frame runs once, and only then; the cards' pictures read ahead are the ones the
// window would read itself; the record's file is not made until the player deals.
#include "TestTable.h"
#include "record/RecordFile.h"
#include "record/RecordPlace.h"
#include "table/TableBuilder.h"
#include "toolkit/FirstFrame.h"
#include "toolkit/PicturesAhead.h"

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
    void picturesReadAheadAreTheWindowsOwn();
    void aPictureNotReadAheadIsReadWhenAsked();
    void recordFileIsMadeByTheFirstDealNotTheStart();
};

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

void StartTest::picturesReadAheadAreTheWindowsOwn() {
    toolkit::PicturesAhead ahead(CardPictureNames(), CardPictureSize());
    for (const QString& name : CardPictureNames()) {
        const toolkit::BitmapResource read = ahead.Take(name, CardPictureSize());
        const toolkit::BitmapResource own = toolkit::LoadBitmapResource(name, CardPictureSize());
        QCOMPARE(read.picture, own.picture);
        QCOMPARE(read.picture.format(), QImage::Format_Indexed8);
        QCOMPARE(read.doubleSize.isNull(), own.doubleSize.isNull());
    }
}

void StartTest::aPictureNotReadAheadIsReadWhenAsked() {
    toolkit::PicturesAhead ahead({QStringLiteral("t01"), QStringLiteral("no such card")},
                                 CardPictureSize());
    QCOMPARE(ahead.Take(QStringLiteral("p13"), CardPictureSize()).picture,
             toolkit::LoadBitmapResource(QStringLiteral("p13"), CardPictureSize()).picture);
    QVERIFY_THROWS_EXCEPTION(toolkit::ResourceError,
                             ahead.Take(QStringLiteral("no such card"), CardPictureSize()));
    QVERIFY_THROWS_EXCEPTION(toolkit::ResourceError,
                             ahead.Take(QStringLiteral("t01"), QSize(50, 68))); // another size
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

QTEST_MAIN(StartTest)
#include "test_start.moc"
