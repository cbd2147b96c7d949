// The win celebration: the arc the cards are thrown along and the flickering piles.
#include "TestTable.h"
#include "celebration/Arc.h"
#include "celebration/Celebration.h"
#include "play/Placing.h"
#include "table/StatusText.h"

#include <QTest>

// Drives the celebration tick by tick and checks what a player would see. Most tests fire the
// form's timer by hand, so the card, frame and colour after a given tick are exact; the last one
// lets the timer run and waits. A tick advances the flight kept in `CelebCard` and `CelebFrame`,
// and can also recolour a pile. Tests reach this state by setting those fields directly, by
// winning through the controller, or by pressing the hidden button.
class CelebrationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a `_data` slot first, then runs the slot of the same name once per row.
    void arcFromPileOneHome_data();
    void arcFromPileOneHome();
    void timerThrowsTheCardFrameByFrame();
    void cardAtHomeStaysButComesToTheFront();
    void flickerKeepsChannelsInRange_data();
    void flickerKeepsChannelsInRange();
    void afterARoundEveryCardIsHome();
    void hiddenButtonStartsTheCelebrationOnly();
    void stopsWhileTheWindowCannotBeSeen_data();
    void stopsWhileTheWindowCannotBeSeen();
};

void CelebrationTest::arcFromPileOneHome_data() {
    QTest::addColumn<int>("frame");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("1") << 1 << QPoint(25, 34);
    QTest::newRow("2") << 2 << QPoint(25, 24);
    // x runs evenly from 25 to 15: -10 * 16 / 64 = -2.5. Halves go to the even neighbour, so -2
    // gives 23 here, and at frame 48 -7.5 becomes -8 and gives 17.
    QTest::newRow("16: -2.5 rounds to -2") << 16 << QPoint(23, -55);
    QTest::newRow("18: highest") << 18 << QPoint(22, -56);
    QTest::newRow("19: highest") << 19 << QPoint(22, -56);
    QTest::newRow("32") << 32 << QPoint(20, -3);
    QTest::newRow("48: -7.5 rounds to -8") << 48 << QPoint(17, 198);
    QTest::newRow("63") << 63 << QPoint(15, 525);
    QTest::newRow("64: home") << 64 << QPoint(15, 551);
}

void CelebrationTest::arcFromPileOneHome() {
    QFETCH(int, frame);
    QFETCH(QPoint, point);
    // The arguments are the offset from start to home: 15 - 25 = -10 across and 551 - 45 = 506
    // down.
    QCOMPARE(celebration::FlightFrames(-10, 506), 64);
    QCOMPARE(celebration::ArcPoint({25, 45}, {15, 551}, frame, 64), point);
}

void CelebrationTest::timerThrowsTheCardFrameByFrame() {
    TestTable table;
    TKarta& card = table.deck(1);
    card.SetPosition({25, 45});
    // Frame 0 means the flight has not begun: the next tick only works out its length. With 64
    // frames drawn and a closing tick, this flight takes 66 ticks.
    table.game().celebration().CelebCard = 1;
    table.game().celebration().CelebFrame = 0;
    table.form->Timer.SetEnabled(true);
    table.form->Timer.Fire(); // start of the flight: the card does not move
    QCOMPARE(card.pos(), QPoint(25, 45));
    QCOMPARE(table.game().celebration().FlightLength, 64);
    QCOMPARE(table.form->Label1->text(), WinText);
    table.form->Timer.Fire();
    QCOMPARE(card.pos(), QPoint(25, 34));
    for (int frame = 2; frame <= 64; ++frame)
        table.form->Timer.Fire();
    QCOMPARE(card.pos(), QPoint(15, 551));
    table.form->Timer.Fire(); // closing tick: the next card's turn
    QCOMPARE(table.game().celebration().CelebCard, 2);
    QCOMPARE(table.game().celebration().CelebFrame, 0);
}

void CelebrationTest::cardAtHomeStaysButComesToTheFront() {
    TestTable table;
    // A card already at home has no arc to fly: three ticks see it through, and the first one
    // already brings it to the front.
    table.game().celebration().CelebCard = 52;
    table.form->Timer.SetEnabled(true);
    table.form->Timer.Fire();
    const QObjectList& order = table.form->Client()->StackingOrder();
    QCOMPARE(order.last(), &table.deck(52));
    table.form->Timer.Fire();
    table.form->Timer.Fire();
    QCOMPARE(table.deck(52).pos(), HomePoint(52));
    QCOMPARE(table.game().celebration().CelebCard, 1); // 52 is followed by 1
}

void CelebrationTest::flickerKeepsChannelsInRange_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<QList<int>>("draws"); // red, green, blue draws 0..60
    QTest::addColumn<int>("expected");
    // Red is the lowest byte, and a draw d shifts its channel by d - 30. Here red is 0xFA = 250
    // and 60 - 30 = 30 would make 280, so red keeps its value.
    QTest::newRow("250 + 30 stays") << 0x0A80FA << QList<int>{60, 30, 30} << 0x0A80FA;
    QTest::newRow("250 + 5 moves") << 0x0A80FA << QList<int>{35, 30, 30} << 0x0A80FF;
    // Channels are judged separately: red 10 - 30 is below 0 and stays, while green goes 128 - 30
    // = 98 (0x62) and blue 128 + 30 = 158 (0x9E).
    QTest::newRow("10 - 30 stays, others drift") << 0x80800A << QList<int>{0, 0, 60} << 0x9E620A;
}

void CelebrationTest::flickerKeepsChannelsInRange() {
    QFETCH(int, colour);
    QFETCH(QList<int>, draws);
    QFETCH(int, expected);
    TestTable table;
    table.pile(7).SetBrushColor(colour);
    table.game().celebration().CelebCard = 1;
    table.form->Timer.SetEnabled(true);
    // The first draw picks the pile counting from 0, so 6 means pile 7; the other three shift its
    // red, green and blue.
    table.services.script = {6, draws[0], draws[1], draws[2]};
    table.form->Timer.Fire();
    QCOMPARE(table.pile(7).BrushColor(), expected);
    QCOMPARE(table.pile(7).Style(), toolkit::BrushStyle::Solid);
    QCOMPARE(table.pile(7).PenColor(), toolkit::clWhite);
}

void CelebrationTest::afterARoundEveryCardIsHome() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    // Each set goes to pile 14 and back, leaving 14 free for the next; after the thirteenth the
    // game is won.
    for (int p = 1; p <= 13; ++p) {
        table.game().controller().Move(p, 14);
        table.game().controller().Move(14, p);
    }
    QVERIFY(table.form->Timer.Enabled());
    // A fixed seed keeps the flicker's draws, and so the drift counted below, the same on every
    // run.
    table.services.Reseed(3);
    // One round: every card from Deck[1] to Deck[52] thrown, then Deck[1]'s turn again.
    do
        table.form->Timer.Fire();
    // Checked after a tick, because the round starts in the very state that ends it.
    while (
        !(table.game().celebration().CelebCard == 1 && table.game().celebration().CelebFrame == 0));
    for (int i = 1; i <= 52; ++i)
        QCOMPARE(table.deck(i).pos(), HomePoint(i));
    // The flicker changes only the brush: the piles keep their white outline, stay behind
    // every card, and some have drifted away from the grey of the win.
    const QObjectList& order = table.form->Client()->StackingOrder();
    int drifted = 0;
    for (int p = 1; p <= 15; ++p) {
        const TStolik& pile = table.pile(p);
        QCOMPARE(pile.PenColor(), toolkit::clWhite);
        for (int i = 1; i <= 52; ++i)
            QVERIFY(order.indexOf(const_cast<TStolik*>(&pile)) < order.indexOf(&table.deck(i)));
        drifted += pile.BrushColor() != 0xAAAAAA;
    }
    QVERIFY(drifted > 0);
}

void CelebrationTest::hiddenButtonStartsTheCelebrationOnly() {
    TestTable table;
    table.DealInOrder();
    table.form->Button2Click();
    // This grey differs from the 0xAAAAAA of a real win; below, input stays enabled and no set
    // counts as completed.
    for (int p = 1; p <= 15; ++p)
        QCOMPARE(table.pile(p).BrushColor(), 0x888888);
    QVERIFY(table.form->Timer.Enabled());
    QVERIFY(table.game().InputEnabled());
    QCOMPARE(table.game().CompletedSets(), 0);
}

void CelebrationTest::stopsWhileTheWindowCannotBeSeen_data() {
    QTest::addColumn<bool>("minimize"); // or hide
    QTest::newRow("minimized") << true;
    QTest::newRow("hidden") << false;
}

// The timer ticks by itself here. Out of sight the celebration stands still, its timer
// stopped; shown again, the same card flies on along the same arc.
void CelebrationTest::stopsWhileTheWindowCannotBeSeen() {
    QFETCH(bool, minimize);
    TestTable table;
    table.services.timersRun = true;
    table.DealOrder(SetsDealtWhole());
    for (int p = 1; p <= 13; ++p) {
        table.game().controller().Move(p, 14);
        table.game().controller().Move(14, p);
    }
    // A reference, so the waits below read the live state; `card`, `frame`, `start` and `at` are
    // copies taken once the timer has stopped.
    const CelebrationState& flight = table.game().celebration();
    QTRY_VERIFY(flight.CelebFrame > 3);

    if (minimize)
        table.form->showMinimized();
    else
        table.form->hide();
    QTRY_VERIFY(!table.form->Timer.Running());
    // `Enabled` says the celebration is wanted, `Running` whether the timer really ticks.
    QVERIFY(table.form->Timer.Enabled()); // still won: only held
    const int card = flight.CelebCard;
    const int frame = flight.CelebFrame;
    const QPoint start = flight.CelebStart;
    const QPoint at = table.deck(card).pos();
    // A tick still waiting in the event queue would be delivered here and show up as a changed
    // frame or position.
    QCoreApplication::processEvents();
    QCOMPARE(flight.CelebFrame, frame);
    QCOMPARE(table.deck(card).pos(), at);

    table.form->showNormal();
    // The flight may end before this looks again, so a change of card counts as going on too.
    QTRY_VERIFY(flight.CelebCard != card || flight.CelebFrame > frame);
    if (flight.CelebCard == card && frame > 0) { // not the same flight begun anew
        QCOMPARE(flight.CelebStart, start);
        // `CelebFrame` is the frame to draw next, so the card lies at the point of the one before.
        QCOMPARE(table.deck(card).pos(),
                 celebration::ArcPoint(start, flight.CelebTarget, flight.CelebFrame - 1,
                                       flight.FlightLength));
    } else if (flight.CelebCard != card) {
        QCOMPARE(flight.CelebCard, card % 52 + 1);
    }
}

QTEST_MAIN(CelebrationTest)
#include "test_celebration.moc"
