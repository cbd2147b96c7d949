// The tests' services answer as the game's own do wherever the answer is fixed: a draw
// from one choice or none is 0, and it uses up nothing of the generator.
#include "FakeServices.h"
#include "toolkit/RealServices.h"

#include <QTest>

class ServicesTest : public QObject {
    Q_OBJECT

private slots:
    void drawFromNoChoice_data();
    void drawFromNoChoice();
};

void ServicesTest::drawFromNoChoice_data() {
    QTest::addColumn<int>("range");
    QTest::newRow("no choice") << 0;
    QTest::newRow("one choice") << 1;
    QTest::newRow("below zero") << -3;
}

void ServicesTest::drawFromNoChoice() {
    QFETCH(int, range);
    toolkit::RealServices real;
    FakeServices fake(5);
    QCOMPARE(real.Random(range), 0);
    QCOMPARE(fake.Random(range), 0);
    FakeServices fresh(5);
    QCOMPARE(fake.Random(52), fresh.Random(52)); // the generator has not moved on
}

QTEST_MAIN(ServicesTest)
#include "test_services.moc"
