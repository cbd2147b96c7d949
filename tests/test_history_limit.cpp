// The last 200 moves of a long game can be taken back and made again, through the real
// window: the count and the status label follow, and nothing older comes back.
#include "TestTable.h"
#include "table/StatusText.h"

#include <QTest>

namespace {

// A long game: the top card of pile 1 goes to pile 14, then on between 14 and 15.
// Odd moves from the third on go 15 -> 14, even ones 14 -> 15.
int From(int move) {
    return move == 1 ? 1 : move % 2 == 0 ? 14 : 15;
}
int To(int move) {
    return move % 2 == 0 ? 15 : 14;
}

} // namespace

class HistoryLimitTest : public QObject {
    Q_OBJECT

private slots:
    void lastMovesTakenBackAndRedone_data();
    void lastMovesTakenBackAndRedone();
};

void HistoryLimitTest::lastMovesTakenBackAndRedone_data() {
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("undos");
    QTest::addColumn<int>("redos");
    QTest::addColumn<int>("count"); // moves that can be taken back at the end
    QTest::addColumn<int>("pile");  // where the card lies at the end
    QTest::newRow("at the limit") << 200 << 0 << 0 << 200 << 15;
    QTest::newRow("past it, the last 200 kept") << 205 << 0 << 0 << 200 << 14;
    QTest::newRow("all 200 taken back, no more")
        << 205 << 201 << 0 << 0 << 14; // where the fifth move left it
    QTest::newRow("taken back and redone at the limit") << 203 << 3 << 3 << 200 << 14;
    QTest::newRow("one redo too many") << 203 << 3 << 4 << 200 << 14;
    QTest::newRow("half taken back") << 205 << 100 << 0 << 100 << 14;
}

void HistoryLimitTest::lastMovesTakenBackAndRedone() {
    QFETCH(int, moves);
    QFETCH(int, undos);
    QFETCH(int, redos);
    QFETCH(int, count);
    QFETCH(int, pile);
    TestTable table;
    table.DealInOrder();
    TKarta& card = *table.pile(1).TopCard();
    for (int move = 1; move <= moves; ++move)
        table.DragTop(From(move), To(move));
    const model::History full = table.model().history;
    for (int undo = 1; undo <= undos; ++undo)
        table.form->Button3Click();
    for (int redo = 1; redo <= redos; ++redo)
        table.form->RedoClick();

    QCOMPARE(table.game().MoveCount(), count);
    QCOMPARE(card.PileNo(), pile);
    const model::History& history = table.model().history;
    if (undos == 0 || redos >= undos)
        QVERIFY(history == full);
    if (count == 0) {
        QCOMPARE(table.form->Label1->text(), DealText);
        return;
    }
    // The move on top of the history, and the oldest kept: numbered from the game's start.
    const int last = moves - undos + std::min(undos, redos);
    const int oldest = std::max(1, moves - model::MoveLimit + 1);
    QCOMPARE(history.Last()->From, From(last));
    QCOMPARE(history.Last()->To, To(last));
    QCOMPARE(history.Moves[1].From, From(oldest));
    QCOMPARE(history.Moves[1].To, To(oldest));
    if (redos == 0)
        QCOMPARE(table.form->Label1->text(), MoveText(count, card.Rank(), From(last), To(last)));
}

QTEST_MAIN(HistoryLimitTest)
#include "test_history_limit.moc"
