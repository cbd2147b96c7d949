// Faults the random-play soak found, each played out the way the soak met it.
#include "Invariants.h"
#include "TestTable.h"

#include <QTest>
#include <QWindow>

class FoundFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void undoWhoseDropWinsTakesNothingBack_data();
    void undoWhoseDropWinsTakesNothingBack();
};

// A card held over its own pile of three of its rank: "Cofnij" first drops it, which
// completes the thirteenth set and wins. The won game must stay as it was won: the undo
// must not go on to take the last move back (which left a set broken under a celebration
// that counted it).
void FoundFaultsTest::undoWhoseDropWinsTakesNothingBack_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toButton"); // to the focused "Cofnij" button, or to the window
    QTest::newRow("Space on Cofnij") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Enter on Cofnij") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << false;
}

void FoundFaultsTest::undoWhoseDropWinsTakesNothingBack() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, toButton);
    TestTable table;
    Game& game = table.game();
    table.DealOrder(SetsDealtWhole());
    for (int p = 1; p <= 12; ++p) {
        table.DragTop(p, 14);
        table.DragTop(14, p);
    }
    QCOMPARE(game.CompletedSets(), 12);
    QCOMPARE(game.MoveCount(), 24);
    TKarta& held = *table.pile(13).TopCard();
    table.Press(TestTable::GripOf(held));
    QVERIFY(game.model().Dragging());

    if (toButton) {
        table.form->Button3->setFocus();
        QTest::keyClick(table.form->Button3, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        QTest::keyClick(table.form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }

    QVERIFY(table.form->Timer.Enabled());
    QCOMPARE(game.CompletedSets(), 13);
    QCOMPARE(game.MoveCount(), 24);
    for (int p = 1; p <= 13; ++p)
        QCOMPARE(table.pile(p).Count(), 4);
    QCOMPARE(table.pile(14).Count(), 0);
    QCOMPARE(held.PileNo(), 13);
    const QStringList problems = InvariantChecker().Check(*table.form, {0, 0, "undo"});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    table.Release(TestTable::GripOf(held));
}

QTEST_MAIN(FoundFaultsTest)
#include "test_found_faults.moc"
