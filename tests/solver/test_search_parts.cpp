// The parts the searches are built from, each against what it promises: the lower bound
// exact on tables small enough to count by hand and never above a shortest win, the key
// that follows a move equal to the key made afresh, and the transposition table within
// its bound.

#include "BruteForce.h"

#include <model/DealNumber.h>
#include <model/DealtPosition.h>
#include <solver/LowerBound.h>
#include <solver/Node.h>
#include <solver/PositionRules.h>
#include <solver/TranspositionTable.h>

#include <QtTest>

#include <algorithm>
#include <random>
#include <string_view>

namespace {

using namespace solver::packed;

// A small table from its piles written as the table text writes them ("AA2", "-", "3333*").
Table SmallTable(const QStringList& piles) {
    constexpr std::string_view letters = "A23456789TJQK";
    solver::Position position;
    for (const QString& text : piles) {
        solver::Pile pile;
        for (const QChar letter : text) {
            if (letter == '*')
                pile.locked = true;
            else if (letter != '-')
                pile.ranks[pile.count++] =
                    static_cast<std::uint8_t>(letters.find(letter.toLatin1()) + 1);
        }
        position.piles.push_back(pile);
    }
    return Pack(position);
}

// `ranks` ranks dealt four to a pile, the aces all on pile 1 and the rest shuffled, then
// `empty` empty piles.
QStringList SmallDealWithAFour(int ranks, int empty, std::mt19937& random) {
    QString rest;
    for (int rank = 2; rank <= ranks; ++rank)
        rest += QString(4, QChar("A23456789TJQK"[rank - 1]));
    std::shuffle(rest.begin(), rest.end(), random);
    QStringList piles{"AAAA"};
    for (int p = 0; p < ranks - 1; ++p)
        piles << rest.mid(4 * p, 4);
    for (int p = 0; p < empty; ++p)
        piles << "-";
    return piles;
}

Table DealtTable(std::uint32_t dealNumber) {
    return Pack(solver::FromDealt(model::DealtRanks(model::DeckForDeal(dealNumber))));
}

QString Describe(const Table& table) {
    QStringList piles;
    for (PileBits pile : table.piles)
        piles << (pile == Closed ? QStringLiteral("*") : QString::number(pile, 16));
    return piles.join(' ');
}

} // namespace

class SearchParts : public QObject {
    Q_OBJECT

private slots:
    void lowerBoundIsExactOnSmallTables_data();
    void lowerBoundIsExactOnSmallTables();
    void lowerBoundNeverExceedsAShortestWin();
    void keyAfterAMoveIsTheKeyOfTheTableAfterIt();
    void transpositionTableStaysWithinItsBound();
};

void SearchParts::lowerBoundIsExactOnSmallTables_data() {
    QTest::addColumn<QStringList>("piles");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("shortestWin");
    QTest::newRow("won") << QStringList{"AAAA*", "2222*", "-"} << 0 << 0;
    QTest::newRow("a dealt four goes back on itself") << QStringList{"AAAA", "-"} << 1 << 1;
    QTest::newRow("the fourth onto three") << QStringList{"AAA", "A", "-"} << 1 << 1;
    QTest::newRow("a completed set is out of play")
        << QStringList{"AAAA*", "2", "2", "2", "2"} << 3 << 3;
    QTest::newRow("two ranks crossed") << QStringList{"A2", "2A", "AA", "22"} << 4 << 4;
    QTest::newRow("a card under another rank") << QStringList{"2A", "AAA", "222", "-"} << 2 << 2;
    QTest::newRow("runs counted from the bottom only")
        << QStringList{"A22", "AA", "2A", "2", "-"} << 5 << 5;
}

void SearchParts::lowerBoundIsExactOnSmallTables() {
    QFETCH(QStringList, piles);
    QFETCH(int, bound);
    QFETCH(int, shortestWin);
    const Table table = SmallTable(piles);
    QCOMPARE(LowerBound(table), bound);

    // The expected lengths are the plain search's, not guesses.
    brute::Table plain;
    plain.pileCount = static_cast<int>(piles.size());
    for (int p = 0; p < plain.pileCount; ++p) {
        const PileBits bits = table.piles[p];
        brute::Pile& pile = plain.piles[p];
        pile.locked = bits == Closed;
        pile.count = pile.locked ? 4 : CountOf(bits);
        for (int slot = 0; slot < pile.count; ++slot)
            pile.ranks[slot] = pile.locked ? 0 : RankAt(bits, slot);
    }
    QCOMPARE(brute::ShortestWinLength(plain), shortestWin);
}

// On random small games, dealt and mid-game: the bound is never above the plain search's
// shortest win, and no move lowers it by more than the one move it costs.
void SearchParts::lowerBoundNeverExceedsAShortestWin() {
    std::mt19937 random(20261217);
    int compared = 0;
    for (int game = 0; game < 400; ++game) {
        const int ranks = 2 + game % 3;
        const int empty = 1 + game % 2;
        brute::Table plain = brute::Deal(ranks, empty, random);
        if (game % 2 == 1)
            brute::PlayRandomly(plain, 1 + game % 7, random);
        const Table table = Pack(brute::ToPosition(plain, ranks));
        const int bound = LowerBound(table);
        const int shortest = brute::ShortestWinLength(plain);
        if (shortest >= 0) {
            QVERIFY2(bound <= shortest, qPrintable(QString("bound %1 above a win of %2: %3")
                                                       .arg(bound)
                                                       .arg(shortest)
                                                       .arg(Describe(table))));
            ++compared;
        }
        for (const brute::Move move : brute::LegalMoves(plain)) {
            brute::Table after = plain;
            brute::Apply(after, move);
            const int next = LowerBound(Pack(brute::ToPosition(after, ranks)));
            QVERIFY2(bound <= next + 1, qPrintable(QString("a move lowers %1 to %2: %3")
                                                       .arg(bound)
                                                       .arg(next)
                                                       .arg(Describe(table))));
        }
    }
    QVERIFY(compared > 100); // most of these games can be won
}

// Plays `steps` random moves from `table` (of `pileCount` piles) and checks after each that
// the key the move gave is the key of the table; counts the moves and the drop-backs.
void CheckKeysAlong(const Table& table, int pileCount, int steps, std::mt19937& random, int& moves,
                    int& dropBacks) {
    Node node = NodeOf(table);
    for (int step = 0; step < steps; ++step) {
        StepList list;
        ListSteps(node.table, pileCount, list);
        if (list.count == 0)
            return;
        const Step chosen =
            list.steps[std::uniform_int_distribution<int>(0, list.count - 1)(random)];
        const Table before = node.table;
        node = ChildOf(node, chosen);
        const Key fresh = KeyOf(node.table);
        QVERIFY2(node.key.sorted == fresh.sorted && node.key.hash == fresh.hash,
                 qPrintable(QString("move %1-%2 from %3")
                                .arg(chosen.from + 1)
                                .arg(chosen.to + 1)
                                .arg(Describe(before))));
        ++moves;
        dropBacks += chosen.from == chosen.to;
    }
}

// The searches follow each move's key instead of sorting the table again; along random
// games the two must always agree, hash and sorted piles alike: from numbered deals, and
// from small deals with a dealt four, which may be dropped back on its own pile.
void SearchParts::keyAfterAMoveIsTheKeyOfTheTableAfterIt() {
    std::mt19937 random(7);
    int moves = 0;
    int dropBacks = 0;
    for (std::uint32_t deal = 1; deal <= 60; ++deal) {
        CheckKeysAlong(DealtTable(deal), solver::MaxPiles, 150, random, moves, dropBacks);
        if (QTest::currentTestFailed())
            return;
    }
    for (int game = 0; game < 300; ++game) {
        const QStringList piles = SmallDealWithAFour(2 + game % 3, 1 + game % 2, random);
        CheckKeysAlong(SmallTable(piles), static_cast<int>(piles.size()), 30, random, moves,
                       dropBacks);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(moves > 5000);
    QVERIFY(dropBacks > 10);
}

void SearchParts::transpositionTableStaysWithinItsBound() {
    constexpr std::size_t bound = 64;
    TranspositionTable table(bound);
    std::vector<Key> keys;
    for (PileBits first = 1; first <= 2000; ++first) {
        Table distinct;
        distinct.piles.fill(Closed);
        distinct.piles[0] = first;
        distinct.piles[1] = static_cast<PileBits>(first * 7 % 4096);
        keys.push_back(KeyOf(distinct));
        table.Store(keys.back(), static_cast<std::uint16_t>(1 + first % 100));
        QVERIFY2(
            table.Capacity() <= bound,
            qPrintable(QString("%1 entries after %2 tables").arg(table.Capacity()).arg(first)));
    }
    QCOMPARE(table.Capacity(), bound); // it did grow up to the bound
    // The newest table is still remembered; old ones were forgotten, not the bound broken.
    QCOMPARE(table.Find(keys.back()), std::uint16_t{1 + 2000 % 100});
}

QTEST_APPLESS_MAIN(SearchParts)
#include "test_search_parts.moc"
