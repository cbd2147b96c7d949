// Clicks and keys made while the shuffle holds the window are dropped once it lets go;
// a close request made meanwhile is honoured at once; input after the shuffle is served.
#include "TestTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace {

// A click on the button as the window system would hand it over later.
void PostClick(QWidget* button) {
    const QPointF local(button->rect().center());
    const QPointF global(button->mapToGlobal(local.toPoint()));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, {}, {}));
}

// The space bar pressed and let go on the button.
void PostSpace(QWidget* button) {
    QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}, " "));
    QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {}, " "));
}

// While the first shuffle pauses, the player goes on clicking "Rozdaj".
void ClickAwayDuringTheShuffle(TestTable& table, int clicks) {
    table.services.duringPause = [&table, clicks, done = false]() mutable {
        if (done)
            return;
        done = true;
        for (int i = 0; i < clicks; ++i)
            PostClick(table.form->Rozdaj);
        PostSpace(table.form->Rozdaj);
    };
}

} // namespace

class StoredInputTest : public QObject {
    Q_OBJECT

private slots:
    void clicksDuringTheShuffleAreDropped();
    void clickAfterTheShuffleIsServed();
    void closeRequestDuringTheShuffleIsHonouredAtOnce();
};

void StoredInputTest::clicksDuringTheShuffleAreDropped() {
    TestTable table;
    ClickAwayDuringTheShuffle(table, 20);
    table.form->Rozdaj->setFocus();
    table.form->Rozdaj->click();
    QTest::qWait(50);
    QCOMPARE(table.services.randomizeCalls, 1);
    table.FinishDeal();
    QVERIFY(table.game().InputEnabled());
}

void StoredInputTest::clickAfterTheShuffleIsServed() {
    TestTable table;
    table.form->Rozdaj->click();
    PostClick(table.form->Rozdaj);
    QTRY_COMPARE(table.services.randomizeCalls, 2);
}

void StoredInputTest::closeRequestDuringTheShuffleIsHonouredAtOnce() {
    TestTable table;
    ClickAwayDuringTheShuffle(table, 20);
    QWindow* window = table.form->windowHandle();
    table.services.duringPause = [&table, window, clickAway = table.services.duringPause] {
        clickAway();
        if (table.services.pauses == 1)
            QCoreApplication::postEvent(window, new QCloseEvent);
    };
    table.form->Rozdaj->click();
    // Served before "Rozdaj" returns: nothing else runs first.
    QVERIFY(!table.form->isVisible());
    QCOMPARE(table.services.randomizeCalls, 1);
}

QTEST_MAIN(StoredInputTest)
#include "test_stored_input.moc"
