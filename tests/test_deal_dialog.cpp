// The Ctrl+D dialog shows the whole of its message for any refused text, at the scale the
// screen has (the suite runs it at scale 1 and 2).
#include "window/DealChoice.h"
#include "window/DealNumberDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Makes the deal-number dialog refuse a text, then measures the label that carries the message.
// Each data row is one refused text, typed into the field and accepted, which must leave the
// dialog open. The test then checks in the dialog's coordinates that the label fits inside, has
// the height its wrapped lines need and ends above the buttons.
class DealDialogTest : public QObject {
    Q_OBJECT

private slots:
    void messageWhollyInside_data();
    void messageWhollyInside();
};

void DealDialogTest::messageWhollyInside_data() {
    QTest::addColumn<QString>("text");
    // 2^32, one more than 32 bits can hold.
    QTest::newRow("too large") << "4294967296";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-1";
    QTest::newRow("letters") << "abc";
    QTest::newRow("long") << "12345678901234567890123456789012345678901234567890";
}

void DealDialogTest::messageWhollyInside() {
    QFETCH(QString, text);
    QWidget parent;
    DealNumberDialog dialog(&parent);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.Field()->setText(text);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    // A starting value for the search: the loop replaces it with the label that has the expected
    // text, and without such a label the comparison below fails and prints both texts.
    QLabel* message = dialog.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == BadDealNumberText(text))
            message = label;
    QCOMPARE(message->text(), BadDealNumberText(text));
    QTRY_VERIFY(message->isVisible());
    QTest::qWait(50); // the layout settles
    // `mapTo` is needed because a label's own position is relative to its parent, which need not
    // be the dialog.
    const QRect inDialog(message->mapTo(&dialog, QPoint(0, 0)), message->size());
    QVERIFY2(dialog.rect().contains(inDialog), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                              .arg(inDialog.x())
                                                              .arg(inDialog.y())
                                                              .arg(inDialog.width())
                                                              .arg(inDialog.height())
                                                              .arg(dialog.width())
                                                              .arg(dialog.height())));
    // Every line of the wrapped text has its room, and the buttons lie below it.
    QVERIFY(message->height() >= message->heightForWidth(message->width()));
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons->geometry().top() >= inDialog.bottom());
    const QFontMetrics metrics(message->font());
    QVERIFY(message->contentsRect().height() >= metrics.height());
    // One picture per row and scale, such as "deal-dialog-too-large-2.png"; it has no part in the
    // verdict.
    dialog.grab().save(QStringLiteral("deal-dialog-%1-%2.png")
                           .arg(QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'))
                           .arg(dialog.devicePixelRatio()));
}

QTEST_MAIN(DealDialogTest)
#include "test_deal_dialog.moc"
