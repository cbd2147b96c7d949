// "Cofnij": taking moves back.
#include "TestTable.h"
#include "table/StatusText.h"

#include <QTest>

namespace {

// Pile 1 shows the seven of clubs over the jack; pile 2 the eight of diamonds over the
// seven of diamonds.
std::array<int, 52> SevensDeal() {
    // Each entry names a pile and its cards from bottom to top. Diamonds begin at 14, so 20 is
    // their seven and 21 their eight, the top of pile 2.
    return DealWith({{1, {13, 12, 11, 7}}, {2, {15, 16, 20, 21}}});
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void undoOneMove();
    void labelShowsTheMoveNowLast();
    void undoReopensACompletedSet();
    void undoCompletesADealtSet();
    void undoReturnThatWinsTheGame();
    void keyboardUndoWhileHoldingACard();
};

void UndoTest::undoOneMove() {
    TestTable table;
    table.DealOrder(SevensDeal());
    TKarta& seven = table.card(7);
    TKarta& jack = table.card(11);
    TKarta& otherSeven = table.card(20);
    table.DragTop(2, 14); // the eight of diamonds uncovers the seven
    // The seven of clubs covers the seven of diamonds, which can't be moved while it lies beneath,
    // and uncovers the jack on pile 1.
    table.DragTop(1, 2);
    QCOMPARE(table.game().MoveCount(), 2);
    QVERIFY(!otherSeven.Movable());
    QVERIFY(jack.Movable());
    table.form->Button3->click();
    QCOMPARE(seven.PileNo(), 1);
    // Places count from 0, so place 3 is the fourth, where the seven lay before the move.
    QCOMPARE(seven.pos(), table.pile(1).FanPoint(3));
    QVERIFY(seven.Movable());
    QVERIFY(!jack.Movable());
    QVERIFY(otherSeven.Movable());
    QCOMPARE(table.pile(2).Count(), 3);
    QCOMPARE(table.game().MoveCount(), 1);
    QCOMPARE(table.form->Label1->text(), QStringLiteral("ruch 1: Ósemka  2 -> 14"));
    QVERIFY(!table.game().DragCard());
    table.form->Button3->click();
    QCOMPARE(table.game().MoveCount(), 0);
    QCOMPARE(table.form->Label1->text(), DealText);
    QCOMPARE(table.pile(2).Count(), 4);
}

void UndoTest::labelShowsTheMoveNowLast() {
    TestTable table;
    table.DealOrder(SevensDeal());
    table.DragTop(2, 14); // eight of diamonds
    table.DragTop(2, 15); // seven of diamonds
    table.DragTop(1, 15); // seven of clubs onto it
    table.form->Button3->click();
    QCOMPARE(table.game().MoveCount(), 2);
    // Moves 2 and 3 both bring a seven to pile 15; the number and the source pile show that the
    // label names the earlier one.
    QCOMPARE(table.form->Label1->text(), QStringLiteral("ruch 2: Siódemka  2 -> 15"));
    QCOMPARE(table.pile(1).TopCard(), &table.card(7));
}

void UndoTest::undoReopensACompletedSet() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    table.DragTop(5, 14);
    table.DragTop(14, 5);
    // Taking a card off a whole dealt pile and putting it back completes that set. Sets merely
    // dealt whole aren't counted, or this would be 13.
    QCOMPARE(table.game().CompletedSets(), 1);
    table.form->Button3->click();
    const TStolik& pile = table.pile(5);
    QCOMPARE(table.game().CompletedSets(), 0);
    QCOMPARE(pile.BrushColor(), toolkit::clWhite);
    QCOMPARE(pile.Style(), toolkit::BrushStyle::DiagCross);
    QCOMPARE(pile.Count(), 3);
    QVERIFY(pile.Slot(2)->Movable());
    const QObjectList& order = table.form->Client()->StackingOrder();
    // A pile that comes earlier in the stacking order lies below its cards. The cast is there
    // because the list holds non-const QObject pointers; nothing is changed through it.
    QVERIFY(order.indexOf(const_cast<TStolik*>(&pile)) < order.indexOf(pile.Slot(0)));
    QCOMPARE(table.pile(14).Count(), 1);
}

void UndoTest::undoCompletesADealtSet() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    table.DragTop(6, 14);
    table.form->Button3->click();
    // The undo itself brings the fourth card home, and that completes the set just as a drag
    // would.
    QCOMPARE(table.game().CompletedSets(), 1);
    QCOMPARE(table.pile(6).BrushColor(), toolkit::clBlue);
    QVERIFY(!table.pile(6).Slot(3)->Movable());
    QCOMPARE(table.game().MoveCount(), 0);
}

void UndoTest::undoReturnThatWinsTheGame() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    // Twelve piles take two moves each, 24 in all, and end as 12 complete sets. Pile 1's card then
    // goes out as move 25, and the undo that returns it completes set 13.
    for (int p = 2; p <= 13; ++p) {
        table.DragTop(p, 14);
        table.DragTop(14, p);
    }
    table.DragTop(1, 14);
    QCOMPARE(table.game().MoveCount(), 25);
    table.form->Button3->click();
    QCOMPARE(table.game().CompletedSets(), 13);
    QVERIFY(table.form->Timer.Enabled());
    QVERIFY(!table.form->Button3->isEnabled());
    QCOMPARE(table.game().MoveCount(), 24); // 25, one more for the return, less two
    QCOMPARE(table.pile(1).BrushColor(), 0xAAAAAA);
}

void UndoTest::keyboardUndoWhileHoldingACard() {
    TestTable table;
    table.DealOrder(SevensDeal());
    TKarta& seven = table.card(7);
    const QPoint pointer = table.HoldOver(seven, 14);
    table.form->Button3->setFocus();
    QTest::keyClick(table.form->Button3, Qt::Key_Space);
    // The held card went down on pile 14 first, and that move was taken back.
    QCOMPARE(seven.PileNo(), 1);
    QCOMPARE(seven.pos(), table.pile(1).FanPoint(3));
    QCOMPARE(table.pile(14).Count(), 0);
    QCOMPARE(table.game().MoveCount(), 0);
    // The mouse button comes up after the undo has already put the card back, so the release must
    // not make a move.
    table.Release(pointer);
    QCOMPARE(seven.PileNo(), 1);
    QCOMPARE(table.game().MoveCount(), 0);
}

QTEST_MAIN(UndoTest)
#include "test_undo.moc"
