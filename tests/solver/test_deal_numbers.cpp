// Numbered deals are the same on every machine: the generator and the decks it makes,
// pinned to values worked out apart from the game's code.

#include <model/DealNumber.h>
#include <model/DealtPosition.h>
#include <solver/PositionRules.h>
#include <solver/PositionText.h>

#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// Keeps the deck's order, which the pinned decks depend on; everyDeckHoldsEachCardOnce sorts its
// own copy.
std::vector<int> Numbers(const model::DeckOrder& deck) {
    std::vector<int> numbers;
    for (const model::Card& card : deck)
        numbers.push_back(card.Number());
    return numbers;
}

} // namespace

class DealNumbers : public QObject {
    Q_OBJECT

private slots:
    void generatorIsSplitMix64();
    void decksArePinned_data();
    void decksArePinned();
    void wholeDeckOfDealOne();
    void dealOneIsDealtOntoThirteenPiles();
    void everyDeckHoldsEachCardOnce();
};

// Each value is a generator's first draw, with no shuffling involved: if this passes while
// decksArePinned fails, look first at how draws are turned into a deck.
void DealNumbers::generatorIsSplitMix64() {
    model::DealRandom zero(0); // not a deal number, but SplitMix64's published first value
    QCOMPARE(zero.Next(), 0xE220A8397B1DCDAFull);
    model::DealRandom one(1);
    QCOMPARE(one.Next(), 0x910A2DEC89025CC1ull);
}

void DealNumbers::decksArePinned_data() {
    // Column types must match the QFETCH lines in decksArePinned exactly, hence the u on the deal
    // numbers: quint32 is unsigned int.
    QTest::addColumn<quint32>("deal");
    QTest::addColumn<QList<int>>("firstThree");
    QTest::addColumn<QList<int>>("lastThree");
    QTest::newRow("1") << 1u << QList<int>{37, 15, 23} << QList<int>{13, 2, 49};
    QTest::newRow("2") << 2u << QList<int>{23, 20, 32} << QList<int>{7, 11, 4};
    QTest::newRow("1000") << 1000u << QList<int>{40, 7, 13} << QList<int>{34, 21, 37};
    QTest::newRow("100000") << 100000u << QList<int>{10, 34, 12} << QList<int>{50, 35, 18};
    // 4294967295 is 2^32 - 1, the largest value a quint32 holds.
    QTest::newRow("4294967295") << 4294967295u << QList<int>{27, 50, 36} << QList<int>{48, 49, 41};
}

void DealNumbers::decksArePinned() {
    QFETCH(quint32, deal);
    QFETCH(QList<int>, firstThree);
    QFETCH(QList<int>, lastThree);
    const std::vector<int> numbers = Numbers(model::DeckForDeal(deal));
    QCOMPARE(QList<int>(numbers.begin(), numbers.begin() + 3), firstThree);
    QCOMPARE(QList<int>(numbers.end() - 3, numbers.end()), lastThree);
}

// Covers the middle of the deck, which the row "1" above leaves open. The two must agree: 37 15 23
// at the front, 13 2 49 at the back.
void DealNumbers::wholeDeckOfDealOne() {
    const std::vector<int> expected = {37, 15, 23, 7,  29, 12, 1,  19, 39, 31, 24, 25, 47,
                                       16, 43, 33, 35, 38, 4,  34, 5,  6,  27, 48, 20, 14,
                                       50, 26, 3,  28, 42, 44, 41, 21, 17, 52, 30, 45, 8,
                                       32, 10, 51, 22, 36, 46, 40, 11, 18, 9,  13, 2,  49};
    QCOMPARE(Numbers(model::DeckForDeal(1)), expected);
}

void DealNumbers::dealOneIsDealtOntoThirteenPiles() {
    const solver::Position dealt = solver::FromDealt(model::DealtRanks(model::DeckForDeal(1)));
    // Thirteen piles of four use up the 52 cards; the two dashes are the empty piles that bring
    // the table to fifteen.
    QCOMPARE(solver::FormatPosition(dealt),
             std::string("T2K9 5JA7 T9QT 6864 K482 5323 KJA7 9A65 84Q9 7438 QJ5K 6AQ3 7T2J - -"));
}

void DealNumbers::everyDeckHoldsEachCardOnce() {
    for (quint32 deal = 1; deal <= 2000; ++deal) {
        std::vector<int> numbers = Numbers(model::DeckForDeal(deal));
        // Sorted, a full deck reads 1 to 52. A repeated card shows as a shift: with two 7s and no
        // 8, numbers[7] is 7 where 8 is due.
        std::sort(numbers.begin(), numbers.end());
        for (int i = 0; i < 52; ++i)
            QVERIFY2(numbers[i] == i + 1, qPrintable(QString("deal %1").arg(deal)));
    }
}

QTEST_APPLESS_MAIN(DealNumbers)
#include "test_deal_numbers.moc"
