// What a screen reader hears: the names of the cards and piles, what is said after each
// change to the game, and the accessible objects and events of the real window (offscreen,
// no bus: the events are caught where the bus would take them).
#include "TestTable.h"
#include "table/Announcements.h"
#include "table/SpokenNames.h"
#include "toolkit/Accessibility.h"
#include "window/Assistant.h"
#include "window/KeyboardPlay.h"
#include "window/TableSpeech.h"

#include <QAccessible>
#include <QTest>

namespace {

int CardOf(int suit, int rank) {
    return model::Card{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rank)}.Number();
}

const int QueenOfHearts = CardOf(3, 12);
const int SevenOfSpades = CardOf(4, 7);
const int QueenOfClubs = CardOf(1, 12);

void Put(model::Table& table, int pile, std::initializer_list<int> cards) {
    model::Pile& p = table.Piles[pile];
    for (int card : cards)
        p.Slot[p.Count++] = static_cast<std::uint8_t>(card);
}

model::Change MoveChange(model::What what, int card, int from, int to, int moveNumber) {
    model::Change change;
    change.what = what;
    change.card = card;
    change.move = {from, to, model::Table::RankOf(card)};
    change.moveNumber = moveNumber;
    return change;
}

QAccessibleInterface* TableObject(TestTable& table) {
    return QAccessible::queryAccessibleInterface(table.form->Client());
}

// An accessibility event as a reader on the bus would have met it: what its object said of
// itself at that moment.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
};
std::vector<Heard> heard;

void Hear(QAccessibleEvent& event) {
    QAccessibleInterface* object = event.accessibleInterface();
    heard.push_back({event.type(), event.object(), object ? object->role() : QAccessible::NoRole,
                     object ? object->text(QAccessible::Name) : QString()});
}

// While it lives, a screen reader counts as listening, and the events the game sends are
// heard here instead of going to a bus.
class Listening {
public:
    Listening() {
        heard.clear();
        toolkit::ListenToAccessibility(Hear);
    }
    ~Listening() { toolkit::ListenToAccessibility({}); }
};

// What was announced from event `from` on: each notification that appeared, by its name. A
// notification appears as it is hidden and shown again, or a reader would not say it anew.
QStringList Announced(std::size_t from = 0) {
    QStringList said;
    for (std::size_t k = from; k < heard.size(); ++k) {
        const Heard& event = heard[k];
        if (event.type != QAccessible::ObjectShow || event.role != QAccessible::Notification)
            continue;
        const bool hiddenFirst = k > 0 && heard[k - 1].type == QAccessible::ObjectHide &&
                                 heard[k - 1].object == event.object;
        said << (hiddenFirst ? event.name
                             : QStringLiteral("(shown, not hidden first) ") + event.name);
    }
    return said;
}

// The name the pile had when it was last said to have changed, from event `from` on.
QString RenamedTo(TestTable& table, int pile, std::size_t from) {
    QString name;
    for (std::size_t k = from; k < heard.size(); ++k)
        if (heard[k].type == QAccessible::NameChanged && heard[k].object == &table.pile(pile))
            name = heard[k].name;
    return name;
}

void Keys(TestTable& table, const std::vector<QKeySequence>& keys) {
    table.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table.form.get()));
    for (const QKeySequence& key : keys)
        QTest::keyClick(table.form->windowHandle(), key[0].key(), key[0].keyboardModifiers());
}

const auto Take5 = {QKeySequence(Qt::Key_5), QKeySequence(Qt::Key_Space)};
const auto DropOn14 = {QKeySequence(Qt::Key_9), QKeySequence(Qt::Key_Down),
                       QKeySequence(Qt::Key_Return)};

// Pile 5 ends in the three of diamonds; piles 1-13 are full, 14 and 15 empty.
void DealFive(TestTable& table) {
    table.DealOrder(DealWith({{5, {QueenOfHearts, SevenOfSpades, QueenOfClubs, CardOf(2, 3)}}}));
}

// No name or description on the table holds what was said.
void NoEventTextKept(TestTable& table) {
    QAccessibleInterface* stol = TableObject(table);
    QCOMPARE(stol->text(QAccessible::Description), QString());
    for (int p = 0; p < model::PileCount; ++p) {
        QCOMPARE(stol->child(p)->text(QAccessible::Description), QString());
        QVERIFY(stol->child(p)
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Stos %1: ").arg(p + 1)));
    }
}

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void cardNames_data();
    void cardNames();
    void setNames_data();
    void setNames();
    void pileNames_data();
    void pileNames();
    void wholeTable();
    void announcements_data();
    void announcements();
    void hintAndStanding();
    void tableObjects();
    void focusFollowsFrame();
    void eachKeyAnnounced();
    void pilesRenamedWithTheirNewTop();
    void readingKeys();
    void verdictSaidWhenItChanges();
    void notesAndFirstContact();
    void silentWithoutReader();
};

void TestSpeech::cardNames_data() {
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("name");
    QTest::newRow("ace of clubs") << 1 << 1 << "as trefl";
    QTest::newRow("two of diamonds") << 2 << 2 << "dwójka karo";
    QTest::newRow("eight of diamonds") << 2 << 8 << "ósemka karo";
    QTest::newRow("ten of hearts") << 3 << 10 << "dziesiątka kier";
    QTest::newRow("jack of spades") << 4 << 11 << "walet pik";
    QTest::newRow("queen of hearts") << 3 << 12 << "dama kier";
    QTest::newRow("king of spades") << 4 << 13 << "król pik";
    QTest::newRow("five of clubs") << 1 << 5 << "piątka trefl";
}

void TestSpeech::cardNames() {
    QFETCH(int, suit);
    QFETCH(int, rank);
    QFETCH(QString, name);
    QCOMPARE(SpokenCardName(CardOf(suit, rank)), name);
}

void TestSpeech::setNames_data() {
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("name");
    const char* const names[] = {"asów",    "dwójek",   "trójek", "czwórek",    "piątek",
                                 "szóstek", "siódemek", "ósemek", "dziewiątek", "dziesiątek",
                                 "waletów", "dam",      "króli"};
    for (int rank = 1; rank <= model::RankCount; ++rank)
        QTest::newRow(names[rank - 1])
            << rank << QStringLiteral("komplet ") + QString::fromUtf8(names[rank - 1]);
}

void TestSpeech::setNames() {
    QFETCH(int, rank);
    QFETCH(QString, name);
    QCOMPARE(SpokenSetName(rank), name);
}

void TestSpeech::pileNames_data() {
    QTest::addColumn<int>("pile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("top");
    QTest::newRow("three cards") << 5 << "Stos 5: dama kier, siódemka pik, dama trefl na wierzchu"
                                 << "dama trefl";
    QTest::newRow("one card") << 1 << "Stos 1: as trefl"
                              << "as trefl";
    QTest::newRow("empty") << 14 << "Stos 14: pusty"
                           << "pusty";
    QTest::newRow("completed") << 3 << "Stos 3: komplet asów"
                               << "komplet asów";
    QTest::newRow("being dealt: only the landed cards") << 7 << "Stos 7: król pik"
                                                        << "król pik";
}

void TestSpeech::pileNames() {
    QFETCH(int, pile);
    QFETCH(QString, name);
    QFETCH(QString, top);
    model::Table table;
    Put(table, 5, {QueenOfHearts, SevenOfSpades, QueenOfClubs});
    Put(table, 1, {CardOf(1, 1)});
    Put(table, 3, {CardOf(2, 1), CardOf(3, 1), CardOf(4, 1), CardOf(1, 1)});
    table.Piles[3].Completed = true;
    table.Piles[7].Slot[0] = static_cast<std::uint8_t>(CardOf(4, 13));
    table.Piles[7].Count = model::PileCapacity; // read full from its first landing on
    QCOMPARE(SpokenPileName(table, pile), name);
    QCOMPARE(SpokenPileTop(table, pile), top);
}

void TestSpeech::wholeTable() {
    model::Table table;
    Put(table, 1, {QueenOfHearts, SevenOfSpades});
    Put(table, 2, {CardOf(2, 1), CardOf(3, 1), CardOf(4, 1), CardOf(1, 1)});
    table.Piles[2].Completed = true;
    QCOMPARE(SpokenTable(table), "Stół. 1: siódemka pik; 2: komplet asów; 3: pusty; 4: pusty; "
                                 "5: pusty; 6: pusty; 7: pusty; 8: pusty; 9: pusty; 10: pusty; "
                                 "11: pusty; 12: pusty; 13: pusty; 14: pusty; 15: pusty");
    // The held card is off its pile, in the player's hand.
    table.Piles[1].Count = 1;
    table.DragCard = static_cast<std::uint8_t>(SevenOfSpades);
    table.SourcePile = 1;
    table.Cards[SevenOfSpades].Movable = true;
    QVERIFY(table.Dragging());
    QVERIFY(SpokenTable(table).startsWith("Stół. 1: dama kier; 2: komplet asów;"));
    QVERIFY(SpokenTable(table).endsWith("15: pusty. W ręce siódemka pik"));
}

void TestSpeech::announcements_data() {
    using model::What;
    QTest::addColumn<model::Change>("change");
    QTest::addColumn<QString>("said");
    model::Change change;

    change = {};
    change.what = What::DealBegun;
    change.dealNumber = 123;
    QTest::newRow("numbered deal begun") << change << "Rozdanie nr 123";
    change.dealNumber = 0;
    QTest::newRow("deal without a number") << change << "Rozdanie";
    change.what = What::DealFinished;
    QTest::newRow("deal finished") << change << "Karty rozdane";
    for (What silent : {What::ShuffleBegun, What::CardDealt, What::TableCleared}) {
        change.what = silent;
        QTest::addRow("silent %d", int(silent)) << change << "";
    }
    change.what = What::TableRestored;
    QTest::newRow("restored") << change << "Stół odtworzony";

    change = {};
    change.what = What::CardTaken;
    change.card = QueenOfHearts;
    change.pile = 5;
    QTest::newRow("taken") << change << "W ręce dama kier ze stosu 5";
    change.what = What::CardPutBack;
    QTest::newRow("put back") << change << "dama kier wraca na stos 5";
    change.refused = 7;
    QTest::newRow("refused") << change << "Stos 7 nie przyjmie karty, dama kier wraca na stos 5";

    change = MoveChange(What::MoveMade, QueenOfHearts, 5, 14, 12);
    QTest::newRow("move") << change << "dama kier na stos 14";
    change.completed = 14;
    QTest::newRow("move completing a set") << change << "dama kier na stos 14, komplet dam";
    change.won = true;
    QTest::newRow("the winning move") << change << "dama kier na stos 14, komplet dam. Wygrana!";

    change = MoveChange(What::MoveUndone, CardOf(4, 13), 5, 14, 11);
    QTest::newRow("undo") << change << "Cofnięto ruch 12: król pik wraca na stos 5";
    change.reopened = true;
    QTest::newRow("undo of a set")
        << change << "Cofnięto ruch 12: król pik wraca na stos 5, komplet króli rozbity";

    change = MoveChange(What::MoveRedone, CardOf(2, 11), 5, 14, 12);
    QTest::newRow("redo") << change << "Powtórzono ruch 12: walet karo na stos 14";
    change.completed = 14;
    QTest::newRow("redo completing a set")
        << change << "Powtórzono ruch 12: walet karo na stos 14, komplet waletów";
}

void TestSpeech::announcements() {
    QFETCH(model::Change, change);
    QFETCH(QString, said);
    QCOMPARE(Announcement(change), said);
}

void TestSpeech::hintAndStanding() {
    model::Table table;
    Put(table, 5, {QueenOfClubs, QueenOfHearts});
    QCOMPARE(HintAnnouncement(table, 5, 14), "Podpowiedź: dama kier na stos 14");
    QCOMPARE(HintAnnouncement(table, 6, 14), ""); // nothing to move there
    QCOMPARE(StandingAnnouncement(12, "Bez wyjścia od ruchu 12", 123),
             "Ruch 12. Bez wyjścia od ruchu 12. Rozdanie nr 123.");
    QCOMPARE(StandingAnnouncement(0, "", 0), "Ruch 0. Rozdanie bez numeru.");
}

// The table is one object with the fifteen piles as its children, each pile the parent of
// its cards; the frame and the hint's outlines on the table are not among them.
void TestSpeech::tableObjects() {
    TestTable table;
    table.DealOrder(DealWith({{5, {QueenOfHearts, SevenOfSpades, QueenOfClubs, CardOf(2, 3)}}}));
    QAccessibleInterface* stol = TableObject(table);
    QVERIFY(stol);
    QCOMPARE(stol->text(QAccessible::Name), "Stół");
    QCOMPARE(stol->childCount(), model::PileCount);
    QAccessibleInterface* pile5 = stol->child(4);
    QCOMPARE(pile5->text(QAccessible::Name),
             "Stos 5: dama kier, siódemka pik, dama trefl, trójka karo na wierzchu");
    QCOMPARE(stol->child(13)->text(QAccessible::Name), "Stos 14: pusty");
    QCOMPARE(stol->indexOfChild(pile5), 4);
    QCOMPARE(pile5->parent()->object(), table.form->Client());
    QCOMPARE(pile5->childCount(), 4);
    QAccessibleInterface* card = pile5->child(1);
    QCOMPARE(card->text(QAccessible::Name), "siódemka pik");
    QCOMPARE(card->parent()->object(), &table.pile(5));
    QCOMPARE(pile5->indexOfChild(card), 1);
    // Taken, a card leaves its pile: the pile's name and children follow the model.
    QTest::keyClick(table.form->windowHandle(), Qt::Key_5);
    QTest::keyClick(table.form->windowHandle(), Qt::Key_Space);
    QCOMPARE(pile5->childCount(), 3);
    QCOMPARE(pile5->text(QAccessible::Name),
             "Stos 5: dama kier, siódemka pik, dama trefl na wierzchu");
}

void TestSpeech::focusFollowsFrame() {
    TestTable table;
    table.DealInOrder();
    QAccessibleInterface* stol = TableObject(table);
    TableSpeech& speech = *table.form->speech();
    QCOMPARE(speech.FocusedPile(), 0);
    QTest::keyClick(table.form->windowHandle(), Qt::Key_Down);
    QCOMPARE(speech.FocusedPile(), 1);
    QCOMPARE(stol->focusChild()->object(), &table.pile(1));
    QVERIFY(stol->child(0)->state().focused);
    QTest::keyClick(table.form->windowHandle(), Qt::Key_7);
    QCOMPARE(speech.FocusedPile(), 7);
    QVERIFY(stol->child(6)->state().focused);
    QVERIFY(!stol->child(0)->state().focused);
    // A press of the mouse hides the frame: no pile has the focus.
    table.Press(table.pile(15).geometry().center());
    table.Release(table.pile(15).geometry().center());
    QCOMPARE(speech.FocusedPile(), 0);
}

// Each key's outcome is announced as a notification after the key, and nothing on the table
// keeps the words: a reader that comes to a pile later hears the pile as it is.
void TestSpeech::eachKeyAnnounced() {
    TestTable table;
    DealFive(table);
    Listening listening;
    struct Step {
        std::vector<QKeySequence> keys;
        QString said;
    };
    const Step steps[] = {
        {Take5, "W ręce trójka karo ze stosu 5"},
        {{Qt::Key_6, Qt::Key_Space}, "Stos 6 nie przyjmie karty, trójka karo wraca na stos 5"},
        {Take5, "W ręce trójka karo ze stosu 5"},
        {{Qt::Key_Escape}, "trójka karo wraca na stos 5"},
        {Take5, "W ręce trójka karo ze stosu 5"},
        {DropOn14, "trójka karo na stos 14"},
        {{QKeySequence(Qt::CTRL | Qt::Key_Z)}, "Cofnięto ruch 1: trójka karo wraca na stos 5"},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         "Powtórzono ruch 1: trójka karo na stos 14"},
    };
    for (const Step& step : steps) {
        const std::size_t before = heard.size();
        Keys(table, step.keys);
        QVERIFY2(Announced(before).contains(step.said),
                 qPrintable(Announced(before).join(" | ") + " lacks " + step.said));
        NoEventTextKept(table);
    }
}

// After a move, an undo and a redo, the piles the card left and reached are said to have
// changed, and at that moment each already names its new top card.
void TestSpeech::pilesRenamedWithTheirNewTop() {
    TestTable table;
    DealFive(table);
    Listening listening;
    const QString left = "Stos 5: dama kier, siódemka pik, dama trefl na wierzchu";
    const QString full = "Stos 5: dama kier, siódemka pik, dama trefl, trójka karo na wierzchu";
    struct Step {
        const char* what;
        std::vector<QKeySequence> keys;
        QString pile5, pile14;
    };
    std::vector<QKeySequence> move = Take5;
    move.insert(move.end(), DropOn14.begin(), DropOn14.end());
    const Step steps[] = {
        {"move", move, left, "Stos 14: trójka karo"},
        {"undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, full, "Stos 14: pusty"},
        {"redo", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, left, "Stos 14: trójka karo"},
    };
    for (const Step& step : steps) {
        const std::size_t before = heard.size();
        Keys(table, step.keys);
        QCOMPARE(RenamedTo(table, 5, before), step.pile5);
        QCOMPARE(RenamedTo(table, 14, before), step.pile14);
    }
}

// T and I are said as they are pressed, framed pile or not.
void TestSpeech::readingKeys() {
    TestTable table;
    table.DealInOrder();
    // I reads the verdict too once the solver has it: wait for it, so that I says it.
    const VerdictWatch& watch = table.form->assistant().verdict();
    QTRY_VERIFY(!watch.Text().isEmpty());
    Listening listening;
    Keys(table, {Qt::Key_I});
    QTRY_VERIFY(!Announced().isEmpty());
    QCOMPARE(Announced().back(), QStringLiteral("Ruch 0. %1. Rozdanie nr %2.")
                                     .arg(watch.Text())
                                     .arg(table.model().DealNumber));
    Keys(table, {Qt::Key_3, Qt::Key_T});
    const QString said = Announced().back();
    QVERIFY2(said.startsWith("Stół. 1: ") && said.endsWith("14: pusty; 15: pusty"),
             qPrintable(said));
    NoEventTextKept(table);
}

// The verdict is said when the verdict watch has a new one: once per table, not again when
// a change leaves it as it was, and again after a new deal.
void TestSpeech::verdictSaidWhenItChanges() {
    TestTable table;
    Listening listening;
    VerdictWatch& watch = table.form->assistant().verdict();
    table.DealInOrder();
    QTRY_VERIFY(!watch.Text().isEmpty());
    const QString verdict = watch.Text();
    QCOMPARE(Announced().count(verdict), 1);
    Keys(table, {Qt::Key_5, Qt::Key_Space, Qt::Key_Escape});
    bool known = false;
    watch.WhenKnown([&](const VerdictWatch::Verdicts&) { known = true; });
    QTRY_VERIFY(known);
    QCOMPARE(watch.Text(), verdict);
    QCOMPARE(Announced().count(verdict), 1);
    table.DealInOrder();
    QTRY_COMPARE(Announced().count(verdict), 2);
    QVERIFY(Announced().contains(QStringLiteral("Rozdanie nr %1").arg(table.model().DealNumber)));
    QVERIFY(Announced().contains("Karty rozdane"));
}

// The notes of W and V are said as they show; the first time the window is active the
// player is told what to do, and only then.
void TestSpeech::notesAndFirstContact() {
    TestTable table;
    table.DealInOrder();
    Listening listening;
    Keys(table, {Qt::Key_W});
    Keys(table, {Qt::Key_V});
    QStringList said = Announced();
    QVERIFY2(said.contains("Tylko rozdania do wygrania"), qPrintable(said.join(" | ")));
    QVERIFY2(said.contains("Ocena ukryta (V pokazuje)"), qPrintable(said.join(" | ")));
    for (int k = 0; k < 2; ++k) {
        QEvent activated(QEvent::WindowActivate);
        QCoreApplication::sendEvent(table.form.get(), &activated);
    }
    QCOMPARE(Announced().count(TableSpeech::FirstContact), 1);
}

// Without a screen reader nothing is said, and no notification is made.
void TestSpeech::silentWithoutReader() {
    TestTable table;
    table.DealInOrder();
    Keys(table, {Qt::Key_5, Qt::Key_Space, Qt::Key_Escape, Qt::Key_T, Qt::Key_I, Qt::Key_W});
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(table.form.get(), &activated);
    for (QObject* object : table.form->findChildren<QObject*>()) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(object);
        QVERIFY(!shown || shown->role() != QAccessible::Notification);
    }
}

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
