// The solver's help at the table: the verdict in the toolbar, the hint, the way back and
// the demo, worked through the real window and keys.
#include "TestTable.h"
#include "dealing/DealDraws.h"
#include "model/LegalMoves.h"
#include "model/Play.h"
#include "model/Rules.h"
#include "solver/Solver.h"
#include "window/Assistant.h"
#include "window/DealChoice.h"
#include "window/FlashFrame.h"
#include "window/SolverPositions.h"

#include <QLabel>
#include <QTest>
#include <random>

namespace {

const QString WinnableText = QStringLiteral("Do wygrania");

// The stop flag stays false, so the search is not asked to give up and the answer is a full one.
bool Winnable(const model::Table& table) {
    const std::atomic<bool> never{false};
    return solver::Decide(SolverPosition(table), never) == solver::Verdict::Winnable;
}

// Plays seeded random legal moves until the table can no longer be won; returns the moves.
std::vector<std::pair<int, int>> RandomLosingLine(model::Table table, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::pair<int, int>> line;
    // Stops right after the first losing move, so the table one move earlier could still be won. A
    // table lost from the start gives an empty line. Running out of moves, or reaching 100, can
    // end the line on a winnable table, so callers check the result.
    while (Winnable(table) && line.size() < 100) {
        const std::vector<std::pair<int, int>> moves = model::LegalMoves(table);
        if (moves.empty())
            break;
        const auto [from, to] = moves[random() % moves.size()];
        // Lifts the card and lays it down on this copy only. DragCard is then cleared so that the
        // next round sees an empty hand.
        model::NaStol(table, model::ZeStolu(table, from), to);
        table.DragCard = 0;
        line.emplace_back(from, to);
    }
    return line;
}

// Plays legal moves after the table is lost, as many as it offers up to `count`.
int PlayOnWhileLost(TestTable& table, int count, unsigned seed) {
    std::mt19937 random(seed);
    int played = 0;
    for (; played < count; ++played) {
        const std::vector<std::pair<int, int>> moves = model::LegalMoves(table.model());
        if (moves.empty())
            break;
        const auto [from, to] = moves[random() % moves.size()];
        // A move with equal ends is not dragged but ends the run, so the result can fall short of
        // `count`; the caller compares the two.
        if (from == to)
            break;
        table.DragTop(from, to);
    }
    return played;
}

void DealRandom(TestTable& table, unsigned seed) {
    // Reseeding just before the click makes the deal depend on the seed alone, whatever was drawn
    // earlier. It works because the script is empty, so the shuffle falls through to the
    // generator.
    table.services.Reseed(seed);
    table.form->RozdajClick();
    table.FinishDeal();
}

int CardsOn(const solver::Position& position) {
    int cards = 0;
    for (const solver::Pile& pile : position.piles)
        cards += pile.count;
    return cards;
}

QString VerdictText(TestTable& table) {
    return table.form->VerdictLabel->text();
}

// Sent to the window, not to the assistant, so the key handling is tested as well.
void Key(TestTable& table, Qt::Key key) {
    QTest::keyClick(table.form->windowHandle(), key);
}

} // namespace

// Verdicts and hints arrive through the event loop, so the tests wait for them with the QTRY
// macros. Plain comparisons are for what must hold at once. Timers do not run by themselves here:
// the tests fire them.
class AssistTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so a choice stored by one
    // does not reach the next.
    void init() { StartWithNoStoredSettings(); }
    void verdictFollowsTheTableAndTheWayBackFindsAWinnableOne();
    void hintFlashesWithoutTouchingTheTable();
    void demoWinsTheGame();
    void clickStopsTheDemo();
    void verdictKeyHidesItForTheNextStart();
    void wayBackUndoesExactlyToTheLastWinnableTable_data();
    void wayBackUndoesExactlyToTheLastWinnableTable();
    void aNewMoveForgetsAWaitingWayBack();
    void aHeldCardCountsAsBackOnItsPile();
    void aLostDealSaysSoForEachHelpKey_data();
    void aLostDealSaysSoForEachHelpKey();
};

void AssistTest::verdictFollowsTheTableAndTheWayBackFindsAWinnableOne() {
    const unsigned seed = 7;
    TestTable table;
    std::vector<VerdictNews> news;
    // Subscribed before the deal, so the verdict on the fresh table is also recorded.
    table.form->assistant().verdict().Subscribe(
        [&news](const VerdictNews& latest) { news.push_back(latest); });
    DealRandom(table, seed);
    QVERIFY(Winnable(table.model()));
    QTRY_COMPARE(VerdictText(table), WinnableText);
    QVERIFY(!news.empty() && news.back().winnable && news.back().moveCount == 0);
    // The line is worked out on a copy of the table, then replayed with the mouse on the real one.
    const std::vector<std::pair<int, int>> line = RandomLosingLine(table.model(), seed);
    QVERIFY2(!line.empty(), qPrintable(QStringLiteral("seed %1").arg(seed)));
    for (const auto& [from, to] : line)
        table.DragTop(from, to);
    const int moves = static_cast<int>(line.size());
    // Shows that each drag was accepted and recorded as one move; otherwise the table would not be
    // the one the line led to.
    QCOMPARE(table.game().MoveCount(), moves);
    // The line ends with its first losing move, so the move named is the last one. With a line of
    // 12 moves the label says 12, and one step back leaves 11.
    QTRY_COMPARE(VerdictText(table), QStringLiteral("Bez wyjścia od ruchu %1").arg(moves));
    QCOMPARE(news.back().moveCount, moves);
    QVERIFY(!news.back().winnable);
    QCOMPARE(news.back().lostFromMove, std::optional(moves));
    Key(table, Qt::Key_Backspace);
    // Compared without waiting: the verdict is already known, so the key must undo at once.
    QCOMPARE(table.game().MoveCount(), moves - 1);
    QVERIFY(Winnable(table.model()));
    QTRY_COMPARE(VerdictText(table), WinnableText);
}

void AssistTest::hintFlashesWithoutTouchingTheTable() {
    TestTable table;
    table.DealInOrder();
    const model::Table before = table.model();
    const std::atomic<bool> never{false};
    // The test solves the same position itself to learn which move the hint should point at.
    const solver::Solution win = solver::ShortestWin(SolverPosition(before), never);
    QVERIFY(!win.moves.empty());
    Key(table, Qt::Key_H);
    QTRY_VERIFY(table.form->assistant().FlashTimer().Enabled());
    const auto frames = table.form->Client()->findChildren<FlashFrame*>();
    QCOMPARE(frames.size(), 2);
    const TKarta& card = *table.pile(win.moves.front().from).TopCard();
    // The first frame must surround the card to move, the second the pile it should go to.
    QVERIFY(frames[0]->geometry().contains(card.geometry()));
    QVERIFY(frames[1]->geometry().contains(table.pile(win.moves.front().to).geometry()));
    QVERIFY(frames[0]->isVisible() && frames[1]->isVisible());
    while (table.form->assistant().FlashTimer().Enabled())
        table.form->assistant().FlashTimer().Fire();
    QVERIFY(!frames[0]->isVisible() && !frames[1]->isVisible());
    QVERIFY(table.model() == before);
    // Slot 3 is the fourth and top card of a freshly dealt pile, so the card has not left its
    // place.
    QCOMPARE(card.pos(), table.pile(win.moves.front().from).FanPoint(3));
}

void AssistTest::demoWinsTheGame() {
    TestTable table;
    table.DealInOrder();
    Key(table, Qt::Key_D);
    Assistant& assistant = table.form->assistant();
    QTRY_VERIFY(assistant.DemoRunning());
    int steps = 0;
    // At most 200 steps, so a demo that does not finish fails the phase check below instead of
    // hanging the test.
    while (assistant.DemoRunning() && steps++ < 200)
        assistant.DemoTimer().Fire();
    QCOMPARE(table.model().phase, model::Phase::Won);
    QVERIFY(table.form->Timer.Enabled());  // the celebration
    QVERIFY(table.game().MoveCount() > 0); // recorded as if dragged
}

void AssistTest::clickStopsTheDemo() {
    TestTable table;
    table.DealInOrder();
    Key(table, Qt::Key_D);
    Assistant& assistant = table.form->assistant();
    QTRY_VERIFY(assistant.DemoRunning());
    assistant.DemoTimer().Fire();
    // One step may raise either the move count or the number of completed sets, so their sum must
    // be 1.
    QCOMPARE(table.game().MoveCount() + table.model().CompletedSets, 1);
    const model::Table afterOne = table.model();
    table.Press({600, 20}); // anywhere
    QVERIFY(!assistant.DemoRunning());
    table.Release({600, 20});
    // Fired by hand after the stop: even a late tick must leave the table alone.
    assistant.DemoTimer().Fire();
    QVERIFY(table.model() == afterOne);
}

void AssistTest::verdictKeyHidesItForTheNextStart() {
    {
        // The inner block destroys the first window before the second opens, like closing the game
        // and starting it again.
        TestTable table;
        QVERIFY(table.form->VerdictLabel->isVisibleTo(table.form.get()));
        Key(table, Qt::Key_V);
        QVERIFY(!table.form->VerdictLabel->isVisibleTo(table.form.get()));
    }
    // Kept leaves the stored choice in place; a Fresh table would clear it and show the label
    // again.
    TestTable again(TestTable::Settings::Kept);
    QVERIFY(!again.form->VerdictLabel->isVisibleTo(again.form.get()));
    Key(again, Qt::Key_V);
    QVERIFY(again.form->VerdictLabel->isVisibleTo(again.form.get()));
}

// The way back has to undo the moves made after losing and the losing move itself, so 0, 1 and 3
// extra moves mean 1, 2 and 4 undone.
void AssistTest::wayBackUndoesExactlyToTheLastWinnableTable_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("movesAfterLosing");
    QTest::newRow("one move back") << 7u << 0;
    QTest::newRow("two moves back") << 7u << 1;
    QTest::newRow("four moves back") << 11u << 3;
}

// Pressed at once, before the verdict is known: the way back waits for it.
void AssistTest::wayBackUndoesExactlyToTheLastWinnableTable() {
    QFETCH(unsigned, seed);
    QFETCH(int, movesAfterLosing);
    TestTable table;
    DealRandom(table, seed);
    const std::vector<std::pair<int, int>> line = RandomLosingLine(table.model(), seed);
    for (const auto& [from, to] : line)
        table.DragTop(from, to);
    // Guards against a line that ended for lack of moves or at its limit, without losing the game.
    QVERIFY(!Winnable(table.model()));
    // Fails the row if fewer extra moves could be played than its name promises.
    QCOMPARE(PlayOnWhileLost(table, movesAfterLosing, seed), movesAfterLosing);
    // The last move of the line lost the game, so the count before it is the target. A line of 12
    // with 3 moves after it stands at 15 and must return to 11.
    const int lastWinnable = static_cast<int>(line.size()) - 1;
    Key(table, Qt::Key_Backspace);
    QTRY_COMPARE(table.game().MoveCount(), lastWinnable);
    QVERIFY(Winnable(table.model()));
    QTRY_COMPARE(VerdictText(table), WinnableText);
    const model::Table winnable = table.model();
    Key(table, Qt::Key_Backspace); // a table that can be won stays as it is
    // No change is expected, so there is no condition to wait for; the pause gives a wrong undo
    // time to show itself.
    QTest::qWait(50);
    QVERIFY(table.model() == winnable);
    QCOMPARE(VerdictText(table), WinnableText);
}

// The way back asked for while the verdict is being worked out, then a move: the move
// forgets it. Nothing between the three lets the verdict arrive (a glide blocks).
void AssistTest::aNewMoveForgetsAWaitingWayBack() {
    TestTable table;
    DealRandom(table, 7);
    const std::vector<std::pair<int, int>> line = RandomLosingLine(table.model(), 7);
    for (const auto& [from, to] : line)
        table.DragTop(from, to);
    for (int step = 0; step < 2; ++step) {
        const std::vector<std::pair<int, int>> moves = model::LegalMoves(table.model());
        // The moves are made directly below, so each needs two different piles.
        QVERIFY(!moves.empty() && moves.front().first != moves.front().second);
        // Goes through the controller because simulated mouse events can run the event loop and
        // let the verdict in too early.
        table.game().controller().Move(moves.front().first, moves.front().second);
        if (step == 0)
            table.form->assistant().WayBack(); // waits for the verdict on this table
    }
    const int moves = static_cast<int>(line.size()) + 2;
    QCOMPARE(table.game().MoveCount(), moves);
    // The loss dates from the end of the line, not from the two later moves. After a line of 12
    // the count is 14 while the label still names move 12; a way back still waiting would have cut
    // the count to 11.
    QTRY_COMPARE(VerdictText(table), QStringLiteral("Bez wyjścia od ruchu %1").arg(line.size()));
    QTest::qWait(50);
    QCOMPARE(table.game().MoveCount(), moves);
}

// The solver always reads all 52 cards: a card held in the hand counts as back on the
// pile it came from, even when that pile was the target of the last move.
void AssistTest::aHeldCardCountsAsBackOnItsPile() {
    TestTable table;
    table.DealInOrder();
    const std::atomic<bool> never{false};
    const solver::Solution win = solver::ShortestWin(SolverPosition(table.model()), never);
    // A longer win leaves the table unfinished after its first move, and different ends make that
    // move a real drag.
    QVERIFY(win.moves.size() > 2 && win.moves[0].from != win.moves[0].to);
    table.DragTop(win.moves[0].from, win.moves[0].to);
    const model::Table before = table.model();
    // Taken while no card is held, to be compared with the same reading during the drag.
    const std::vector<solver::Position> positions = PositionsAfterEachMove(before);
    QTRY_COMPARE(VerdictText(table), WinnableText);
    // Lifts the card that was just moved and holds it over the pile it left. The last move's
    // target now lacks its top card, which is the case where replaying the moves could go wrong.
    table.HoldOver(*table.pile(win.moves[0].to).TopCard(), win.moves[0].from);
    QVERIFY(table.model().Dragging());
    QCOMPARE(CardsOn(SolverPosition(table.model())), 52);
    QVERIFY(SolverPosition(table.model()) == SolverPosition(before));
    QVERIFY(PositionsAfterEachMove(table.model()) == positions);
    // Makes the assistant read the table again in the middle of the drag.
    table.form->assistant().TableChanged();
    Key(table, Qt::Key_H);
    QTRY_VERIFY(table.form->assistant().FlashTimer().Enabled());
    QTRY_COMPARE(VerdictText(table), WinnableText);
    Key(table, Qt::Key_Backspace); // winnable: nothing to go back to
    QTest::qWait(50);
    // Neither key may undo the one move made or take the card out of the hand.
    QCOMPARE(table.game().MoveCount(), 1);
    QVERIFY(table.model().Dragging());
}

// Keys are stored as int and cast back to Qt::Key when pressed.
void AssistTest::aLostDealSaysSoForEachHelpKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("note");
    QTest::newRow("hint") << int(Qt::Key_H) << QStringLiteral("Bez wyjścia: nie ma podpowiedzi");
    QTest::newRow("demo") << int(Qt::Key_D) << QStringLiteral("Bez wyjścia: nie ma czego pokazać");
    QTest::newRow("way back") << int(Qt::Key_Backspace)
                              << QStringLiteral("Bez wyjścia: nie ma dokąd wrócić");
}

// Even with the verdict hidden, the key answers where the verdict would be.
void AssistTest::aLostDealSaysSoForEachHelpKey() {
    QFETCH(int, key);
    QFETCH(QString, note);
    constexpr std::uint32_t LostDeal = 1562199473;
    // Checks the premise first: if this deal could be won, the notes below would not be due.
    QVERIFY(!IsWinnableDeal(LostDeal));
    // Numbered passes no scripted draws to the window, so the cards follow from the deal number.
    TestTable table(TestTable::Settings::Fresh, TestTable::Draws::Numbered);
    table.form->DealNumber(LostDeal);
    table.FinishDeal();
    QTRY_COMPARE(VerdictText(table), QStringLiteral("Bez wyjścia"));
    // Hides the label after the plain verdict has been seen, so its return can only come from the
    // help key.
    Key(table, Qt::Key_V);
    QVERIFY(!table.form->VerdictLabel->isVisibleTo(table.form.get()));
    Key(table, Qt::Key(key));
    QTRY_COMPARE(VerdictText(table), note);
    QVERIFY(table.form->VerdictLabel->isVisibleTo(table.form.get()));
    // On a lost deal the keys only answer: nothing is undone and no demo starts.
    QCOMPARE(table.game().MoveCount(), 0);
    QVERIFY(!table.form->assistant().DemoRunning());
}

// Supplies main with an application object, which the windows need. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AssistTest)
#include "test_assist.moc"
