// On a screen scaled by two, cards show their double-size pictures at the same place and
// logical size.
#include "TestTable.h"
#include "toolkit/BitmapResource.h"

#include <QTest>

// Needs a screen with a device pixel ratio of 2, which must be set up before the program starts;
// the first test checks it.
class ScaledTest : public QObject {
    Q_OBJECT

private slots:
    void cardsDrawTheirDoubleSizePictures();
    void picturesAreFoundWhateverTheCase_data();
    void picturesAreFoundWhateverTheCase();
};

void ScaledTest::cardsDrawTheirDoubleSizePictures() {
    TestTable table;
    QCOMPARE(table.form->devicePixelRatioF(), 2.0);
    for (int i : {1, 24, 52}) {
        TKarta& card = table.deck(i);
        QCOMPARE(card.size(), QSize(100, 136));
        QImage shown = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grab carries the ratio 2. With it set to 1 and both images in RGB32, what is
        // compared is plain pixels: 100 x 136 logical units are 200 x 272 of them.
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown.size(), QSize(200, 272));
        // A picture's name is a suit letter and a two-digit rank: suit 2 with rank 11 gives "c11".
        const QString name = QString::asprintf("%c%02d", "tckp"[card.Suit() - 1], int(card.Rank()));
        const QImage doubleSize = toolkit::LoadBitmapResource(name, QSize(100, 136))
                                      .doubleSize.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, doubleSize);
    }
}

void ScaledTest::picturesAreFoundWhateverTheCase_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("lower case") << "t01" << true;
    QTest::newRow("upper case") << "P13" << true;
    QTest::newRow("mixed") << "k07" << true;
    QTest::newRow("no such rank") << "t14" << false;
    QTest::newRow("no such suit") << "x01" << false;
    QTest::newRow("a suffix of its own") << "t01@3x" << false;
}

// A missing picture is reported by an exception, not by an empty result. Rows that expect a
// picture must get past the load, and the others must end in the catch; either way round, the
// wrong path fails.
void ScaledTest::picturesAreFoundWhateverTheCase() {
    QFETCH(QString, name);
    QFETCH(bool, found);
    try {
        const toolkit::BitmapResource bitmap = toolkit::LoadBitmapResource(name, QSize(100, 136));
        QVERIFY(found);
        QCOMPARE(bitmap.picture.size(), QSize(100, 136));
        QCOMPARE(bitmap.doubleSize.size(), QSize(200, 272)); // this screen is scaled
    } catch (const toolkit::ResourceError& error) {
        QVERIFY2(!found, error.what());
    }
}

QTEST_MAIN(ScaledTest)
#include "test_scaled.moc"
