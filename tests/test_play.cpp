// Dragging cards under the rules, placing them, completing sets and winning.
#include "TestTable.h"
#include "play/DropArea.h"
#include "play/Placing.h"
#include "table/StatusText.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Pile 1 shows the seven of clubs; pile 2 the eight of diamonds over the seven of
// diamonds; pile 3 an eight of hearts; pile 4 is full with the seven of hearts on top.
std::array<int, 52> RulesDeal() {
    // Card numbers run suit by suit, thirteen to a suit, so 7, 20 and 33 are the sevens of clubs,
    // diamonds and hearts, and 21 and 34 are eights. Each list goes from the bottom card up: its
    // last number is the card a drag can take.
    return DealWith(
        {{1, {13, 12, 11, 7}}, {2, {15, 16, 20, 21}}, {3, {1, 2, 3, 34}}, {4, {27, 28, 29, 33}}});
}

QPoint Middle(const TStolik& pile) {
    return pile.geometry().center();
}

} // namespace

// Tests that need a table build a TestTable of their own, so no deal or move carries over between
// them. They fix the deal, drag through mouse events, then compare the piles with the game's move
// count and, where it matters, the status text.
class PlayTest : public QObject {
    Q_OBJECT

private slots:
    void pointsStrictlyInside();
    void dropRules_data();
    void dropRules();
    void rightButtonDragsNothing();
    void pickUpAndPutBackRecordsNothing();
    void doubleClickPutsTheCardBack();
    void onlyTopCardsCanBePickedUp();
    void cardDraggedPastTheEdgeFollowsAndComesBack();
    void mixedPileStaysOrdinary();
    void fourOfARankCompleteAndLock();
    void wholeGameWonByDragging();
    void releaseWithoutDragChangesNothing();
    void lostCaptureDropsTheCard();
    void enterOnHelpDropsTheCardFirst();
};

// The rules themselves: tests/model/test_rules.
void PlayTest::pointsStrictlyInside() {
    // The last two numbers are width and height, so the area runs from 10 to 30 both ways. Points
    // on the edges 10 and 30 count as outside, 11 and 29 as inside.
    QVERIFY(!play::StrictlyInside(10, 10, 20, 20, {10, 15}));
    QVERIFY(!play::StrictlyInside(10, 10, 20, 20, {30, 15}));
    QVERIFY(play::StrictlyInside(10, 10, 20, 20, {11, 29}));
}

// Each row gives the point where the card's centre is let go and the pile it must end on; 1, its
// own pile, means the drop was refused. Pile 15 is 180 by 156 with its centre at (889, 457), so
// its left edge is 889 - 90 = 799 and its bottom edge 457 + 78 = 535. Those values are refused,
// while 800 and 534 are accepted.
void PlayTest::dropRules_data() {
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("pile");
    QTest::newRow("empty pile") << QPoint(889, 457) << 15;
    QTest::newRow("same rank, three cards") << QPoint(301, 113) << 2;
    QTest::newRow("other rank") << QPoint(497, 113) << 1;
    QTest::newRow("same rank, full") << QPoint(693, 113) << 1;
    QTest::newRow("centre on the left edge") << QPoint(799, 457) << 1;
    QTest::newRow("centre just inside the left edge") << QPoint(800, 457) << 15;
    QTest::newRow("centre on the bottom edge") << QPoint(889, 535) << 1;
    QTest::newRow("centre just inside the bottom edge") << QPoint(889, 534) << 15;
    // Pile 1 covers x from 15 to 195 and pile 2 starts at 211, so 203 belongs to neither.
    QTest::newRow("gap between piles") << QPoint(203, 113) << 1;
    QTest::newRow("bottom row") << QPoint(500, 620) << 1;
    QTest::newRow("toolbar") << QPoint(120, 10) << 1;
}

void PlayTest::dropRules() {
    QFETCH(QPoint, centre);
    QFETCH(int, pile);
    TestTable table;
    table.DealOrder(RulesDeal());
    // This leaves pile 2 with three cards and a seven on top, one place short of full. It also
    // makes the move count 1 before the drop under test.
    table.DragTop(2, 14); // the eight of diamonds uncovers the seven
    QCOMPARE(table.game().MoveCount(), 1);
    const QString label = table.form->Label1->text();
    TKarta& seven = table.card(7);
    QCOMPARE(table.pile(1).TopCard(), &seven);

    table.DragCardCentreTo(seven, centre);

    const TStolik& target = table.pile(pile);
    QCOMPARE(seven.PileNo(), pile);
    QCOMPARE(target.TopCard(), &seven);
    // Slots count from 0, so the card just landed lies at the fan point of Count() - 1: the first
    // on an empty pile, the fourth on a pile that held three.
    QCOMPARE(seven.pos(), target.FanPoint(target.Count() - 1));
    QVERIFY(seven.Movable());
    QVERIFY(!table.game().DragCard());
    // A refused drop must leave no trace: the count stays at the 1 of the preparing move, and so
    // does the status text written for it.
    if (pile == 1) {
        QCOMPARE(table.game().MoveCount(), 1);
        QCOMPARE(table.form->Label1->text(), label);
    } else {
        QCOMPARE(table.game().MoveCount(), 2);
        QCOMPARE(table.form->Label1->text(), MoveText(2, 7, 1, pile));
        // A card that was covered must become movable once the card above it has left for another
        // pile.
        QCOMPARE(table.pile(1).TopCard()->Movable(), true); // the jack of clubs
    }
}

void PlayTest::rightButtonDragsNothing() {
    TestTable table;
    table.DealOrder(RulesDeal());
    TKarta& seven = table.card(7);
    const QPoint grip = TestTable::GripOf(seven);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        // The right button opens the table's context menu: closed at once, it moves nothing.
        QTimer::singleShot(0, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        table.Press(grip, button);
        table.MoveTo(QPoint(889, 457));
        table.Release(QPoint(889, 457), button);
        QCOMPARE(seven.pos(), table.pile(1).FanPoint(3));
        QCOMPARE(table.pile(1).Count(), 4);
    }
    QCOMPARE(table.game().MoveCount(), 0);
}

// Letting a card go over the pile it came from is no move: the count stays 0, the deal's text
// stays, and the card returns to its slot, the fourth.
void PlayTest::pickUpAndPutBackRecordsNothing() {
    TestTable table;
    table.DealInOrder();
    TKarta& top = *table.pile(5).TopCard();
    table.DragCardCentreTo(top, Middle(table.pile(5)));
    QCOMPARE(table.game().MoveCount(), 0);
    QCOMPARE(table.form->Label1->text(), DealText);
    QCOMPARE(top.pos(), table.pile(5).FanPoint(3));
    QCOMPARE(table.pile(5).TopCard(), &top);
}

// A double click is two presses in quick succession. Neither may leave the card in hand, off its
// slot or counted as a move.
void PlayTest::doubleClickPutsTheCardBack() {
    TestTable table;
    table.DealInOrder();
    TKarta& top = *table.pile(6).TopCard();
    table.DoubleClick(TestTable::GripOf(top));
    QCOMPARE(table.game().MoveCount(), 0);
    QCOMPARE(table.form->Label1->text(), DealText);
    QCOMPARE(top.pos(), table.pile(6).FanPoint(3));
    QCOMPARE(table.pile(6).TopCard(), &top);
    QCOMPARE(table.pile(6).Count(), 4);
    QVERIFY(!table.game().model().Dragging());
}

void PlayTest::onlyTopCardsCanBePickedUp() {
    TestTable table;
    table.DealInOrder();
    // Slot 1 is the second card from the bottom, with two more above it.
    TKarta& under = *table.pile(3).Slot(1);
    const QPoint before = under.pos();
    table.Press(before + QPoint(8, 60));
    // This is the middle of the empty pile 15, which would accept any card. Had the press picked
    // something up, the card would show there and pile 3 would have fewer than four.
    table.MoveTo(QPoint(889, 457));
    table.Release(QPoint(889, 457));
    QCOMPARE(under.pos(), before);
    QCOMPARE(table.pile(3).Count(), 4);
    QCOMPARE(table.pile(15).Count(), 0);
}

void PlayTest::cardDraggedPastTheEdgeFollowsAndComesBack() {
    TestTable table;
    table.DealInOrder();
    TKarta& top = *table.pile(5).TopCard();
    const QPoint home = top.pos();
    const QPoint grip = TestTable::GripOf(top);
    table.Press(grip);
    table.MoveTo(grip + QPoint(300, 0));
    table.MoveTo(grip + QPoint(600, 0));
    QCOMPARE(top.pos(), home + QPoint(600, 0)); // not held inside the client area
    QVERIFY(top.Left() + top.Width() > table.form->width());
    // So far to the right there is no pile under the card's centre, so the release sends it back
    // and records nothing.
    table.Release(grip + QPoint(600, 0));
    QCOMPARE(top.pos(), home);
    QCOMPARE(table.game().MoveCount(), 0);
}

// A full pile is not a set unless all four ranks agree. Here it holds the two, three and seven of
// diamonds with the seven of clubs on top, so it keeps its white brush and its top card stays
// movable.
void PlayTest::mixedPileStaysOrdinary() {
    TestTable table;
    table.DealOrder(RulesDeal());
    table.DragTop(2, 14);
    table.DragTop(1, 2); // the seven of clubs onto the seven of diamonds
    const TStolik& pile = table.pile(2);
    QCOMPARE(pile.Count(), 4);
    QCOMPARE(table.game().CompletedSets(), 0);
    QCOMPARE(pile.BrushColor(), toolkit::clWhite);
    for (int k = 0; k < 3; ++k)
        QVERIFY(!pile.Slot(k)->Movable());
    QVERIFY(pile.Slot(3)->Movable());
    // Nothing more fits until its top card leaves.
    table.DragTop(4, 2);
    QCOMPARE(table.pile(4).Count(), 4);
    QCOMPARE(pile.Count(), 4);
}

void PlayTest::fourOfARankCompleteAndLock() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    // The sets are dealt whole, yet a set counts when a move completes it. Taking the top card to
    // the empty pile 14 and bringing it back makes that move.
    table.DragTop(3, 14);
    table.DragTop(14, 3);
    const TStolik& pile = table.pile(3);
    QCOMPARE(table.game().CompletedSets(), 1);
    QCOMPARE(pile.BrushColor(), toolkit::clBlue);
    QCOMPARE(pile.PenColor(), toolkit::clWhite);
    QCOMPARE(pile.Style(), toolkit::BrushStyle::DiagCross);
    for (int k = 0; k < 4; ++k)
        QVERIFY(!pile.Slot(k)->Movable());
    // The pile lies in front of its cards: a press there reaches the pile, not a card.
    const QObjectList& order = table.form->Client()->StackingOrder();
    // A higher index in the stacking order means nearer the front. The cast is there because
    // indexOf takes a pointer to a non-const object; the pile is not changed.
    QVERIFY(order.indexOf(const_cast<TStolik*>(&pile)) > order.indexOf(pile.Slot(3)));
    TKarta& top = *pile.Slot(3);
    const QPoint before = top.pos();
    table.Press(TestTable::GripOf(top));
    table.MoveTo(QPoint(889, 457));
    table.Release(QPoint(889, 457));
    QCOMPARE(top.pos(), before);
    // Blue hatch over the cards: blue lines on the card faces.
    const QImage look = table.form->Client()->grab(pile.geometry()).toImage();
    bool blueSeen = false;
    for (int x = 20; x < 170 && !blueSeen; ++x)
        blueSeen = look.pixelColor(x, 70) == QColor(Qt::blue);
    QVERIFY(blueSeen);
}

void PlayTest::wholeGameWonByDragging() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    // Every set takes two moves, out to pile 14 and back, so thirteen sets make 26. Input must
    // still be on at the start of each round; the thirteenth set turns it off.
    for (int p = 1; p <= 13; ++p) {
        QVERIFY(table.game().InputEnabled());
        table.DragTop(p, 14);
        table.DragTop(14, p);
        QCOMPARE(table.game().CompletedSets(), p);
    }
    Game& game = table.game();
    QCOMPARE(game.MoveCount(), 26);
    QVERIFY(!game.InputEnabled());
    QVERIFY(table.form->Timer.Enabled());
    QVERIFY(!table.form->Button3->isEnabled());
    // The celebration stands at its first card and frame, since its timer has been started but has
    // not yet fired.
    QCOMPARE(game.celebration().CelebCard, 1);
    QCOMPARE(game.celebration().CelebFrame, 0);
    const QObjectList& order = table.form->Client()->StackingOrder();
    for (int p = 1; p <= 15; ++p) {
        QCOMPARE(table.pile(p).BrushColor(), 0xAAAAAA);
        // The first fifteen places in the stacking order are the piles', so even the completed
        // ones, which lay in front of their cards, are behind every card again.
        QVERIFY(order.indexOf(&table.pile(p)) < 15);
    }
    QVERIFY(!table.pile(13).Slot(3)->Movable());
    // Fired by hand, so that the test need not wait for the real interval.
    table.form->Timer.Fire();
    QCOMPARE(table.form->Label1->text(), WinText);
}

// A release means a drop only while a card is held. The stray one is tried twice, as an event sent
// to the card and as a direct call of the form's handler, and neither may add to the one move
// made.
void PlayTest::releaseWithoutDragChangesNothing() {
    TestTable table;
    table.DealInOrder();
    table.DragTop(1, 14);
    TKarta& moved = *table.pile(14).TopCard();
    // A release that reaches the card with no press before it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&moved, &release);
    table.form->KartaMouseUp(&moved, toolkit::MouseButton::Left, 0, 10, 10);
    QCOMPARE(table.game().MoveCount(), 1);
    QCOMPARE(table.pile(14).Count(), 1);
    QCOMPARE(moved.pos(), table.pile(14).FanPoint(0));
}

void PlayTest::lostCaptureDropsTheCard() {
    TestTable table;
    table.DealInOrder();
    TKarta& top = *table.pile(1).TopCard();
    const QPoint pointer = table.HoldOver(top, 15);
    // Qt sends this event to a window when a modal dialog blocks it. The held card must go down at
    // once, where it is, and count as a move.
    QEvent blocked(QEvent::WindowBlocked);
    QApplication::sendEvent(table.form.get(), &blocked);
    QCOMPARE(table.pile(15).TopCard(), &top);
    QCOMPARE(table.game().MoveCount(), 1);
    // The real release comes later and finds nothing to drop.
    table.Release(pointer);
    QCOMPARE(table.game().MoveCount(), 1);
    QCOMPARE(table.pile(15).Count(), 1);
}

void PlayTest::enterOnHelpDropsTheCardFirst() {
    TestTable table;
    table.DealInOrder();
    TKarta& top = *table.pile(2).TopCard();
    const QPoint pointer = table.HoldOver(top, 14);
    // It starts at -1, a count no pile can have, so a callback that never ran cannot pass for an
    // empty pile.
    auto seen = std::make_shared<int>(-1);
    // Queued before the key press, because the result is compared as soon as keyClick returns. It
    // reads the pile while the box is open and then closes the box.
    QTimer::singleShot(0, [&table, seen] {
        *seen = table.pile(14).Count();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    table.form->Button1->setFocus();
    QTest::keyClick(table.form->Button1, Qt::Key_Return);
    QCOMPARE(*seen, 1); // the card was down before the box showed
    QCOMPARE(table.pile(14).TopCard(), &top);
    table.Release(pointer);
    QCOMPARE(table.game().MoveCount(), 1);
}

QTEST_MAIN(PlayTest)
#include "test_play.moc"
