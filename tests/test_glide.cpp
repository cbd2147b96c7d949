// A card the player drops glides to its place on the pile: every step of the way, not
// only its end, lies where the game has always drawn it.
#include "TestTable.h"

#include <QTest>

using Points = QList<QPoint>;

class GlideTest : public QObject {
    Q_OBJECT

private slots:
    void droppedCardGlidesStepByStep_data();
    void droppedCardGlidesStepByStep();
};

// Where the card is dropped, from its place on the pile, and where it is drawn after each
// step, from that place. Step i of n lies at start + (place - start) * i / n: the product
// comes first and the division truncates toward zero. The number of steps n is the
// glide's length rounded to the nearest pixel, over five, plus one.
void GlideTest::droppedCardGlidesStepByStep_data() {
    QTest::addColumn<QPoint>("dropped");
    QTest::addColumn<Points>("steps");
    // Length 14.87: 15 / 5 + 1 = 4 steps (truncated, 14 / 5 + 1 would make 3).
    QTest::newRow("from below right") << QPoint(10, 11) << Points{{8, 9}, {5, 6}, {3, 3}, {0, 0}};
    // Length 18.03: 4 steps; 12.75 and 4.5 truncate to 12 and 4.
    QTest::newRow("from above left")
        << QPoint(-17, -6) << Points{{-13, -5}, {-9, -3}, {-5, -2}, {0, 0}};
    // Length 5: 2 steps, the half truncated toward zero.
    QTest::newRow("a short way left") << QPoint(-5, 0) << Points{{-3, 0}, {0, 0}};
}

void GlideTest::droppedCardGlidesStepByStep() {
    QFETCH(QPoint, dropped);
    QFETCH(Points, steps);
    TestTable table;
    table.DealInOrder();
    TKarta& card = *table.pile(1).TopCard();
    const QPoint place = table.pile(14).FanPoint(0);
    const QPoint grip = TestTable::GripOf(card);
    const QPoint pointer = grip + place + dropped - card.pos();
    table.Press(grip);
    table.MoveTo((grip + pointer) / 2);
    table.MoveTo(pointer);
    QCOMPARE(card.pos(), place + dropped);

    Points seen;
    table.services.duringPause = [&] { seen << card.pos() - place; };
    table.Release(pointer);
    table.services.duringPause = nullptr;
    QCOMPARE(seen, steps);
    QCOMPARE(table.pile(14).TopCard(), &card);
}

QTEST_MAIN(GlideTest)
#include "test_glide.moc"
