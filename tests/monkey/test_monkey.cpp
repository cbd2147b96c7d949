// Random play on the real window, checked after every step.
//
// The suite runs a bounded soak over a few seeds. The long soak plays a million steps:
//   FLORANTY_MONKEY_STEPS=1000000 QT_QPA_PLATFORM=offscreen ./tests/monkey/test_monkey
// (from the build directory; FLORANTY_MONKEY_SEEDS sets over how many seeds the steps are
// shared, 20 by default, and FLORANTY_MONKEY_FIRST_SEED the first of them). A reported
// failure names its seed and step: FLORANTY_MONKEY_FIRST_SEED=<seed> FLORANTY_MONKEY_SEEDS=1
// FLORANTY_MONKEY_STEPS=<step> replays it, and FLORANTY_MONKEY_TRACE=1 prints every step.
// scripts/soak plays the long soak under the sanitizers, one process per seed.
#include "Monkey.h"
#include "QtWarnings.h"
#include "TestTable.h"
#include "table/StatusText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// QTest runs the private slots in the order they are declared, with initTestCase before the others
// and cleanupTestCase after them. Both tests therefore run inside the temporary directory.
class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void checkerNamesTheBrokenRule_data();
    void checkerNamesTheBrokenRule();
    void randomPlayKeepsTheTableConsistent();

private:
    // Lives as long as the test object; its destructor deletes the directory with the seed folders
    // in it.
    QTemporaryDir workDir_;
    QString previousDir_;
};

namespace {

// Reads a positive number from the environment. An unset, unreadable, zero or negative value gives
// the fallback, so a first seed of 0 turns into 1.
long long EnvNumber(const char* name, long long fallback) {
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// QTest stops a test function after five minutes; the long soak takes far longer. The
// limit is read once the tests start, so it is lifted before that.
const bool longSoakTimeLimitLifted = [] {
    // It is enough that the steps variable is set, whatever its value. A timeout the caller has
    // chosen is left alone. The limit is in milliseconds: 48 h * 3600 s * 1000 = 172800000.
    if (qEnvironmentVariableIsSet("FLORANTY_MONKEY_STEPS") &&
        !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "172800000"); // two days
    // The value itself does not matter: initialising the constant is what runs the lambda, before
    // main.
    return true;
}();

// One row of the checker's test: the state to start from, the damage to do, and a piece of the
// text the checker must then report.
struct Breakage {
    const char* name;
    bool duringDeal;
    // Breaks the table's controls itself, or returns a broken copy of its model to check.
    std::function<model::Table(TestTable&)> breakIt;
    const char* reported; // nullptr: the table is sound
};

const std::vector<Breakage>& Breakages() {
    // Built once and shared by the data function and the test, so that an index handed from one to
    // the other names the same case.
    static const std::vector<Breakage> cases{
        {"sound table", false, [](TestTable& t) { return t.model(); }, nullptr},
        {"sound deal in progress", true, [](TestTable& t) { return t.model(); }, nullptr},
        {"card on two piles", false,
         [](TestTable& t) {
             // Most cases damage a copy of the model and leave the real table as it was. Here the
             // card in slot 3 of pile 1 is named a second time, as the only card of pile 14.
             model::Table m = t.model();
             m.Piles[14].Slot[0] = m.Piles[1].Slot[3];
             m.Piles[14].Count = 1;
             return m;
         },
         "lies on pile 1 and pile 14"},
        {"count below its slots", false,
         [](TestTable& t) {
             model::Table m = t.model();
             // Slots count from 0, so a count of 3 covers slots 0 to 2, while slot 3 still names a
             // card.
             m.Piles[2].Count = 3;
             return m;
         },
         "still names"},
        {"count above four", false,
         [](TestTable& t) {
             model::Table m = t.model();
             m.Piles[3].Count = 5;
             return m;
         },
         "holds 5 cards"},
        {"pile number wrong", false,
         [](TestTable& t) {
             model::Table m = t.model();
             m.Cards[m.Piles[4].Slot[1]].PileNo = 9;
             return m;
         },
         "has PileNo 9"},
        {"buried card movable", false,
         [](TestTable& t) {
             model::Table m = t.model();
             // Slot 0 is the bottom of the pile. With three cards above it, it must not be
             // movable.
             m.Cards[m.Piles[4].Slot[0]].Movable = true;
             return m;
         },
         "in slot 0 of 4 on pile 4 is movable"},
        {"top card locked", false,
         [](TestTable& t) {
             model::Table m = t.model();
             m.Cards[m.Piles[5].TopCard()].Movable = false;
             return m;
         },
         "cannot be picked up"},
        {"sets miscounted", false,
         [](TestTable& t) {
             model::Table m = t.model();
             m.CompletedSets = 1;
             return m;
         },
         "CompletedSets 1 but 0 piles"},
        {"sets past thirteen", false,
         [](TestTable& t) {
             model::Table m = t.model();
             m.CompletedSets = 14;
             return m;
         },
         "above 13"},
        {"history past its limit", false,
         [](TestTable& t) {
             model::Table m = t.model();
             m.history.MoveCount = 201;
             return m;
         },
         "outside 0..200"},
        {"history names no pile", false,
         [](TestTable& t) {
             model::Table m = t.model();
             m.history.MoveCount = 1;
             m.history.Moves[1] = {0, 3, 5};
             // The status label is made to tell of the same forged move, so that it does not
             // disagree with the history as well. Records start at index 1.
             t.form->Label1->setText(MoveText(1, 5, 0, 3));
             return m;
         },
         "history record 1 of 1 reads 0 -> 3"},
        {"card lost", false,
         [](TestTable& t) {
             model::Table m = t.model();
             model::Pile& pile = m.Piles[6];
             // The count goes down first and then serves as the index of the slot just vacated: 4
             // becomes 3, and slot 3 is emptied. Clearing it keeps this case apart from "count
             // below its slots".
             --pile.Count;
             pile.Slot[pile.Count] = 0;
             return m;
         },
         "lies on no pile and is not held"},
        {"card out of place", false,
         [](TestTable& t) {
             // Here the control is moved and the model comes back unbroken, so the fault lies
             // between the two.
             t.pile(7).Slot(2)->SetPosition({5, 5});
             return t.model();
         },
         "lies at (5,5)"},
        {"card under the one beneath", false,
         [](TestTable& t) {
             // Only the stacking order of the controls changes: the bottom card now covers the
             // cards that should lie over it.
             t.pile(7).Slot(0)->BringToFront();
             return t.model();
         },
         "lies beneath the card under it"},
        {"status out of date", false,
         [](TestTable& t) {
             t.form->Label1->setText("x");
             return t.model();
         },
         "the status reads"},
        {"blue pile of mixed ranks", false,
         [](TestTable& t) {
             model::Table m = t.model();
             t.pile(8).SetBrushColor(toolkit::clBlue);
             // Raised along with the colour, so that the count fits one blue pile and the mixed
             // ranks are what is wrong.
             m.CompletedSets = 1;
             return m;
         },
         "holds no four of a rank"},
        {"celebration over a broken set", false,
         [](TestTable& t) {
             // Wins the game first: each pile's top card goes to pile 14 and comes back, which
             // completes the pile. The thirteenth return starts the celebration.
             t.DealOrder(SetsDealtWhole());
             for (int p = 1; p <= 13; ++p) {
                 t.DragTop(p, 14);
                 t.DragTop(14, p);
             }
             model::Table m = t.model();
             model::Pile& pile = m.Piles[3];
             --pile.Count;
             // The card is moved over to pile 14 in full, with its pile number and slot, so that
             // it is neither lost nor on two piles. What remains wrong is a set of three under a
             // celebration.
             m.Cards[pile.Slot[pile.Count]].PileNo = 14;
             m.Piles[14].Slot[0] = pile.Slot[pile.Count];
             m.Piles[14].Count = 1;
             pile.Slot[pile.Count] = 0;
             return m;
         },
         "pile 3 holds 3 cards that make no set"},
        {"mouse play on during the deal", true,
         [](TestTable& t) {
             model::Table m = t.model();
             // The form's deal timer is still running while the copy claims that play has begun.
             m.phase = model::Phase::Playing;
             return m;
         },
         "mouse play is on"},
        {"card on pile 14 during the deal", true,
         [](TestTable& t) {
             model::Table m = t.model();
             m.Piles[14].Count = 1;
             m.Piles[14].Slot[0] = m.Deck[1];
             return m;
         },
         "pile 14 holds 1 cards during the deal"},
        {"dealt card misplaced", true,
         [](TestTable& t) {
             model::Table m = t.model();
             // Slot 0 of pile 1 belongs to Deck[52], which has already landed; another card of the
             // deck takes its place in the copy.
             m.Piles[1].Slot[0] = m.Deck[1];
             return m;
         },
         "dealt Deck[52] is not in slot 0 of pile 1"},
    };
    return cases;
}

} // namespace

// Each way of breaking the table is named by the checker, with the seed, step and kind.
void MonkeyTest::checkerNamesTheBrokenRule_data() {
    // Only the index goes through QTest's table; the case, with its function, is looked up again
    // in the test.
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Breakages().size(); ++i)
        QTest::newRow(Breakages()[i].name) << int(i);
}

void MonkeyTest::checkerNamesTheBrokenRule() {
    QFETCH(int, index);
    const Breakage& breakage = Breakages()[static_cast<std::size_t>(index)];
    TestTable table;
    if (breakage.duringDeal) {
        // The shuffle must be scripted before the click that starts the deal. A card takes 12
        // ticks to land, so 120 ticks land ten and leave 42 to come.
        table.ScriptShuffleTo(SetsDealtWhole());
        table.form->RozdajClick();
        for (int tick = 0; tick < 12 * 10; ++tick) // ten cards landed
            table.form->Trozd.Fire();
    } else {
        table.DealInOrder();
    }
    // The damage is done before the check, which gets the form and the model separately. That lets
    // a broken copy be held against sound controls, or the other way round.
    const model::Table broken = breakage.breakIt(table);
    const QStringList problems = InvariantChecker().Check(*table.form, broken, {7, 3, "corrupt"});
    // The sound rows end here: they must give no problems at all, and the checks below need at
    // least one.
    if (!breakage.reported) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        return;
    }
    QVERIFY(!problems.isEmpty());
    // One kind of damage may break several rules, so the expected text is looked for anywhere in
    // the report.
    QVERIFY2(problems.join('\n').contains(QLatin1String(breakage.reported)),
             qPrintable(problems.join('\n')));
    QVERIFY(problems.first().startsWith(QLatin1String("seed 7 step 3 (corrupt): ")));
}

// Save and restore write "konfig.cfg" in the current directory: keep it out of the tree.
void MonkeyTest::initTestCase() {
    QVERIFY(workDir_.isValid());
    // Must be read before the directory changes, since cleanupTestCase goes back to it.
    previousDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir_.path()));
    QuietenPointerWarnings();
}

void MonkeyTest::cleanupTestCase() {
    // Steps out of the temporary directory before it is deleted with the test object.
    QDir::setCurrent(previousDir_);
}

void MonkeyTest::randomPlayKeepsTheTableConsistent() {
    // The fallback of 0 stands for the short run, as EnvNumber lets no set value below 1 through.
    const long long longSteps = EnvNumber("FLORANTY_MONKEY_STEPS", 0);
    const bool longRun = longSteps > 0;
    const int seeds = static_cast<int>(EnvNumber("FLORANTY_MONKEY_SEEDS", longRun ? 20 : 4));
    const unsigned firstSeed = static_cast<unsigned>(EnvNumber("FLORANTY_MONKEY_FIRST_SEED", 1));
    // Rounded up, so that at least the steps asked for are played: 1000000 over 20 seeds gives
    // 50000 each, and 10 over 3 gives 4 each, 12 in all. The short run plays 4 * 1000 by default.
    const long long stepsPerSeed = longRun ? (longSteps + seeds - 1) / seeds : 1000;
    // Both runs steer alike, so that a failure of either replays with the same seed.
    constexpr double Steering = 2.0;

    Monkey::Counters total;
    QStringList violations;
    QElapsedTimer clock;
    clock.start();
    for (int s = 0; s < seeds; ++s) {
        const unsigned seed = firstSeed + static_cast<unsigned>(s);
        // Each seed starts without a deal file, so that it replays alone.
        const QString seedDir = workDir_.filePath(QStringLiteral("seed-%1").arg(seed));
        // The deal file is named without a path, so the current directory decides which one is
        // used. It is changed before the table is made.
        QVERIFY(QDir().mkpath(seedDir) && QDir::setCurrent(seedDir));
        QFile::remove(QStringLiteral("konfig.cfg"));
        // A new table for each seed keeps one seed's play from reaching the next. Being declared
        // before the monkey, it is also destroyed after it.
        TestTable table;
        Monkey monkey(table, seed, Steering);
        monkey.Run(stepsPerSeed);
        const Monkey::Counters& c = monkey.Totals();
        total += c;
        // Violations are gathered rather than failing at once, so the remaining seeds still run
        // and the totals are still printed.
        violations << monkey.Violations();
        if (longRun)
            qInfo("seed %u: %lld steps, %lld wins, history full %lld times, %d violations, "
                  "%.0f s so far",
                  seed, c.steps, c.wins, c.historyFull, int(monkey.Violations().size()),
                  clock.elapsed() / 1000.0);
    }

    QStringList kinds;
    // The index into byKind is taken as the value of the kind, so the two must keep the same
    // order.
    for (std::size_t k = 0; k < total.byKind.size(); ++k)
        kinds << QStringLiteral("%1 %2")
                     .arg(QLatin1String(Monkey::KindName(static_cast<Monkey::Kind>(k))))
                     .arg(total.byKind[k]);
    qInfo(
        "%lld steps over %d seeds from %u in %.1f s: %lld deals, %lld wins, history full %lld "
        "times (%lld moves on a full history), %lld undos and %lld redos checked, %lld good moves, "
        "%lld boxes "
        "closed, %lld commands while a card was held, \"Rozdaj\" %lld times during a deal and "
        "%lld times during the celebration, %d violations",
        total.steps, seeds, firstSeed, clock.elapsed() / 1000.0, total.deals, total.wins,
        total.historyFull, total.movesOnFullHistory, total.undoChecks, total.redoChecks,
        total.goodMoves, total.boxesClosed, total.commandsWhileHeld, total.dealsDuringDeal,
        total.dealsDuringCelebration, int(violations.size()));
    qInfo("steps by kind: %s", qPrintable(kinds.join(QStringLiteral(", "))));

    // Checked after the totals are printed and before the counts below, so that a broken rule is
    // what gets reported first. The message is held to the first 20 violations.
    QVERIFY2(violations.isEmpty(), qPrintable(violations.mid(0, 20).join(QLatin1Char('\n'))));
    // The steering worked: the rare states were really reached.
    QVERIFY2(total.wins >= 3, qPrintable(QString::number(total.wins)));
    // These minimums apply to the sum over the seeds; a single seed may miss some of the states.
    QVERIFY(total.historyFull >= 1);
    QVERIFY(total.movesOnFullHistory >= 1);
    QVERIFY(total.undoChecks >= 1);
    QVERIFY(total.redoChecks >= 1);
    QVERIFY(total.deals >= 1);
    QVERIFY(total.boxesClosed >= 1);
    QVERIFY(total.commandsWhileHeld >= 1);
    QVERIFY(total.dealsDuringDeal >= 1);
    QVERIFY(total.dealsDuringCelebration >= 1);
}

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
