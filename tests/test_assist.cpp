// The solver's help at the table: the verdict in the toolbar, the hint, the way back and
// the demo, worked through the real window and keys.
#include "TestTable.h"
#include "model/LegalMoves.h"
#include "model/Play.h"
#include "model/Rules.h"
#include "solver/Solver.h"
#include "window/Assistant.h"
#include "window/FlashFrame.h"
#include "window/SolverPositions.h"

#include <QLabel>
#include <QTest>
#include <random>

namespace {

const QString WinnableText = QStringLiteral("Do wygrania");

bool Winnable(const model::Table& table) {
    const std::atomic<bool> never{false};
    return solver::Decide(SolverPosition(table), never) == solver::Verdict::Winnable;
}

// Plays seeded random legal moves until the table can no longer be won; returns the moves.
std::vector<std::pair<int, int>> RandomLosingLine(model::Table table, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::pair<int, int>> line;
    while (Winnable(table) && line.size() < 100) {
        const std::vector<std::pair<int, int>> moves = model::LegalMoves(table);
        if (moves.empty())
            break;
        const auto [from, to] = moves[random() % moves.size()];
        model::NaStol(table, model::ZeStolu(table, from), to);
        table.DragCard = 0;
        line.emplace_back(from, to);
    }
    return line;
}

QString VerdictText(TestTable& table) {
    return table.form->VerdictLabel->text();
}

void Key(TestTable& table, Qt::Key key) {
    QTest::keyClick(table.form->windowHandle(), key);
}

} // namespace

class AssistTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartWithNoStoredSettings(); }
    void verdictFollowsTheTableAndTheWayBackFindsAWinnableOne();
    void hintFlashesWithoutTouchingTheTable();
    void demoWinsTheGame();
    void clickStopsTheDemo();
    void verdictKeyHidesItForTheNextStart();
};

void AssistTest::verdictFollowsTheTableAndTheWayBackFindsAWinnableOne() {
    const unsigned seed = 7;
    TestTable table;
    table.services.Reseed(seed);
    table.form->RozdajClick();
    table.FinishDeal();
    QVERIFY(Winnable(table.model()));
    QTRY_COMPARE(VerdictText(table), WinnableText);
    const std::vector<std::pair<int, int>> line = RandomLosingLine(table.model(), seed);
    QVERIFY2(!line.empty(), qPrintable(QStringLiteral("seed %1").arg(seed)));
    for (const auto& [from, to] : line)
        table.DragTop(from, to);
    const int moves = static_cast<int>(line.size());
    QCOMPARE(table.game().MoveCount(), moves);
    QTRY_COMPARE(VerdictText(table), QStringLiteral("Bez wyjścia od ruchu %1").arg(moves));
    Key(table, Qt::Key_Backspace);
    QCOMPARE(table.game().MoveCount(), moves - 1);
    QVERIFY(Winnable(table.model()));
    QTRY_COMPARE(VerdictText(table), WinnableText);
}

void AssistTest::hintFlashesWithoutTouchingTheTable() {
    TestTable table;
    table.DealInOrder();
    const model::Table before = table.model();
    const std::atomic<bool> never{false};
    const solver::Solution win = solver::ShortestWin(SolverPosition(before), never);
    QVERIFY(!win.moves.empty());
    Key(table, Qt::Key_H);
    QTRY_VERIFY(table.form->assistant().FlashTimer().Enabled());
    const auto frames = table.form->Client()->findChildren<FlashFrame*>();
    QCOMPARE(frames.size(), 2);
    const TKarta& card = *table.pile(win.moves.front().from).TopCard();
    QVERIFY(frames[0]->geometry().contains(card.geometry()));
    QVERIFY(frames[1]->geometry().contains(table.pile(win.moves.front().to).geometry()));
    QVERIFY(frames[0]->isVisible() && frames[1]->isVisible());
    while (table.form->assistant().FlashTimer().Enabled())
        table.form->assistant().FlashTimer().Fire();
    QVERIFY(!frames[0]->isVisible() && !frames[1]->isVisible());
    QVERIFY(table.model() == before);
    QCOMPARE(card.pos(), table.pile(win.moves.front().from).FanPoint(3));
}

void AssistTest::demoWinsTheGame() {
    TestTable table;
    table.DealInOrder();
    Key(table, Qt::Key_D);
    Assistant& assistant = table.form->assistant();
    QTRY_VERIFY(assistant.DemoRunning());
    int steps = 0;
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
    QCOMPARE(table.game().MoveCount() + table.model().CompletedSets, 1);
    const model::Table afterOne = table.model();
    table.Press({600, 20}); // anywhere
    QVERIFY(!assistant.DemoRunning());
    table.Release({600, 20});
    assistant.DemoTimer().Fire();
    QVERIFY(table.model() == afterOne);
}

void AssistTest::verdictKeyHidesItForTheNextStart() {
    {
        TestTable table;
        QVERIFY(table.form->VerdictLabel->isVisibleTo(table.form.get()));
        Key(table, Qt::Key_V);
        QVERIFY(!table.form->VerdictLabel->isVisibleTo(table.form.get()));
    }
    TestTable again(TestTable::Settings::Kept);
    QVERIFY(!again.form->VerdictLabel->isVisibleTo(again.form.get()));
    Key(again, Qt::Key_V);
    QVERIFY(again.form->VerdictLabel->isVisibleTo(again.form.get()));
}

QTEST_MAIN(AssistTest)
#include "test_assist.moc"
