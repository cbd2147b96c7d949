// The game's model on its own: rules, dealing, placing, undo, the history's limit and the
// deal file's bytes, with no window and no widget.
#include "dealfile/DealFileFormat.h"
#include "model/Dealing.h"
#include "model/Play.h"
#include "model/Rules.h"

#include <QTest>
#include <map>
#include <set>

using model::Phase;
using model::Table;

namespace {

// Deals the deck as it lies in `table.Deck`, landing every card at once.
void Deal(Table& table) {
    model::StartDeal(table);
    while (table.DealIndex > 0)
        model::LandDealtCard(table);
}

// Deck order that deals the given piles (card numbers bottom to top) and fills the other
// dealt piles with the remaining cards in card-number order.
Table DealtWith(const std::map<int, std::array<int, 4>>& piles) {
    Table table;
    std::vector<int> rest;
    std::set<int> used;
    for (const auto& [p, cards] : piles)
        used.insert(cards.begin(), cards.end());
    for (int c = 1; c <= model::CardCount; ++c)
        if (!used.count(c))
            rest.push_back(c);
    std::size_t next = 0;
    for (int n = model::CardCount; n >= 1; --n) {
        const int p = model::DealPile(n);
        const int k = model::DealSlot(n);
        const auto it = piles.find(p);
        table.Deck[n] = static_cast<std::uint8_t>(it != piles.end() ? it->second[k] : rest[next++]);
    }
    Deal(table);
    return table;
}

// Picks up the top card of `from` and puts it on `to`, as a drag does.
model::Placement Move(Table& table, int from, int to) {
    const int card = model::ZeStolu(table, from);
    const model::Placement placed = model::NaStol(table, card, to);
    return placed;
}

// Sevens: pile 1 shows the seven of clubs over the jack; pile 2 the eight of diamonds
// over the seven of diamonds. Pile 5 is dealt the four fives.
Table Sevens() {
    return DealtWith({{1, {13, 12, 11, 7}}, {2, {15, 16, 20, 21}}, {5, {5, 18, 31, 44}}});
}

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void dealFillsThirteenPilesInDeckOrder();
    void placingRecordsLocksAndCompletes();
    void fullTargetSendsTheCardBack();
    void undoRestoresTheTableExactly();
    void undoReopensASetAndCompletesADealtOne();
    void wonGameTakesNothingBack();
    void historyKeepsTheLastTwoHundredMoves();
    void dealFileBytes();
};

void ModelTest::rules_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("topRank");
    QTest::addColumn<int>("rank");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("empty pile") << 0 << 0 << 7 << true;
    QTest::newRow("same rank") << 3 << 7 << 7 << true;
    QTest::newRow("other rank") << 3 << 8 << 7 << false;
    QTest::newRow("full pile") << 4 << 7 << 7 << false;
}

void ModelTest::rules() {
    QFETCH(int, count);
    QFETCH(int, topRank);
    QFETCH(int, rank);
    QFETCH(bool, allowed);
    QCOMPARE(model::MayPlace(count, topRank, rank), allowed);
    QVERIFY(model::IsCompletedSet(4, {5, 5, 5, 5}));
    QVERIFY(!model::IsCompletedSet(4, {5, 5, 5, 6}));
    QVERIFY(!model::IsCompletedSet(3, {5, 5, 5, 5}));
}

void ModelTest::dealFillsThirteenPilesInDeckOrder() {
    Table table;
    table.Deck[1] = 52; // whatever order the pack was in, the shuffle starts from card order
    table.Deck[52] = 1;
    model::BeginShuffle(table, 1);
    QCOMPARE(table.Deck, Table{}.Deck);
    QCOMPARE(table.phase, Phase::Shuffling);
    model::StartDeal(table);
    QCOMPARE(table.phase, Phase::Dealing);
    model::DealtCard dealt;
    for (int landed = 0; landed < 52; ++landed) {
        QVERIFY(!table.InputEnabled());
        dealt = model::LandDealtCard(table);
    }
    QVERIFY(dealt.last);
    QCOMPARE(table.phase, Phase::Playing);
    QCOMPARE(table.Piles[1].Slot, (std::array<std::uint8_t, 4>{52, 51, 50, 49}));
    QCOMPARE(table.Piles[13].Slot, (std::array<std::uint8_t, 4>{4, 3, 2, 1}));
    for (int p = 1; p <= 13; ++p) {
        QCOMPARE(table.Piles[p].Count, 4);
        for (int k = 0; k < 4; ++k) {
            const model::CardState card = table.Cards[table.Piles[p].Slot[k]];
            QCOMPARE(card.PileNo, p);
            QCOMPARE(card.Movable, k == 3);
        }
    }
    QCOMPARE(table.Piles[14], model::Pile{});
    QCOMPARE(table.Piles[15], model::Pile{});
}

void ModelTest::placingRecordsLocksAndCompletes() {
    Table table = Sevens();
    QCOMPARE(Move(table, 2, 14).moveNumber, 1); // the eight uncovers the seven of diamonds
    const model::Placement onSeven = Move(table, 1, 2);
    QVERIFY(onSeven.recorded);
    QCOMPARE(onSeven.pile, 2);
    QCOMPARE(onSeven.slot, 3);
    QCOMPARE(table.history.Moves[2], (model::TMoveRecord{1, 2, 7}));
    QVERIFY(table.Cards[7].Movable);
    QVERIFY(!table.Cards[20].Movable); // the seven it covers is locked
    QVERIFY(table.Cards[11].Movable);  // the jack it uncovered is free

    QVERIFY(!Move(table, 5, 5).recorded); // back on its own pile: no move...
    QCOMPARE(table.history.MoveCount, 2);
    QVERIFY(table.Piles[5].Completed); // ...but the dealt four fives now count
    QCOMPARE(table.CompletedSets, 1);
    QVERIFY(!table.Cards[44].Movable);
}

void ModelTest::fullTargetSendsTheCardBack() {
    Table table = Sevens();
    const int card = model::ZeStolu(table, 3);
    const model::Placement placed = model::NaStol(table, card, 4); // pile 4 is full
    QVERIFY(!placed.recorded);
    QCOMPARE(placed.pile, 3);
    QCOMPARE(table.Piles[3].TopCard(), card);
    QCOMPARE(table.history.MoveCount, 0);
}

void ModelTest::undoRestoresTheTableExactly() {
    Table table = Sevens();
    Move(table, 2, 14);
    const Table before = table;
    Move(table, 1, 2);
    const std::optional<model::Undone> undone = model::UndoLast(table);
    QVERIFY(undone);
    QCOMPARE(undone->card, 7);
    QCOMPARE(undone->move, (model::TMoveRecord{1, 2, 7}));
    // Everything as before the move, but for the records past the last move, which the
    // move and its return wrote.
    table.SourcePile = before.SourcePile; // the pick-up of the undo itself
    QCOMPARE(table.history.MoveCount, before.history.MoveCount);
    table.history = before.history;
    QCOMPARE(table.Redoable, (std::vector<model::TMoveRecord>{{1, 2, 7}}));
    table.Redoable = before.Redoable;
    QVERIFY(table == before);
    QVERIFY(model::UndoLast(table));
    QCOMPARE(table.history.MoveCount, 0);
    QVERIFY(!model::UndoLast(table)); // nothing left to take back
}

void ModelTest::undoReopensASetAndCompletesADealtOne() {
    Table table = Sevens();
    Move(table, 5, 14); // a five off the dealt set
    Move(table, 14, 5); // and back: completes it
    QCOMPARE(table.CompletedSets, 1);
    std::optional<model::Undone> undone = model::UndoLast(table);
    QVERIFY(undone && undone->reopened);
    QCOMPARE(table.CompletedSets, 0);
    QVERIFY(!table.Piles[5].Completed);
    QVERIFY(table.Cards[31].Movable);
    undone = model::UndoLast(table); // the five returns to the dealt set and completes it
    QVERIFY(undone && undone->placement.completed);
    QCOMPARE(table.CompletedSets, 1);
}

void ModelTest::wonGameTakesNothingBack() {
    Table table = DealtWith({{1, {1, 14, 27, 40}},
                             {2, {2, 15, 28, 41}},
                             {3, {3, 16, 29, 42}},
                             {4, {4, 17, 30, 43}},
                             {5, {5, 18, 31, 44}},
                             {6, {6, 19, 32, 45}},
                             {7, {7, 20, 33, 46}},
                             {8, {8, 21, 34, 47}},
                             {9, {9, 22, 35, 48}},
                             {10, {10, 23, 36, 49}},
                             {11, {11, 24, 37, 50}},
                             {12, {12, 25, 38, 51}},
                             {13, {13, 26, 39, 52}}});
    for (int p = 1; p <= 13; ++p) {
        Move(table, p, 14);
        QCOMPARE(Move(table, 14, p).won, p == 13);
    }
    QCOMPARE(table.phase, Phase::Won);
    QVERIFY(!model::UndoLast(table));
    QCOMPARE(table.history.MoveCount, 26);
}

void ModelTest::historyKeepsTheLastTwoHundredMoves() {
    Table table = Sevens();
    int from = 1;
    for (int move = 1; move <= 205; ++move) {
        const int to = from == 14 ? 15 : 14;
        Move(table, from, to);
        from = to;
    }
    QCOMPARE(table.history.MoveCount, model::MoveLimit);
    QCOMPARE(table.history.Moves[200], (model::TMoveRecord{15, 14, 7})); // the 205th move
    QCOMPARE(table.history.Moves[1], (model::TMoveRecord{14, 15, 7}));   // the sixth
    for (int undo = 1; undo <= 200; ++undo)
        QVERIFY(model::UndoLast(table));
    QCOMPARE(table.Cards[7].PileNo, 14); // where the fifth move left it
    QVERIFY(!model::UndoLast(table));
}

void ModelTest::dealFileBytes() {
    dealfile::DealFileContents colourOnly;
    colourOnly.colour = 0xC0DCC0;
    QCOMPARE(dealfile::FormatDealFile(colourOnly), QByteArray::fromHex("c0dcc000ff"));
    dealfile::DealFileContents withDeal = colourOnly;
    std::array<std::uint8_t, 52> cards{};
    for (int i = 0; i < 52; ++i)
        cards[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(52 - i);
    withDeal.cards = cards;
    const QByteArray bytes = dealfile::FormatDealFile(withDeal);
    QCOMPARE(bytes.size(), 58);
    const dealfile::ParseResult parsed = dealfile::ParseDealFile(bytes);
    QVERIFY(parsed.contents && parsed.contents->cards == cards);
    QByteArray twice = bytes;
    twice[6] = twice[5];
    QVERIFY(!dealfile::ParseDealFile(twice).contents);
    QVERIFY(!dealfile::ParseDealFile(bytes.left(30)).contents);
}

QTEST_GUILESS_MAIN(ModelTest)
#include "test_model.moc"
