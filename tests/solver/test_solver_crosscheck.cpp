// The solver against a plain breadth-first search over the rules, on small games: the
// same verdict and the same shortest length, dealt and mid-game, and every win it gives
// replayed move by move.

#include "BruteForce.h"

#include <solver/PositionText.h>
#include <solver/Solver.h>

#include <QtTest>

namespace {

const std::atomic<bool> never{false};

// Small enough that the searches forget tables and fall back to iterative deepening.
const solver::Limits tiny{16, 8};

struct Tally {
    int winnable = 0;
    int lost = 0;
};

QString Describe(unsigned seed, int ranks, int empty, const solver::Position& position) {
    return QString("seed %1, %2 ranks, %3 empty piles: %4")
        .arg(seed)
        .arg(ranks)
        .arg(empty)
        .arg(QString::fromStdString(solver::FormatPosition(position)));
}

// Plays `moves` by the plain rules; the number of moves after which the table is won, or
// -1 if a move is illegal or the table is not won at the end.
int Replay(brute::Table table, const std::vector<solver::Move>& moves) {
    for (const solver::Move& move : moves) {
        const brute::Move plain{move.from - 1, move.to - 1};
        const std::vector<brute::Move> legal = brute::LegalMoves(table);
        if (std::none_of(legal.begin(), legal.end(),
                         [&](brute::Move m) { return m.from == plain.from && m.to == plain.to; }))
            return -1;
        brute::Apply(table, plain);
    }
    return brute::IsWon(table) ? static_cast<int>(moves.size()) : -1;
}

} // namespace

class SolverCrossCheck : public QObject {
    Q_OBJECT

private slots:
    void agreesWithBreadthFirstSearch_data();
    void agreesWithBreadthFirstSearch();
};

void SolverCrossCheck::agreesWithBreadthFirstSearch_data() {
    QTest::addColumn<int>("ranks");
    QTest::addColumn<int>("empty");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("setsFirst");
    QTest::addColumn<bool>("tinyMemory");
    QTest::addColumn<unsigned>("firstSeed");
    // Odd seeds play some random moves first, so half the tables are mid-game. With three
    // empty piles the plain search's tables grow too many for whole deals of four or five
    // ranks: those games are checked from the moment a set or two has been completed.
    QTest::newRow("3 ranks, 1 empty") << 3 << 1 << 600 << 0 << false << 1000u;
    QTest::newRow("3 ranks, 2 empty") << 3 << 2 << 300 << 0 << false << 2000u;
    QTest::newRow("3 ranks, 3 empty") << 3 << 3 << 60 << 0 << false << 3000u;
    QTest::newRow("4 ranks, 1 empty") << 4 << 1 << 600 << 0 << false << 4000u;
    QTest::newRow("4 ranks, 2 empty") << 4 << 2 << 150 << 0 << false << 5000u;
    QTest::newRow("4 ranks, 3 empty, a set made") << 4 << 3 << 40 << 1 << false << 6000u;
    QTest::newRow("5 ranks, 1 empty") << 5 << 1 << 600 << 0 << false << 7000u;
    QTest::newRow("5 ranks, 2 empty") << 5 << 2 << 40 << 0 << false << 8000u;
    QTest::newRow("5 ranks, 3 empty, two sets made") << 5 << 3 << 20 << 2 << false << 9000u;
    QTest::newRow("4 ranks, 2 empty, tiny memory") << 4 << 2 << 60 << 0 << true << 10000u;
    QTest::newRow("5 ranks, 1 empty, tiny memory") << 5 << 1 << 300 << 0 << true << 11000u;
    QTest::newRow("5 ranks, 2 empty, tiny memory") << 5 << 2 << 15 << 0 << true << 12000u;
}

void SolverCrossCheck::agreesWithBreadthFirstSearch() {
    QFETCH(int, ranks);
    QFETCH(int, empty);
    QFETCH(int, games);
    QFETCH(int, setsFirst);
    QFETCH(bool, tinyMemory);
    QFETCH(unsigned, firstSeed);
    const solver::Limits limits = tinyMemory ? tiny : solver::Limits{};
    Tally tally;
    for (unsigned seed = firstSeed; seed < firstSeed + games; ++seed) {
        std::mt19937 random(seed);
        brute::Table table = brute::Deal(ranks, empty, random);
        if (setsFirst > 0 && !brute::PlayToSets(table, setsFirst, 40 * ranks, random))
            continue;
        if (seed % 2 == 1)
            brute::PlayRandomly(table, 1 + static_cast<int>(random() % (4 * ranks)), random);
        const solver::Position position = brute::ToPosition(table, ranks);
        const QByteArray what = Describe(seed, ranks, empty, position).toUtf8();

        const int expected = brute::ShortestWinLength(table);
        const solver::Verdict verdict = solver::Decide(position, never, limits);
        QVERIFY2(verdict == (expected >= 0 ? solver::Verdict::Winnable : solver::Verdict::Lost),
                 what);
        const solver::Solution solution = solver::ShortestWin(position, never, limits);
        QVERIFY2(solution.verdict == verdict, what);
        if (expected < 0) {
            ++tally.lost;
            continue;
        }
        ++tally.winnable;
        QVERIFY2(static_cast<int>(solution.moves.size()) == expected,
                 what + QByteArray(" shortest ") + QByteArray::number(expected) + " found " +
                     QByteArray::number(static_cast<int>(solution.moves.size())));
        QVERIFY2(Replay(table, solution.moves) == expected,
                 what +
                     " solution: " + QByteArray::fromStdString(solver::FormatSolution(solution)));
    }
    qInfo("%d winnable, %d lost", tally.winnable, tally.lost);
    QVERIFY2(tally.winnable + tally.lost >= games / 2, "too few games reached their sets");
}

QTEST_APPLESS_MAIN(SolverCrossCheck)
#include "test_solver_crosscheck.moc"
