// Shuffling and the animated deal.
#include "TestTable.h"
#include "dealing/Deal.h"
#include "table/StatusText.h"

#include <QTest>

// Runs the shuffle and the animated deal of the table form step by step. A test clicks `Rozdaj`,
// fires the `Trozd` timer by hand as often as it needs and then reads positions, piles and labels,
// so a result depends on the count of ticks and not on the clock. Random draws and sleeps go
// through the table's fake services, which record them or play back a script. The tests share
// nothing: each builds its own `TestTable`.
class DealTest : public QObject {
    Q_OBJECT

private slots:
    void shuffleDrawsAndLinesUp();
    void shuffleExchangesAsDrawn();
    void dealInCardNumberOrder();
    void firstGlideStepTruncatesTowardZero();
    void eachCardTakesTwelveTicks();
    void mouseAndUndoDoNothingDuringTheDeal();
    void rozdajDuringTheDealStartsAgain();
    void rozdajEndsTheCelebration();
};

void DealTest::shuffleDrawsAndLinesUp() {
    TestTable table;
    table.services.Reseed(7);
    table.form->Shuffle();
    // One fresh seed and 52 draws, from 52 values down to one.
    QCOMPARE(table.services.randomizeCalls, 1);
    QCOMPARE(int(table.services.draws.size()), 52);
    for (int i = 1; i <= 52; ++i)
        QCOMPARE(table.services.draws[i - 1], 53 - i);
    // The 20 ms pause per card is added up by the fake services: 52 * 20 = 1040.
    QCOMPARE(table.services.sleptMs, 52 * 20);
    // A set drops duplicates, so 52 distinct numbers show that the exchanges neither lost nor
    // doubled a card.
    QSet<int> seen;
    for (int i = 1; i <= 52; ++i) {
        QCOMPARE(table.deck(i).pos(), HomePoint(i));
        QVERIFY(!table.deck(i).Movable());
        seen.insert(table.deck(i).Number());
    }
    QCOMPARE(seen.size(), 52);
    QVERIFY(!table.game().DragCard()); // the shuffle holds no card
}

void DealTest::shuffleExchangesAsDrawn() {
    TestTable table;
    // i = 1 draws 51: Deck[1] and Deck[52] change places; i = 2 draws 1: Deck[2] and
    // Deck[3]; every later draw is 0 and leaves the card where it is.
    table.services.script = {51, 1};
    // Fifty zeros after the two scripted values make up the 52 draws that a shuffle takes.
    table.services.script.insert(table.services.script.end(), 50, 0);
    table.form->Shuffle();
    QList<int> order;
    for (int i = 1; i <= 52; ++i)
        order << table.deck(i).Number();
    // A draw is an offset from i: 1 + 51 = 52 brings card 52 to the front, 2 + 1 = 3 turns 2, 3
    // into 3, 2. Card 1 ends in place 52, so it is added after 4 .. 51.
    QList<int> expected{52, 3, 2};
    for (int number = 4; number <= 51; ++number)
        expected << number;
    expected << 1;
    QCOMPARE(order, expected);
}

void DealTest::dealInCardNumberOrder() {
    TestTable table;
    table.DealInOrder();
    Game& game = table.game();
    const auto pictureOf = [&](int p, int k) { return game.Piles()[p]->Slot(k)->Number(); };
    // With the deck in number order, pile p slot k holds card 52 - 4 * (p - 1) - k: pile 1 gets 52
    // .. 49 and pile 13 gets 52 - 48 = 4 down to 1.
    QCOMPARE(pictureOf(1, 0), 52); // "p13"
    QCOMPARE(pictureOf(1, 3), 49); // "p10"
    QVERIFY(game.Piles()[1]->Slot(3)->Movable());
    QCOMPARE(pictureOf(13, 0), 4); // "t04"
    QCOMPARE(pictureOf(13, 3), 1); // ace of clubs on top
    QVERIFY(game.Piles()[13]->Slot(3)->Movable());
    for (int p = 1; p <= 13; ++p) {
        QCOMPARE(game.Piles()[p]->Count(), 4);
        for (int k = 0; k < 4; ++k) {
            TKarta& card = *game.Piles()[p]->Slot(k);
            QCOMPARE(card.PileNo(), p);
            QCOMPARE(card.pos(), game.Piles()[p]->FanPoint(k));
            // Slot 3 is the top of a dealt pile; the three cards below it must stay locked.
            QCOMPARE(card.Movable(), k == 3);
        }
    }
    QCOMPARE(game.Piles()[14]->Count(), 0);
    QCOMPARE(game.Piles()[15]->Count(), 0);
    QVERIFY(game.InputEnabled());
    QVERIFY(!table.form->Trozd.Enabled());
    QCOMPARE(table.form->Label1->text(), DealText);
}

// Card 52 glides by (-857, -506) in tenths. Integer division drops the fraction, so 882 - 85 = 797
// and 551 - 50 = 501; rounding down would give 796 and 500.
void DealTest::firstGlideStepTruncatesTowardZero() {
    TestTable table;
    table.ScriptShuffleTo(CardNumberOrder());
    table.form->RozdajClick();
    QCOMPARE(table.deck(52).pos(), QPoint(882, 551));
    table.form->Trozd.Fire(); // set-up
    QCOMPARE(table.deck(52).pos(), QPoint(882, 551));
    table.form->Trozd.Fire(); // first glide step: -857 / 10 = -85, -506 / 10 = -50
    QCOMPARE(table.deck(52).pos(), QPoint(797, 501));
}

void DealTest::eachCardTakesTwelveTicks() {
    TestTable table;
    table.ScriptShuffleTo(SetsDealtWhole());
    table.form->RozdajClick();
    int ticks = 0;
    // The loop ends when the deal switches its own timer off, so the count covers the whole deal:
    // 52 * 12 = 624.
    while (table.form->Trozd.Enabled()) {
        table.form->Trozd.Fire();
        ++ticks;
        if (ticks == 12) {
            // DealIndex counts down from 52, and the card in deck place 52 is the first to land.
            QCOMPARE(table.game().model().DealIndex, 51);
            QCOMPARE(table.pile(1).Slot(0), &table.deck(52));
            QCOMPARE(table.pile(1).Count(), 4); // reads full from its first landing on
        }
    }
    QCOMPARE(ticks, 624);
    QCOMPARE(table.game().CompletedSets(), 0); // dealt sets are not counted
}

void DealTest::mouseAndUndoDoNothingDuringTheDeal() {
    TestTable table;
    table.DealInOrder();
    // One move is made first, so the count of 0 further down shows that the new deal dropped it.
    table.DragTop(13, 14);
    QCOMPARE(table.game().MoveCount(), 1);
    table.form->RozdajClick();
    // 100 ticks land eight cards (96 ticks) and leave the ninth under way, so the card gripped
    // below has long been at rest.
    for (int i = 0; i < 100; ++i)
        table.form->Trozd.Fire();
    const QPoint before = table.pile(1).Slot(0)->pos();
    table.Press(TestTable::GripOf(*table.pile(1).Slot(0)));
    table.MoveTo(QPoint(500, 300));
    table.Release(QPoint(500, 300));
    QCOMPARE(table.pile(1).Slot(0)->pos(), before);
    table.form->Button3->click();
    QCOMPARE(table.game().MoveCount(), 0);
    QCOMPARE(table.form->Label1->text(), DealText);
    table.FinishDeal();
    QVERIFY(table.game().InputEnabled());
}

void DealTest::rozdajDuringTheDealStartsAgain() {
    TestTable table;
    table.form->RozdajClick();
    // 300 / 12 = 25 cards have landed when the second click has to gather them again.
    for (int i = 0; i < 300; ++i)
        table.form->Trozd.Fire();
    table.form->RozdajClick();
    QCOMPARE(table.game().model().DealIndex, 52);
    for (int i = 1; i <= 52; ++i)
        QCOMPARE(table.deck(i).pos(), HomePoint(i));
    table.FinishDeal();
    for (int p = 1; p <= 13; ++p)
        for (int k = 0; k < 4; ++k)
            QCOMPARE(table.pile(p).Slot(k), &table.deck(52 - 4 * (p - 1) - k));
}

void DealTest::rozdajEndsTheCelebration() {
    TestTable table;
    table.form->Button2Click(); // greys the piles and runs the celebration
    for (int i = 0; i < 200; ++i)
        table.form->Timer.Fire();
    QCOMPARE(table.form->Label1->text(), WinText);
    // Taken after the 200 celebration ticks, as the celebration repaints the piles.
    const toolkit::TColor pileOneColour = table.pile(1).BrushColor();
    table.form->RozdajClick();
    QVERIFY(!table.form->Timer.Enabled());
    QCOMPARE(table.form->Label1->text(), DealText);
    for (int p : {14, 15}) {
        QCOMPARE(table.pile(p).BrushColor(), toolkit::clWhite);
        QCOMPARE(table.pile(p).Style(), toolkit::BrushStyle::DiagCross);
    }
    // Pile 1 keeps its celebration colour until its first card lands.
    QCOMPARE(table.pile(1).BrushColor(), pileOneColour);
    // Twelve ticks bring the first card down on pile 1, and its landing turns the pile white.
    for (int i = 0; i < 12; ++i)
        table.form->Trozd.Fire();
    QCOMPARE(table.pile(1).BrushColor(), toolkit::clWhite);
}

QTEST_MAIN(DealTest)
#include "test_deal.moc"
