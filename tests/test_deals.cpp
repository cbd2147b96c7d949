// Numbered deals, restart, redo and the winnable-only choice, through the real window.
#include "TestTable.h"
#include "model/DealNumber.h"
#include "model/DealtPosition.h"
#include "solver/Solver.h"
#include "table/StatusText.h"
#include "window/CommandLine.h"
#include "window/DealChoice.h"
#include "window/DealNumberDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Deals as the game does, from the numbered deal's own generator.
struct NumberedTable : TestTable {
    // Here the deal number decides the deck, so a test can compare the table with
    // `model::DeckForDeal`.
    NumberedTable() : TestTable(Settings::Fresh, Draws::Numbered) {}
};

void Key(TestTable& table, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A closed dialog may leave no window active: the window's keys need it active.
    table.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table.form.get()));
    // The key goes to the native window handle, so it takes the route of a real key press and can
    // set off the window's shortcuts.
    QTest::keyClick(table.form->windowHandle(), Qt::Key(key), modifiers);
}

// Answers the deal-number dialog once it shows: types `text` and presses its OK button,
// or cancels it; `stillOpen` tells whether it stayed open after OK.
void AnswerDealDialog(const QString& text, bool cancel, bool* stillOpen) {
    // On the heap because the timer has to live on after this function returns. Call this before
    // the key that opens the dialog: the answer comes from the event loop while the dialog is up.
    auto* poll = new QTimer;
    poll->setInterval(5);
    // Captured by value, as the parameters are gone when the timer fires. Only the pointer
    // `stillOpen` is copied, so the caller's bool must still exist then.
    QObject::connect(poll, &QTimer::timeout, [=] {
        // No modal widget, or one of another type, gives null, and the timer tries again 5 ms
        // later.
        auto* deal = dynamic_cast<DealNumberDialog*>(QApplication::activeModalWidget());
        if (!deal)
            return;
        // Stopped before the dialog is answered, so a further tick cannot answer it twice;
        // `deleteLater` because the timer is still in the middle of its own signal.
        poll->stop();
        poll->deleteLater();
        // A cancelled dialog leaves `*stillOpen` as it was.
        if (cancel) {
            deal->reject();
            return;
        }
        deal->Field()->setText(text);
        deal->accept();
        *stillOpen = deal->isVisible();
        // A refused text keeps the dialog up, so it is closed here to let the test go on.
        if (*stillOpen)
            deal->reject();
    });
    poll->start();
}

} // namespace

// Follows a deal number from where it is given (key, command line, dialog or random pick) to the
// cards it lays out, then covers restart, undo and redo on the dealt table. Keys are sent to the
// real window, and the fake services say which numbers a random pick yields and record the deals
// made. The winnable-only tests compare such picks with the solver's verdict.
class DealsTest : public QObject {
    Q_OBJECT

private slots:
    // The winnable-only choice is remembered beyond the table that set it, so a test would
    // otherwise start with the choice of the one before.
    void init() { StartWithNoStoredSettings(); }
    void dealNumberLaysOutItsOwnDeck_data();
    void dealNumberLaysOutItsOwnDeck();
    void parsingDealNumbers_data();
    void parsingDealNumbers();
    void commandLine_data();
    void commandLine();
    void dealNumberKeyAcceptedRefusedAndCancelled();
    void restartDealsTheSameNumber();
    void redoTakesBackAnUndo();
    void redoIsClearedByANewMoveAndADeal();
    void redoWhileACardIsHeldPutsItBackOnce();
    void winnableOnlyDrawsWinnableDeals();
    void f2DealsOnlyWinnableDealsWhenAsked();
};

void DealsTest::dealNumberLaysOutItsOwnDeck_data() {
    QTest::addColumn<quint32>("number");
    QTest::newRow("1") << quint32(1);
    QTest::newRow("123456") << quint32(123456);
    // The largest number 32 bits can hold, and the upper end of the range.
    QTest::newRow("last") << quint32(4294967295u);
}

void DealsTest::dealNumberLaysOutItsOwnDeck() {
    QFETCH(quint32, number);
    NumberedTable table;
    table.form->DealNumber(number);
    table.FinishDeal();
    // The model's deck counts from 0 and the table's from 1, hence the i - 1 below.
    const model::DeckOrder deck = model::DeckForDeal(number);
    for (int i = 1; i <= 52; ++i)
        QCOMPARE(table.deck(i).Number(), deck[static_cast<std::size_t>(i - 1)].Number());
    QCOMPARE(table.form->DealNumberLabel->text(), QStringLiteral("nr %1").arg(number));
    QCOMPARE(table.model().DealNumber, number);
    QVERIFY(table.game().InputEnabled());
}

void DealsTest::parsingDealNumbers_data() {
    QTest::addColumn<QString>("text");
    // 0 can stand for a refusal because 0 itself is not a valid deal number.
    QTest::addColumn<qint64>("number"); // 0: refused
    QTest::newRow("one") << "1" << qint64(1);
    QTest::newRow("blanks") << " 42 " << qint64(42);
    QTest::newRow("largest") << "4294967295" << qint64(4294967295LL);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("too large") << "4294967296" << qint64(0);
    QTest::newRow("negative") << "-5" << qint64(0);
    QTest::newRow("letters") << "abc" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    // Worth 1, yet refused for its length: the largest number has ten digits.
    QTest::newRow("eleven digits") << "00000000001" << qint64(0);
}

void DealsTest::parsingDealNumbers() {
    QFETCH(QString, text);
    QFETCH(qint64, number);
    const std::optional<std::uint32_t> parsed = ParseDealNumber(text);
    QCOMPARE(parsed ? qint64(*parsed) : qint64(0), number);
}

void DealsTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<qint64>("deal"); // 0: none
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("refused");
    QTest::newRow("nothing") << QStringList{} << qint64(0) << false << false;
    QTest::newRow("--deal 5") << QStringList{"--deal", "5"} << qint64(5) << false << false;
    QTest::newRow("--deal=4294967295")
        << QStringList{"--deal=4294967295"} << qint64(4294967295LL) << false << false;
    QTest::newRow("--deal 0") << QStringList{"--deal", "0"} << qint64(0) << false << true;
    QTest::newRow("--deal x") << QStringList{"--deal", "x"} << qint64(0) << false << true;
    QTest::newRow("--deal alone") << QStringList{"--deal"} << qint64(0) << false << true;
    QTest::newRow("--help") << QStringList{"--help"} << qint64(0) << true << false;
    // "xcb" belongs to "-platform" and must be passed over with it, not refused as a stray
    // argument.
    QTest::newRow("Qt's own") << QStringList{"-platform", "xcb"} << qint64(0) << false << false;
    // "-reverse" takes no value, so the "--deal" after it must still be read as an option.
    QTest::newRow("Qt's own with =")
        << QStringList{"--style=fusion", "-reverse", "--deal", "7"} << qint64(7) << false << false;
    QTest::newRow("unknown option") << QStringList{"--nonsense"} << qint64(0) << false << true;
    QTest::newRow("unknown short option") << QStringList{"-x"} << qint64(0) << false << true;
    QTest::newRow("a stray argument") << QStringList{"5"} << qint64(0) << false << true;
    // Options that cannot all be done.
    QTest::newRow("--stats --deal 5")
        << QStringList{"--stats", "--deal", "5"} << qint64(5) << false << true;
    QTest::newRow("--deal 5 --stats")
        << QStringList{"--deal", "5", "--stats"} << qint64(5) << false << true;
    // The first number stays in `deal` even though the line is refused, so callers have to look at
    // `error` first.
    QTest::newRow("--deal 1 --deal 2")
        << QStringList{"--deal", "1", "--deal=2"} << qint64(1) << false << true;
}

void DealsTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(qint64, deal);
    QFETCH(bool, help);
    QFETCH(bool, refused);
    // Place 0 is the program's name, as in a real argv. The pointers below lead into these byte
    // arrays, which must therefore live until the command line has been read.
    std::vector<QByteArray> bytes{"floranty"};
    for (const QString& argument : arguments)
        bytes.push_back(argument.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& argument : bytes)
        argv.push_back(argument.constData());
    // No null pointer ends this argv, so reading has to stop at the count; "--deal" as the last
    // argument puts that to the test.
    const CommandLine line = ReadCommandLine(int(argv.size()), argv.data());
    QCOMPARE(line.deal ? qint64(*line.deal) : qint64(0), deal);
    QCOMPARE(line.help, help);
    QCOMPARE(!line.error.empty(), refused);
}

void DealsTest::dealNumberKeyAcceptedRefusedAndCancelled() {
    NumberedTable table;
    bool stillOpen = false;
    AnswerDealDialog(QStringLiteral("x12"), false, &stillOpen);
    Key(table, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(stillOpen); // a bad number keeps the dialog open with its message
    // A shuffle asks for a fresh seed once, so a count of 0 shows that no deal was begun behind
    // the dialog.
    QCOMPARE(table.services.randomizeCalls, 0);
    AnswerDealDialog(QString(), true, &stillOpen);
    Key(table, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(table.services.randomizeCalls, 0);
    QVERIFY(!table.form->Trozd.Enabled());
    AnswerDealDialog(QStringLiteral("777"), false, &stillOpen);
    Key(table, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!stillOpen);
    QCOMPARE(table.model().DealNumber, 777u);
    QVERIFY(table.form->Trozd.Enabled());
}

void DealsTest::restartDealsTheSameNumber() {
    TestTable table;
    // The 5 is what a newly drawn deal would get; a restart must leave it alone and use 31337
    // again.
    table.services.dealNumbers = {31337, 5};
    table.form->RozdajClick();
    table.FinishDeal();
    table.DragTop(1, 14);
    Key(table, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(table.form->Trozd.Enabled());
    QCOMPARE(table.services.seededDeals, (std::vector<std::uint32_t>{31337, 31337}));
    QCOMPARE(table.game().MoveCount(), 0);
    QCOMPARE(table.form->DealNumberLabel->text(), QStringLiteral("nr 31337"));
}

void DealsTest::redoTakesBackAnUndo() {
    TestTable table;
    table.DealInOrder();
    table.DragTop(1, 14);
    table.DragTop(2, 15);
    // A copy of the state after two moves; after two undos and two redos the piles and cards must
    // equal it exactly.
    const model::Table afterTwo = table.model();
    Key(table, Qt::Key_Z, Qt::ControlModifier);
    Key(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table.game().MoveCount(), 0);
    Key(table, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(table.game().MoveCount(), 1);
    QCOMPARE(table.form->Label1->text(), QStringLiteral("ruch 1: Dziesiątka  1 -> 14"));
    // The picture has to follow the model: as the first card on pile 14 it lies at fan place 0.
    QCOMPARE(table.pile(14).TopCard()->pos(), table.pile(14).FanPoint(0));
    // Ctrl+Shift+Z is the second key for redo.
    Key(table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(table.game().MoveCount(), 2);
    QCOMPARE(table.model().Piles, afterTwo.Piles);
    QCOMPARE(table.model().Cards, afterTwo.Cards);
    Key(table, Qt::Key_Y, Qt::ControlModifier); // nothing more to redo
    QCOMPARE(table.game().MoveCount(), 2);
}

void DealsTest::redoIsClearedByANewMoveAndADeal() {
    TestTable table;
    table.DealInOrder();
    table.DragTop(1, 14);
    table.DragTop(2, 15);
    table.form->Button3Click();
    // The undone move was 2 -> 15. If it could still be redone after this one, the count would
    // reach 3 and pile 2 would drop to three cards.
    table.DragTop(3, 15); // a new move
    table.form->RedoClick();
    QCOMPARE(table.game().MoveCount(), 2);
    QCOMPARE(table.pile(2).Count(), 4);
    // Leaves a move to redo, so that the new deal has something to clear.
    table.form->Button3Click();
    table.form->RozdajClick();
    table.FinishDeal();
    table.form->RedoClick();
    QCOMPARE(table.game().MoveCount(), 0);
}

// The held card goes back to its pile once, by its own change, before the move is redone.
void DealsTest::redoWhileACardIsHeldPutsItBackOnce() {
    // Declared before the table so that it is destroyed after it; the subscriber below holds a
    // reference to it.
    std::vector<model::What> heard;
    TestTable table;
    table.DealInOrder();
    table.DragTop(1, 14);
    table.form->Button3Click();
    // Subscribed after the move and the undo, so that `heard` starts with the card being taken.
    table.game().controller().Subscribe(
        [&heard](const model::Change& change) { heard.push_back(change.what); });
    table.HoldOver(*table.pile(2).TopCard(), 2);
    table.form->RedoClick();
    using model::What;
    QCOMPARE(heard, (std::vector<What>{What::CardTaken, What::CardPutBack, What::MoveRedone}));
    QCOMPARE(table.game().MoveCount(), 1);
}

void DealsTest::winnableOnlyDrawsWinnableDeals() {
    // The plain draws from this seed include deals that cannot be won, so the winnable-only
    // pick from the same seed has something to leave out.
    FakeServices plain(11);
    std::vector<std::uint32_t> winnable;
    int lost = 0;
    for (int deal = 0; deal < 1000; ++deal) {
        const std::uint32_t number = PickDealNumber(plain, false);
        if (IsWinnableDeal(number))
            winnable.push_back(number);
        else
            ++lost;
    }
    QVERIFY(lost > 0);

    // The same draws with every lost deal left out, in order.
    FakeServices services(11);
    for (const std::uint32_t number : winnable)
        QCOMPARE(PickDealNumber(services, true), number);

    // The solver's stop flag, left unset so that the search runs to a verdict.
    const std::atomic<bool> never{false};
    solver::Limits small; // another search path: tables far smaller than the game's
    // 1024 and 256 entries: the small tables send the solver another way through the same deals,
    // so its verdict is checked against a differently run search.
    small.tableEntries = std::size_t{1} << 10;
    small.bestFirstTables = std::size_t{1} << 8;
    for (int deal = 0; deal < 20; ++deal)
        QVERIFY2(solver::Decide(DealtTable(winnable[deal]), never, small) ==
                     solver::Verdict::Winnable,
                 qPrintable(QString::number(winnable[deal])));
    TestTable table;
    QVERIFY(!table.form->WinnableOnly());
    // W switches the choice on here; in the F2 test a second press switches it off again.
    Key(table, Qt::Key_W);
    QVERIFY(table.form->WinnableOnly());
    TestTable again(TestTable::Settings::Kept); // remembered
    QVERIFY(again.form->WinnableOnly());
}

// The deal found ahead of time: a lost number drawn first is passed over, and "Rozdaj"
// (here F2) deals the winnable one; without the choice, numbers are dealt as drawn.
void DealsTest::f2DealsOnlyWinnableDealsWhenAsked() {
    constexpr std::uint32_t LostDeal = 1562199473;
    constexpr std::uint32_t WinnableDeal = 123456;
    // Checked first, so that a change in the generator or the solver shows up here and not as a
    // puzzling failure below.
    QVERIFY(!IsWinnableDeal(LostDeal) && IsWinnableDeal(WinnableDeal));
    NumberedTable table;
    table.services.dealNumbers = {LostDeal, WinnableDeal};
    Key(table, Qt::Key_W);
    // Waits until the search ahead has taken both numbers. Refilling the list sooner would replace
    // numbers not yet drawn.
    QTRY_VERIFY(table.services.dealNumbers.empty()); // both drawn and judged ahead
    table.services.dealNumbers = {LostDeal};         // what a plain "Rozdaj" would deal
    Key(table, Qt::Key_F2);
    // Polled, because with the choice on the key may have to wait for a deal to be found.
    QTRY_COMPARE(table.model().DealNumber, WinnableDeal);
    table.FinishDeal();
    Key(table, Qt::Key_F2); // the next one, found meanwhile or waited for without blocking
    QTRY_VERIFY(table.model().DealNumber != WinnableDeal);
    QVERIFY(IsWinnableDeal(table.model().DealNumber));
    table.FinishDeal();
    Key(table, Qt::Key_W);
    table.services.dealNumbers = {LostDeal};
    Key(table, Qt::Key_F2);
    // Compared at once: with the choice off no search stands between the key and the deal, and
    // even a lost number is dealt.
    QCOMPARE(table.model().DealNumber, LostDeal);
}

QTEST_MAIN(DealsTest)
#include "test_deals.moc"
