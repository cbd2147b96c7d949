// The rules of play and the history's limit, each as one table of cases, and the list of
// legal moves on a table with a completed set.
#include "model/Dealing.h"
#include "model/History.h"
#include "model/LegalMoves.h"
#include "model/Play.h"
#include "model/Rules.h"

#include <QTest>
#include <algorithm>

using model::TMoveRecord;
using Ranks = std::array<int, model::PileCapacity>;

namespace {

// A dealt table where pile 5 holds the four fives and every other dealt pile the rest of
// the pack in card-number order; piles 14 and 15 are empty.
model::Table FourFivesOnPileFive() {
    const std::array<int, 4> fives{5, 18, 31, 44};
    model::Table table;
    int next = 1;
    for (int n = model::CardCount; n >= 1; --n) {
        if (model::DealPile(n) == 5) {
            table.Deck[n] = static_cast<std::uint8_t>(fives[model::DealSlot(n)]);
            continue;
        }
        while (std::find(fives.begin(), fives.end(), next) != fives.end())
            ++next;
        table.Deck[n] = static_cast<std::uint8_t>(next++);
    }
    model::StartDeal(table);
    while (table.DealIndex > 0)
        model::LandDealtCard(table);
    return table;
}

bool Touches(const std::vector<std::pair<int, int>>& moves, int pile) {
    return std::any_of(moves.begin(), moves.end(),
                       [pile](auto move) { return move.first == pile || move.second == pile; });
}

// The n-th move of a long game between piles 14 and 15, told apart by its rank.
TMoveRecord NthMove(int n) {
    return {n % 2 == 0 ? 14 : 15, n % 2 == 0 ? 15 : 14, n};
}

} // namespace

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void pileRules_data();
    void pileRules();
    void noMoveLeavesOrEntersACompletedSet();
    void historyKeepsTheLastMoves_data();
    void historyKeepsTheLastMoves();
};

// A pile of `count` cards of `ranks` (bottom first): may a card of `rank` go on it, and
// is it a completed set?
void RulesTest::pileRules_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<Ranks>("ranks");
    QTest::addColumn<int>("rank");
    QTest::addColumn<bool>("mayPlace");
    QTest::addColumn<bool>("completed");
    QTest::newRow("empty pile") << 0 << Ranks{} << 7 << true << false;
    QTest::newRow("one of the same rank") << 1 << Ranks{7} << 7 << true << false;
    QTest::newRow("three of the same rank") << 3 << Ranks{7, 7, 7} << 7 << true << false;
    QTest::newRow("other rank on top") << 3 << Ranks{7, 7, 8} << 7 << false << false;
    QTest::newRow("same rank over another") << 2 << Ranks{8, 7} << 7 << true << false;
    QTest::newRow("four of a rank") << 4 << Ranks{5, 5, 5, 5} << 5 << false << true;
    QTest::newRow("four, one of another rank") << 4 << Ranks{5, 5, 5, 6} << 6 << false << false;
    QTest::newRow("four, the bottom another rank") << 4 << Ranks{6, 5, 5, 5} << 5 << false << false;
    QTest::newRow("three counted, a fourth slot filled")
        << 3 << Ranks{5, 5, 5, 5} << 5 << true << false;
    QTest::newRow("kings") << 4 << Ranks{13, 13, 13, 13} << 13 << false << true;
}

void RulesTest::pileRules() {
    QFETCH(int, count);
    QFETCH(Ranks, ranks);
    QFETCH(int, rank);
    QFETCH(bool, mayPlace);
    QFETCH(bool, completed);
    const int topRank = count > 0 ? ranks[count - 1] : 0;
    QCOMPARE(model::MayPlace(count, topRank, rank), mayPlace);
    QCOMPARE(model::IsCompletedSet(count, ranks), completed);
}

void RulesTest::noMoveLeavesOrEntersACompletedSet() {
    model::Table table = FourFivesOnPileFive();
    // Dealt, the four fives are still open: their top card may go to an empty pile.
    const auto dealt = model::LegalMoves(table);
    QVERIFY(std::find(dealt.begin(), dealt.end(), std::pair{5, 14}) != dealt.end());

    const int five = model::ZeStolu(table, 5);
    QVERIFY(model::NaStol(table, five, 5).completed); // dropped back: the set is complete
    const auto moves = model::LegalMoves(table);
    QVERIFY(!moves.empty());
    QVERIFY(!Touches(moves, 5));
}

void RulesTest::historyKeepsTheLastMoves_data() {
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("kept");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("one short of the limit") << model::MoveLimit - 1 << model::MoveLimit - 1;
    QTest::newRow("at the limit") << model::MoveLimit << model::MoveLimit;
    QTest::newRow("one past it") << model::MoveLimit + 1 << model::MoveLimit;
    QTest::newRow("five past it") << model::MoveLimit + 5 << model::MoveLimit;
    QTest::newRow("twice the limit") << 2 * model::MoveLimit << model::MoveLimit;
}

// The newest `kept` moves stay, oldest first, whatever came before them.
void RulesTest::historyKeepsTheLastMoves() {
    QFETCH(int, moves);
    QFETCH(int, kept);
    model::History history;
    for (int n = 1; n <= moves; ++n)
        history.Record(NthMove(n));
    QCOMPARE(history.MoveCount, kept);
    for (int i = 1; i <= kept; ++i)
        QCOMPARE(history.Moves[i], NthMove(moves - kept + i));
    QCOMPARE(*history.Last(), NthMove(moves));
}

QTEST_APPLESS_MAIN(RulesTest)
#include "test_rules.moc"
