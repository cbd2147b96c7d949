// Keyboard shortcuts for the toolbar commands, through real key events.
#include "TestTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Keys are sent to the form's window handle rather than to a particular widget, so the commands
// must work without a button being pressed or focused.
class ShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    void dealKeys_data();
    void dealKeys();
    void undoKeyTakesBackAndDropsAHeldCard();
    void helpKeyShowsTheRulesAndKeysRestWhileItIsOpen();
    void undoKeyDoesNothingAfterAWin();
};

void ShortcutsTest::dealKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier);
}

void ShortcutsTest::dealKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestTable table;
    QTest::keyClick(table.form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The running timer shows that the deal has begun; a single Randomize call shows that the key
    // started it once.
    QVERIFY(table.form->Trozd.Enabled());
    QCOMPARE(table.services.randomizeCalls, 1);
}

// Undo with a card in hand first drops it, then takes back the newest move. The count goes from 1
// to 2 with the drop and back to 1, so the earlier move to pile 14 stands until the second Ctrl+Z.
void ShortcutsTest::undoKeyTakesBackAndDropsAHeldCard() {
    TestTable table;
    table.DealInOrder();
    table.DragTop(1, 14);
    QCOMPARE(table.game().MoveCount(), 1);
    TKarta& top = *table.pile(2).TopCard();
    const QPoint overPile15 = table.HoldOver(top, 15);
    QTest::keyClick(table.form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    // The held card went down on pile 15, and that move was the one taken back.
    QCOMPARE(top.PileNo(), 2);
    QCOMPARE(table.game().MoveCount(), 1);
    QCOMPARE(table.pile(14).Count(), 1);
    // The late release finds no card in hand and must not record another move.
    table.Release(overPile15);
    QTest::keyClick(table.form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table.game().MoveCount(), 0);
    QCOMPARE(table.pile(14).Count(), 0);
}

void ShortcutsTest::helpKeyShowsTheRulesAndKeysRestWhileItIsOpen() {
    TestTable table;
    // Both flags start at the failing value, so the test cannot pass if the callback never runs.
    bool shown = false;
    bool dealtMeanwhile = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        shown = box != nullptr;
        // F2 would normally start the deal timer; while the box is open it must not.
        QTest::keyClick(table.form->windowHandle(), Qt::Key_F2);
        dealtMeanwhile = table.form->Trozd.Enabled();
        if (box)
            box->accept();
    });
    QTest::keyClick(table.form->windowHandle(), Qt::Key_F1);
    QVERIFY(shown);
    QVERIFY(!dealtMeanwhile);
}

void ShortcutsTest::undoKeyDoesNothingAfterAWin() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    for (int p = 1; p <= 13; ++p) {
        table.DragTop(p, 14);
        table.DragTop(14, p);
    }
    // The button being disabled does not prove that the key is, so Ctrl+Z is tried as well: all 26
    // moves and 13 sets must remain.
    QVERIFY(!table.form->Button3->isEnabled());
    QTest::keyClick(table.form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table.game().MoveCount(), 26);
    QCOMPARE(table.game().CompletedSets(), 13);
}

QTEST_MAIN(ShortcutsTest)
#include "test_shortcuts.moc"
