// Play by keyboard through the real window: the focus frame, taking, carrying and dropping
// cards with keys, refused drops, and how keys, the mouse and the toolbar share the table.
#include "Invariants.h"
#include "TestTable.h"
#include "model/LegalMoves.h"
#include "model/Rules.h"
#include "table/StatusText.h"
#include "window/FocusFrame.h"
#include "window/KeyboardPlay.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <random>

namespace {

// Pile 1 shows the seven of clubs; pile 2 the eight of diamonds over the seven of
// diamonds; pile 3 an eight of hearts; pile 4 is full with the seven of hearts on top;
// pile 5 holds the four fives.
std::array<int, 52> KeysDeal() {
    return DealWith({{1, {13, 12, 11, 7}},
                     {2, {15, 16, 20, 21}},
                     {3, {1, 2, 3, 34}},
                     {4, {27, 28, 29, 33}},
                     {5, {5, 18, 31, 44}}});
}

void Key(TestTable& table, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(table.form->windowHandle(), key, modifiers);
}

// Frames a pile the way a player would: a digit for piles 1-10, the pile above and Down
// for piles 11-15.
void FrameByKeys(TestTable& table, int pile) {
    const int digitPile = pile <= 10 ? pile : pile - 5;
    Key(table, Qt::Key(Qt::Key_0 + digitPile % 10));
    if (pile > 10)
        Key(table, Qt::Key_Down);
}

// Takes the top card of `from` and drops it on `to`, by keys alone.
void MoveByKeys(TestTable& table, int from, int to) {
    FrameByKeys(table, from);
    Key(table, Qt::Key_Space);
    FrameByKeys(table, to);
    Key(table, Qt::Key_Return);
}

// A move the rules allow on the table, as (from, to), chosen at random; (0, 0) for none.
std::pair<int, int> RandomLegalMove(const model::Table& table, std::mt19937& random) {
    const std::vector<std::pair<int, int>> moves = model::LegalMoves(table);
    return moves.empty() ? std::pair(0, 0) : moves[random() % moves.size()];
}

KeyboardPlay& Keyboard(TestTable& table) {
    return table.form->keyboard();
}

FocusFrame& Frame(TestTable& table) {
    return *table.form->Client()->findChild<FocusFrame*>();
}

QPoint Centre(const TKarta& card) {
    return card.geometry().center();
}

// The frame shows, round this pile.
void VerifyFramed(TestTable& table, int pile) {
    QVERIFY(Keyboard(table).FrameShown());
    QCOMPARE(Keyboard(table).FramedPile(), pile);
    QVERIFY(Frame(table).isVisible());
    const int t = FocusFrame::Thickness;
    QCOMPARE(Frame(table).geometry(), table.pile(pile).geometry().adjusted(-t, -t, t, t));
}

// The card is back on its pile, in its place, nothing held and nothing recorded.
void VerifyBackHome(TestTable& table, TKarta& card, int pile, int moves) {
    QCOMPARE(card.PileNo(), pile);
    QCOMPARE(table.pile(pile).TopCard(), &card);
    QCOMPARE(card.pos(), table.pile(pile).FanPoint(table.pile(pile).Count() - 1));
    QVERIFY(!table.game().model().Dragging());
    QCOMPARE(table.game().MoveCount(), moves);
}

int Luminance(QColor colour) {
    return (299 * colour.red() + 587 * colour.green() + 114 * colour.blue()) / 1000;
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void frameHiddenUntilTheFirstArrowKey();
    void arrowsStepRoundTheGrid_data();
    void arrowsStepRoundTheGrid();
    void digitsFrameTheFirstTenPiles();
    void mousePressHidesTheFrameAndPutsTheCardBack();
    void takeCarryAndDrop();
    void noCardTakenWhileAMouseButtonIsDown();
    void refusedDropsReturnTheCard_data();
    void refusedDropsReturnTheCard();
    void nothingToTakeFromEmptyOrCompletedPiles();
    void escapePutsAHeldCardBack_data();
    void escapePutsAHeldCardBack();
    void spaceAndEnterStayWithAFocusedButton_data();
    void spaceAndEnterStayWithAFocusedButton();
    void commandKeysPutAKeyHeldCardBackFirst_data();
    void commandKeysPutAKeyHeldCardBackFirst();
    void keysDoNothingWhileDealing();
    void wholeGameWonWithKeys();
    void frameShowsOnAnyTableColour_data();
    void frameShowsOnAnyTableColour();
    void randomKeysAndPressesKeepTheTableSound();
};

void KeysTest::frameHiddenUntilTheFirstArrowKey() {
    TestTable table;
    table.DealOrder(KeysDeal());
    QVERIFY(!Keyboard(table).FrameShown());
    QVERIFY(!Frame(table).isVisible());
    table.form->Rozdaj->setFocus();
    // The first arrow shows the frame where it was, on pile 1, and brings the focus to the
    // table; the next one moves it.
    Key(table, Qt::Key_Down);
    VerifyFramed(table, 1);
    QCOMPARE(table.form->focusWidget(), table.form->Client());
    Key(table, Qt::Key_Down);
    VerifyFramed(table, 6);
}

void KeysTest::arrowsStepRoundTheGrid_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right along a row") << 7 << int(Qt::Key_Right) << 8;
    QTest::newRow("right past the end of a row") << 5 << int(Qt::Key_Right) << 1;
    QTest::newRow("left along a row") << 9 << int(Qt::Key_Left) << 8;
    QTest::newRow("left past the start of a row") << 11 << int(Qt::Key_Left) << 15;
    QTest::newRow("down a column") << 3 << int(Qt::Key_Down) << 8;
    QTest::newRow("down past the bottom") << 14 << int(Qt::Key_Down) << 4;
    QTest::newRow("up a column") << 15 << int(Qt::Key_Up) << 10;
    QTest::newRow("up past the top") << 2 << int(Qt::Key_Up) << 12;
}

void KeysTest::arrowsStepRoundTheGrid() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    TestTable table;
    table.DealOrder(KeysDeal());
    FrameByKeys(table, from);
    VerifyFramed(table, from);
    Key(table, Qt::Key(key));
    VerifyFramed(table, to);
}

void KeysTest::digitsFrameTheFirstTenPiles() {
    TestTable table;
    table.DealOrder(KeysDeal());
    for (int digit : {7, 1, 9, 0, 5}) {
        Key(table, Qt::Key(Qt::Key_0 + digit));
        VerifyFramed(table, digit == 0 ? 10 : digit);
    }
}

void KeysTest::mousePressHidesTheFrameAndPutsTheCardBack() {
    TestTable table;
    table.DealOrder(KeysDeal());
    TKarta& eight = table.card(21);
    MoveByKeys(table, 2, 14);
    QCOMPARE(eight.PileNo(), 14);
    // Taken again and carried over pile 15, where it could go, when the mouse is pressed.
    Key(table, Qt::Key_Space);
    Key(table, Qt::Key_Right);
    QVERIFY(table.game().model().Dragging());
    table.Press(QPoint(203, 113)); // between two piles
    table.Release(QPoint(203, 113));
    QVERIFY(!Keyboard(table).FrameShown());
    QVERIFY(!Frame(table).isVisible());
    VerifyBackHome(table, eight, 14, 1);
    // The frame comes back where it was; Space does nothing while it is hidden.
    table.Press(QPoint(203, 113));
    table.Release(QPoint(203, 113));
    Key(table, Qt::Key_Space);
    QVERIFY(!table.game().model().Dragging());
    Key(table, Qt::Key_Up);
    VerifyFramed(table, 15);
}

void KeysTest::takeCarryAndDrop() {
    TestTable table;
    table.DealOrder(KeysDeal());
    TKarta& eight = table.card(21);
    const QPoint resting = eight.pos();
    Key(table, Qt::Key_2);
    Key(table, Qt::Key_Space);
    // Lifted off its place, above the rest, still over its own pile.
    QCOMPARE(table.game().DragCard(), &eight);
    QVERIFY(eight.Top() < resting.y());
    QCOMPARE(table.form->Client()->ControlAt(Centre(eight)), &eight);
    QVERIFY(table.pile(2).geometry().contains(Centre(eight)));
    // It follows the frame: over pile 3, then pile 13, then the empty pile 14.
    for (int pile : {3, 13, 14}) {
        FrameByKeys(table, pile);
        QVERIFY(table.pile(pile).geometry().contains(Centre(eight)));
    }
    Key(table, Qt::Key_Enter);
    QCOMPARE(eight.PileNo(), 14);
    QCOMPARE(eight.pos(), table.pile(14).FanPoint(0));
    QVERIFY(!table.game().model().Dragging());
    QCOMPARE(table.game().MoveCount(), 1);
    QCOMPARE(table.form->Label1->text(), MoveText(1, 8, 2, 14));
    // The seven of diamonds is on top of pile 2 now: the seven of clubs goes onto it.
    MoveByKeys(table, 1, 2);
    QCOMPARE(table.pile(2).TopCard(), &table.card(7));
    QCOMPARE(table.form->Label1->text(), MoveText(2, 7, 1, 2));
    VerifyFramed(table, 2);
}

void KeysTest::noCardTakenWhileAMouseButtonIsDown() {
    TestTable table;
    table.DealOrder(KeysDeal());
    table.Press(QPoint(203, 113));
    Key(table, Qt::Key_1);
    Key(table, Qt::Key_Space);
    QVERIFY(!table.game().model().Dragging());
    table.Release(QPoint(203, 113));
    Key(table, Qt::Key_Space);
    QCOMPARE(table.game().DragCard(), &table.card(7));
}

void KeysTest::refusedDropsReturnTheCard_data() {
    QTest::addColumn<int>("target");
    QTest::newRow("onto another rank") << 3;
    QTest::newRow("onto a full pile of its rank") << 4;
    QTest::newRow("onto a completed set") << 5;
    QTest::newRow("back onto its own pile") << 1;
}

void KeysTest::refusedDropsReturnTheCard() {
    QFETCH(int, target);
    TestTable table;
    table.DealOrder(KeysDeal());
    // The top five taken and dropped on its own pile completes the set, as the mouse does.
    Key(table, Qt::Key_5);
    Key(table, Qt::Key_Space);
    Key(table, Qt::Key_Space);
    QCOMPARE(table.game().CompletedSets(), 1);
    const QString label = table.form->Label1->text();
    TKarta& seven = table.card(7);

    MoveByKeys(table, 1, target);

    VerifyBackHome(table, seven, 1, 0);
    QVERIFY(seven.Movable());
    QCOMPARE(table.form->Label1->text(), label);
    VerifyFramed(table, target);
}

void KeysTest::nothingToTakeFromEmptyOrCompletedPiles() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    MoveByKeys(table, 3, 3); // completes the threes
    QCOMPARE(table.game().CompletedSets(), 1);
    for (int pile : {14, 3}) {
        FrameByKeys(table, pile);
        Key(table, Qt::Key_Space);
        QVERIFY(!table.game().model().Dragging());
    }
    QCOMPARE(table.pile(3).Count(), 4);
}

void KeysTest::escapePutsAHeldCardBack_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("held by keys") << false;
    QTest::newRow("held by the mouse") << true;
}

void KeysTest::escapePutsAHeldCardBack() {
    QFETCH(bool, byMouse);
    TestTable table;
    table.DealOrder(KeysDeal());
    TKarta& seven = table.card(7);
    QPoint pointer;
    if (byMouse) {
        pointer = table.HoldOver(seven, 15);
    } else {
        Key(table, Qt::Key_1);
        Key(table, Qt::Key_Space);
        FrameByKeys(table, 15);
    }
    QVERIFY(table.game().model().Dragging());
    Key(table, Qt::Key_Escape);
    VerifyBackHome(table, seven, 1, 0);
    if (byMouse) { // the release that follows finds nothing to drop
        table.Release(pointer);
        VerifyBackHome(table, seven, 1, 0);
    }
}

void KeysTest::spaceAndEnterStayWithAFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void KeysTest::spaceAndEnterStayWithAFocusedButton() {
    QFETCH(int, key);
    TestTable table;
    table.DealOrder(KeysDeal());
    table.DragTop(2, 14);
    table.DragTop(1, 2);
    table.form->Button3->setFocus(Qt::TabFocusReason);
    Key(table, Qt::Key(key)); // "Cofnij"
    QCOMPARE(table.game().MoveCount(), 1);
    // Once an arrow has brought the focus to the table, the same key takes a card.
    Key(table, Qt::Key_Right); // shows the frame on pile 1
    Key(table, Qt::Key_Right);
    Key(table, Qt::Key(key));
    QCOMPARE(table.game().DragCard(), &table.card(20));
    QCOMPARE(table.game().MoveCount(), 1);
    // Tab takes the focus to a button: the frame goes and the card with it.
    Key(table, Qt::Key_Tab);
    QVERIFY(table.form->focusWidget() != table.form->Client());
    QVERIFY(!Keyboard(table).FrameShown());
    VerifyBackHome(table, table.card(20), 2, 1);
}

void KeysTest::commandKeysPutAKeyHeldCardBackFirst_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("movesAfter");
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 0;
    QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << 1;
    QTest::newRow("H") << int(Qt::Key_H) << int(Qt::NoModifier) << 1;
}

// A command never drops the card the keyboard carries where it hovers: the card is back
// on its pile before the command acts ("Cofnij" then takes back the move before).
void KeysTest::commandKeysPutAKeyHeldCardBackFirst() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, movesAfter);
    TestTable table;
    table.DealOrder(KeysDeal());
    MoveByKeys(table, 2, 14);
    TKarta& seven = table.card(20);
    Key(table, Qt::Key_2);
    Key(table, Qt::Key_Space);
    FrameByKeys(table, 15); // where it could go
    int heldWhileBoxOpen = -1;
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            heldWhileBoxOpen = table.game().model().Dragging() + table.pile(15).Count();
            box->accept();
        }
    });
    closer.start(0);

    Key(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (key == Qt::Key_F1)
        QCOMPARE(heldWhileBoxOpen, 0);
    QVERIFY(!table.game().model().Dragging());
    QCOMPARE(table.game().MoveCount(), movesAfter);
    QCOMPARE(seven.PileNo(), 2);
    QCOMPARE(seven.pos(), table.pile(2).FanPoint(2));
    QCOMPARE(table.pile(15).Count(), 0);
    QCOMPARE(table.pile(14).Count(), movesAfter);
}

void KeysTest::keysDoNothingWhileDealing() {
    TestTable table;
    table.ScriptShuffleTo(KeysDeal());
    table.form->RozdajClick();
    for (int step = 0; step < 100; ++step)
        table.form->Trozd.Fire();
    Key(table, Qt::Key_1);
    Key(table, Qt::Key_Space);
    QVERIFY(!table.game().model().Dragging());
    table.FinishDeal();
    QCOMPARE(table.pile(1).Count(), 4);
    Key(table, Qt::Key_Space);
    QCOMPARE(table.game().DragCard(), &table.card(7));
}

void KeysTest::wholeGameWonWithKeys() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    for (int p = 1; p <= 13; ++p) {
        MoveByKeys(table, p, 14);
        MoveByKeys(table, 14, p);
        QCOMPARE(table.game().CompletedSets(), p);
    }
    QCOMPARE(table.game().MoveCount(), 26);
    QVERIFY(!table.game().InputEnabled());
    QVERIFY(table.form->Timer.Enabled());
    table.form->Timer.Fire();
    QCOMPARE(table.form->Label1->text(), WinText);
}

void KeysTest::frameShowsOnAnyTableColour_data() {
    QTest::addColumn<QColor>("colour");
    QTest::newRow("the table's green") << QColor(192, 220, 192);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("middle grey") << QColor(128, 128, 128);
    QTest::newRow("yellow") << QColor(255, 220, 0);
    QTest::newRow("dark blue") << QColor(0, 0, 128);
}

// Some line of the frame stands out from the table, however dark or light it is.
void KeysTest::frameShowsOnAnyTableColour() {
    QFETCH(QColor, colour);
    TestTable table;
    table.form->SetColor(toolkit::FromQColor(colour));
    FrameByKeys(table, 14);
    const QImage band = table.form->Client()->grab(Frame(table).geometry()).toImage();
    int strongest = 0;
    for (int i = 0; i < FocusFrame::Thickness; ++i)
        strongest = std::max(strongest, std::abs(Luminance(band.pixelColor(band.width() / 2, i)) -
                                                 Luminance(colour)));
    QVERIFY2(strongest >= 100, qPrintable(QString::number(strongest)));
}

// Keys, presses and commands in any order: after every step the table is sound, and a
// card is held only by a pressed mouse button or, hovering over the framed pile, by keys.
void KeysTest::randomKeysAndPressesKeepTheTableSound() {
    const unsigned seed = 7;
    std::mt19937 random(seed);
    const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 14> keys{{
        {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Enter, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_3, Qt::NoModifier},
        {Qt::Key_0, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Tab, Qt::NoModifier},
    }};
    TestTable table;
    table.DealInOrder();
    // Tab may bring the focus to "Pomoc" or "Kolor tła", whose boxes wait for a reply.
    QTimer closer;
    closer.callOnTimeout([] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(10);
    bool pressed = false;
    for (long long step = 1; step <= 3000; ++step) {
        const int what = static_cast<int>(random() % 40);
        QString kind;
        // Anywhere below the toolbar, whose buttons would open boxes that wait for a reply.
        const QPoint point(static_cast<int>(random() % 995), 30 + static_cast<int>(random() % 682));
        if (what < 24) {
            const auto& [key, modifiers] = keys[random() % keys.size()];
            kind = QKeySequence(key | modifiers).toString();
            Key(table, key, modifiers);
        } else if (what < 30) {
            kind = pressed ? QStringLiteral("release") : QStringLiteral("press");
            if (pressed)
                table.Release(point);
            else
                table.Press(point);
            pressed = !pressed;
        } else if (what < 32) {
            kind = QStringLiteral("mouse move");
            table.MoveTo(point);
        } else if (what < 39) {
            const auto [from, to] = RandomLegalMove(table.model(), random);
            kind = QStringLiteral("%1-%2 by keys").arg(from).arg(to);
            if (from != 0)
                MoveByKeys(table, from, to);
        } else {
            kind = QStringLiteral("deal");
            table.form->RozdajClick();
            table.FinishDeal();
        }
        const StepContext context{seed, step, kind};
        const QStringList problems = InvariantChecker().Check(*table.form, context);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        if (table.game().model().Dragging() && !pressed) {
            const KeyboardPlay& keyboard = Keyboard(table);
            QVERIFY2(keyboard.FrameShown(), qPrintable(context.Fault("held, frame hidden")));
            QVERIFY2(table.pile(keyboard.FramedPile())
                         .geometry()
                         .contains(Centre(*table.game().DragCard())),
                     qPrintable(context.Fault("held off the framed pile")));
        }
    }
}

QTEST_MAIN(KeysTest)
#include "test_keys.moc"
