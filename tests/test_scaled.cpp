// On a screen scaled by two, cards show their double-size pictures at the same place and
// logical size.
#include "TestTable.h"
#include "toolkit/BitmapResource.h"

#include <QTest>

class ScaledTest : public QObject {
    Q_OBJECT

private slots:
    void cardsDrawTheirDoubleSizePictures();
};

void ScaledTest::cardsDrawTheirDoubleSizePictures() {
    TestTable table;
    QCOMPARE(table.form->devicePixelRatioF(), 2.0);
    for (int i : {1, 24, 52}) {
        TKarta& card = table.deck(i);
        QCOMPARE(card.size(), QSize(100, 136));
        QImage shown = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown.size(), QSize(200, 272));
        const QString name = QString::asprintf("%c%02d", "tckp"[card.Suit() - 1], int(card.Rank()));
        const QImage doubleSize = toolkit::LoadBitmapResource(name, QSize(100, 136))
                                      .doubleSize.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, doubleSize);
    }
}

QTEST_MAIN(ScaledTest)
#include "test_scaled.moc"
