// The game's controller on its own: each verb makes its change and announces it once, a
// verb with nothing to do announces nothing, and a table reached by a deal or by a restore
// is the same game.
#include "model/DealOrder.h"
#include "model/GameController.h"
#include "model/Restore.h"

#include <QTest>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using model::Change;
using model::GameController;
using model::Phase;
using model::Table;
using model::What;

Q_DECLARE_METATYPE(model::What)

namespace {

// Draws that shuffle the pack, which starts in card-number order, into `deck`
// (`deck[n - 1]` is Deck[n]).
class DrawsFor final : public model::ShuffleDraws {
public:
    explicit DrawsFor(const std::array<int, model::CardCount>& deck) {
        std::array<int, model::CardCount> pack{};
        for (int i = 0; i < model::CardCount; ++i)
            pack[static_cast<std::size_t>(i)] = i + 1;
        for (std::size_t i = 0; i < pack.size(); ++i) {
            std::size_t j = i;
            while (pack[j] != deck[i])
                ++j;
            std::swap(pack[i], pack[j]);
            draws_.push_back(static_cast<int>(j - i));
        }
    }
    void Seed(std::uint32_t) override {}
    int Draw(int) override { return draws_[next_++]; }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

// The deck that deals the given piles (card numbers bottom to top), the other dealt piles
// taking the remaining cards in card-number order.
std::array<int, model::CardCount> DeckDealing(const std::map<int, std::array<int, 4>>& piles) {
    std::array<int, model::CardCount> deck{};
    std::set<int> used;
    for (const auto& [p, cards] : piles)
        used.insert(cards.begin(), cards.end());
    int rest = 1;
    for (int n = model::CardCount; n >= 1; --n) {
        const auto it = piles.find(model::DealPile(n));
        if (it != piles.end()) {
            deck[static_cast<std::size_t>(n - 1)] = it->second[model::DealSlot(n)];
            continue;
        }
        while (used.count(rest))
            ++rest;
        deck[static_cast<std::size_t>(n - 1)] = rest++;
    }
    return deck;
}

// Pile 1 shows the seven of clubs over the jack; pile 2 the eight of diamonds over the
// seven of diamonds; pile 3 the seven of hearts on top; pile 5 is dealt the four fives.
const std::array<int, model::CardCount> SevensDeck = DeckDealing(
    {{1, {13, 12, 11, 7}}, {2, {15, 16, 20, 21}}, {3, {1, 2, 3, 33}}, {5, {5, 18, 31, 44}}});

void DealWhole(GameController& game, const std::array<int, model::CardCount>& deck) {
    DrawsFor draws(deck);
    game.Shuffle(9, draws);
    game.StartDeal();
    while (game.table().phase == Phase::Dealing)
        game.DealNextCard();
}

// Every Change the controller sends, each with the table it was sent over.
struct Heard {
    explicit Heard(GameController& game) {
        game.Subscribe([this, &game](const Change& change) {
            changes.push_back(change);
            tables.push_back(game.table());
        });
    }
    std::vector<Change> changes;
    std::vector<Table> tables;
};

using Verb = std::function<void(GameController&)>;
using Breaking = std::function<void(Table&)>;

} // namespace

Q_DECLARE_METATYPE(Verb)
Q_DECLARE_METATYPE(Breaking)

class ControllerTest : public QObject {
    Q_OBJECT

private slots:
    void eachVerbSendsOneChange_data();
    void eachVerbSendsOneChange();
    void nothingToDoSendsNothing_data();
    void nothingToDoSendsNothing();
    void dealingSendsEachStep();
    void theShuffleHoldsNoCard();
    void dealAndRestoreReachTheSameTable();
    void savedDealLaysOutAsDealt();
    void restoreRefusesATableTheGameCannotBeIn_data();
    void restoreRefusesATableTheGameCannotBeIn();
    void listenersHearStageByStage();
};

// From the dealt sevens, after `before`, the verb sends exactly one Change, over the table
// as the verb left it, naming what happened.
void ControllerTest::eachVerbSendsOneChange_data() {
    QTest::addColumn<Verb>("before");
    QTest::addColumn<Verb>("verb");
    QTest::addColumn<What>("what");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("pile");
    QTest::addColumn<int>("refused");
    QTest::addColumn<int>("moveNumber");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");
    const Verb nothing = [](GameController&) {};
    const Verb takeSeven = [](GameController& g) { g.Take(1); };
    const Verb moveAndUndo = [](GameController& g) {
        g.Move(1, 14);
        g.Undo();
    };
    QTest::newRow("take") << nothing << takeSeven << What::CardTaken << 7 << 1 << 0 << 0 << false
                          << false;
    QTest::newRow("drop on an empty pile")
        << takeSeven << Verb([](GameController& g) { g.Drop(14); }) << What::MoveMade << 7 << 14
        << 0 << 1 << true << false;
    QTest::newRow("drop on a seven") << Verb([](GameController& g) {
        g.Move(3, 14);
        g.Take(1);
    }) << Verb([](GameController& g) { g.Drop(14); })
                                     << What::MoveMade << 7 << 14 << 0 << 2 << true << false;
    QTest::newRow("drop refused") << takeSeven << Verb([](GameController& g) { g.Drop(2); })
                                  << What::CardPutBack << 7 << 1 << 2 << 0 << false << false;
    QTest::newRow("drop on its own pile")
        << takeSeven << Verb([](GameController& g) { g.Drop(1); }) << What::CardPutBack << 7 << 1
        << 0 << 0 << false << false;
    QTest::newRow("put back") << takeSeven << Verb([](GameController& g) { g.PutBack(); })
                              << What::CardPutBack << 7 << 1 << 0 << 0 << false << false;
    QTest::newRow("move") << nothing << Verb([](GameController& g) { g.Move(1, 14); })
                          << What::MoveMade << 7 << 14 << 0 << 1 << true << false;
    QTest::newRow("undo") << Verb([](GameController& g) { g.Move(1, 14); })
                          << Verb([](GameController& g) { g.Undo(); }) << What::MoveUndone << 7 << 1
                          << 0 << 0 << false << true;
    QTest::newRow("redo") << moveAndUndo << Verb([](GameController& g) { g.Redo(); })
                          << What::MoveRedone << 7 << 14 << 0 << 1 << true << false;
    QTest::newRow("a new move forgets the redo")
        << moveAndUndo << Verb([](GameController& g) { g.Move(3, 15); }) << What::MoveMade << 33
        << 15 << 0 << 1 << true << false;
    QTest::newRow("clear") << nothing << Verb([](GameController& g) { g.Clear(); })
                           << What::TableCleared << 0 << 0 << 0 << 0 << false << false;
}

void ControllerTest::eachVerbSendsOneChange() {
    QFETCH(Verb, before);
    QFETCH(Verb, verb);
    QFETCH(What, what);
    GameController game;
    DealWhole(game, SevensDeck);
    before(game);
    Heard heard(game);
    verb(game);
    QCOMPARE(int(heard.changes.size()), 1);
    const Change& change = heard.changes.front();
    QVERIFY(heard.tables.front() == game.table());
    QCOMPARE(change.what, what);
    QTEST(change.card, "card");
    QTEST(change.pile, "pile");
    QTEST(change.refused, "refused");
    QTEST(change.moveNumber, "moveNumber");
    QTEST(change.canUndo, "canUndo");
    QTEST(change.canRedo, "canRedo");
    QCOMPARE(change.phase, game.table().phase);
    QCOMPARE(change.moveNumber, game.table().history.MoveCount);
    if (what != What::CardTaken)
        QCOMPARE(game.table().DragCard, 0);
}

// A verb that finds nothing to do, after what the row does first, leaves the table as it
// was and sends nothing.
void ControllerTest::nothingToDoSendsNothing_data() {
    QTest::addColumn<Verb>("before");
    QTest::addColumn<Verb>("idle");
    const Verb nothing = [](GameController&) {};
    const Verb takeSeven = [](GameController& g) { g.Take(1); };
    QTest::newRow("take from an empty pile")
        << nothing << Verb([](GameController& g) { g.Take(14); });
    QTest::newRow("take a second card") << takeSeven << Verb([](GameController& g) { g.Take(2); });
    QTest::newRow("take with no game")
        << Verb([](GameController& g) { g.Clear(); }) << Verb([](GameController& g) { g.Take(1); });
    QTest::newRow("drop with nothing held")
        << nothing << Verb([](GameController& g) { g.Drop(3); });
    QTest::newRow("put back with nothing held")
        << nothing << Verb([](GameController& g) { g.PutBack(); });
    QTest::newRow("move against the rules")
        << nothing << Verb([](GameController& g) { g.Move(1, 2); });
    QTest::newRow("move from an empty pile")
        << nothing << Verb([](GameController& g) { g.Move(14, 15); });
    QTest::newRow("move while a card is held")
        << takeSeven << Verb([](GameController& g) { g.Move(3, 14); });
    QTest::newRow("undo with no history") << nothing << Verb([](GameController& g) { g.Undo(); });
    QTest::newRow("redo with nothing undone")
        << nothing << Verb([](GameController& g) { g.Redo(); });
    QTest::newRow("undo while a card is held") << Verb([](GameController& g) {
        g.Move(1, 14);
        g.Take(3);
    }) << Verb([](GameController& g) { g.Undo(); });
    QTest::newRow("deal a card after the deal")
        << nothing << Verb([](GameController& g) { g.DealNextCard(); });
}

void ControllerTest::nothingToDoSendsNothing() {
    QFETCH(Verb, before);
    QFETCH(Verb, idle);
    GameController game;
    DealWhole(game, SevensDeck);
    before(game);
    const Table was = game.table();
    Heard heard(game);
    idle(game);
    QCOMPARE(int(heard.changes.size()), 0);
    QVERIFY(game.table() == was);
}

// The shuffle, the deal's start and each landing are announced in turn; the last landing
// as DealFinished, with play on.
void ControllerTest::dealingSendsEachStep() {
    GameController game;
    Heard heard(game);
    DealWhole(game, SevensDeck);
    QCOMPARE(int(heard.changes.size()), 2 + model::CardCount);
    QCOMPARE(heard.changes[0].what, What::ShuffleBegun);
    QCOMPARE(heard.changes[0].phase, Phase::Shuffling);
    QCOMPARE(heard.changes[0].dealNumber, 9u);
    QCOMPARE(heard.changes[1].what, What::DealBegun);
    QCOMPARE(heard.changes[1].phase, Phase::Dealing);
    for (int n = model::CardCount; n >= 1; --n) {
        const Change& landed = heard.changes[static_cast<std::size_t>(2 + model::CardCount - n)];
        QCOMPARE(landed.what, n == 1 ? What::DealFinished : What::CardDealt);
        QCOMPARE(landed.card, SevensDeck[static_cast<std::size_t>(n - 1)]);
        QCOMPARE(landed.pile, model::DealPile(n));
        QCOMPARE(landed.slot, model::DealSlot(n));
        QCOMPARE(landed.phase, n == 1 ? Phase::Playing : Phase::Dealing);
    }
}

// The shuffle exchanges the cards without passing them through the held card, and a new
// deal begun while a card is held leaves none held.
void ControllerTest::theShuffleHoldsNoCard() {
    GameController game;
    DealWhole(game, SevensDeck);
    QVERIFY(game.Take(1));
    DrawsFor draws(SevensDeck);
    game.Shuffle(3, draws);
    game.StartDeal();
    QCOMPARE(game.table().DragCard, 0);
    QCOMPARE(game.table().SourcePile, 0);
    while (game.table().phase == Phase::Dealing)
        game.DealNextCard();
    GameController fresh;
    DealWhole(fresh, SevensDeck);
    QCOMPARE(game.table().Piles, fresh.table().Piles);
    QCOMPARE(game.table().Cards, fresh.table().Cards);
    QCOMPARE(game.table().DragCard, 0);
}

// A game restored from a table is that very game, whether the table was dealt or played.
void ControllerTest::dealAndRestoreReachTheSameTable() {
    GameController dealt;
    DealWhole(dealt, SevensDeck);
    GameController restored;
    Heard heard(restored);
    QVERIFY(restored.Restore(dealt.table()));
    QVERIFY(restored.table() == dealt.table());
    QCOMPARE(int(heard.changes.size()), 1);
    QCOMPARE(heard.changes.front().what, What::TableRestored);
    dealt.Move(1, 14);
    dealt.Move(3, 14);
    dealt.Undo();
    QVERIFY(restored.Restore(dealt.table()));
    QVERIFY(restored.table() == dealt.table());
    restored.Redo();
    dealt.Redo();
    QVERIFY(restored.table() == dealt.table());
}

// The deal file's deck laid out again is the table a deal of the same piles reaches: a
// dealt four of a kind stays open in both.
void ControllerTest::savedDealLaysOutAsDealt() {
    GameController dealt;
    DealWhole(dealt, SevensDeck);
    // The saved deal lays the group once dealt to pile p on pile 14 - p: save the deck that
    // deals the mirror of the sevens.
    std::array<std::uint8_t, model::CardCount> saved{};
    for (int n = 1; n <= model::CardCount; ++n) {
        const int mirror =
            model::CardCount - 4 * (model::DealtPiles - model::DealPile(n)) - model::DealSlot(n);
        saved[static_cast<std::size_t>(n - 1)] =
            static_cast<std::uint8_t>(SevensDeck[static_cast<std::size_t>(mirror - 1)]);
    }
    GameController restored;
    QVERIFY(restored.Restore(model::LaidOutDeal(saved)));
    const Table& a = dealt.table();
    const Table& b = restored.table();
    QCOMPARE(b.Piles, a.Piles);
    QCOMPARE(b.Cards, a.Cards);
    QCOMPARE(b.CompletedSets, 0);
    QVERIFY(!b.Piles[5].Completed);
    QCOMPARE(b.phase, a.phase);
    QVERIFY(b.history == a.history);
    QCOMPARE(b.DragCard, a.DragCard);
    QCOMPARE(b.SourcePile, a.SourcePile);
}

void ControllerTest::restoreRefusesATableTheGameCannotBeIn_data() {
    QTest::addColumn<Breaking>("breakIt");
    QTest::newRow("card on two piles") << Breaking([](Table& t) {
        t.Piles[14].Slot[0] = t.Piles[1].Slot[3];
        t.Piles[14].Count = 1;
    });
    QTest::newRow("count below its slots") << Breaking([](Table& t) { t.Piles[2].Count = 3; });
    QTest::newRow("card lost") << Breaking([](Table& t) {
        t.Piles[2].Count = 3;
        t.Piles[2].Slot[3] = 0;
    });
    QTest::newRow("completed without a set") << Breaking([](Table& t) {
        t.Piles[1].Completed = true;
        t.CompletedSets = 1;
    });
    QTest::newRow("sets miscounted") << Breaking([](Table& t) { t.CompletedSets = 1; });
    QTest::newRow("history names no pile") << Breaking([](Table& t) {
        t.history.MoveCount = 1;
        t.history.Moves[1] = {0, 3, 5};
    });
    QTest::newRow("in the middle of a deal")
        << Breaking([](Table& t) { t.phase = Phase::Dealing; });
    QTest::newRow("deck misses a card") << Breaking([](Table& t) { t.Deck[1] = t.Deck[2]; });
}

void ControllerTest::restoreRefusesATableTheGameCannotBeIn() {
    QFETCH(Breaking, breakIt);
    GameController dealt;
    DealWhole(dealt, SevensDeck);
    Table broken = dealt.table();
    breakIt(broken);
    GameController game;
    Heard heard(game);
    QVERIFY(!game.Restore(broken));
    QVERIFY(game.table() == Table{});
    QCOMPARE(int(heard.changes.size()), 0);
}

// Whatever the order they subscribed in, the listeners hear a change stage by stage, and
// within a stage first come, first served; one gone stays silent.
void ControllerTest::listenersHearStageByStage() {
    using Stage = GameController::Stage;
    GameController game;
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string name) {
        return [&heard, name](const Change&) { heard.push_back(name); };
    };
    game.Subscribe(hear("tell"));
    game.Subscribe(hear("show"), Stage::Show);
    const int gone = game.Subscribe(hear("gone"), Stage::Follow);
    game.Subscribe(hear("follow"), Stage::Follow);
    game.Subscribe(hear("keep"), Stage::Keep);
    game.Subscribe(hear("show again"), Stage::Show);
    game.Unsubscribe(gone);
    game.Clear();
    QCOMPARE(heard, (std::vector<std::string>{"keep", "follow", "show", "show again", "tell"}));
}

QTEST_APPLESS_MAIN(ControllerTest)
#include "test_controller.moc"
