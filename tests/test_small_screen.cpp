// On an 800 x 600 screen: the window fills the screen and scrolls; its scroll bars lie
// below the toolbar; a held card stays under the pointer when the table scrolls, and the
// table scrolls by itself while a card is held near an edge.
#include "TestTable.h"
#include "toolkit/ElidedLabel.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Timer.h"
#include "window/FocusFrame.h"
#include "window/KeyboardPlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

QPoint Centre(const toolkit::TControl& control) {
    return control.geometry().center();
}

// Where the card lies in the window, against the pointer (window coordinates).
QPoint CardFromPointer(TestTable& table, const TKarta& card, QPoint pointerClient) {
    return table.ToWindow(card.pos()) - table.ToWindow(pointerClient);
}

// One notch of the wheel turned to the right over the view (a dealt table on this screen
// scrolls only across: its bottom row is empty).
void WheelRight(TestTable& table, QPoint client) {
    QWidget* viewport = table.form->View().viewport();
    const QPoint local = viewport->mapFrom(table.form.get(), table.ToWindow(client));
    QWheelEvent wheel(local, viewport->mapToGlobal(local), {}, {-120, 0}, Qt::LeftButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// Whether `area` (in the table's coordinates) lies wholly inside the part in view.
bool InView(TestTable& table, const QRect& area) {
    QWidget* viewport = table.form->View().viewport();
    const QRect shown(table.form->Client()->mapTo(viewport, area.topLeft()), area.size());
    return viewport->rect().contains(shown);
}

// The farthest right the view goes while the piles of a dealt table lie as they are.
int TableRightOffset(TestTable& table) {
    return table.form->View().MaximumOffsetFor({979, 535}).x();
}

// A control of the toolbar strip by its text and place, for a failure message.
QString Described(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    const QRect at = control->geometry();
    return QStringLiteral("„%1” at %2..%3")
        .arg(label    ? label->text()
             : button ? button->text()
                      : QString())
        .arg(at.left())
        .arg(at.right());
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void windowFillsTheScreenAndScrolls();
    void scrollBarsLieBelowTheToolbar();
    void windowNoSmallerThanItsToolbar();
    void toolbarTextsNeverOverlap();
    void wheelDuringADragKeepsTheCardUnderThePointer();
    void wheelMovesNoCardThatIsOnlyPressed();
    void heldCardNearTheRightEdgeScrollsTheTable();
    void noScrollingTimerWithoutAHeldCardAtAnEdge();
    void keyboardFrameAndHeldCardStayInView_data();
    void keyboardFrameAndHeldCardStayInView();
};

void SmallScreenTest::windowFillsTheScreenAndScrolls() {
    TestTable table;
    QCOMPARE(table.form->frameGeometry(), QRect(0, 0, 800, 600));
    const toolkit::ScrollView& view = table.form->View();
    QTRY_VERIFY(view.verticalScrollBar()->isVisible());
    QVERIFY(view.horizontalScrollBar()->isVisible());
    QCOMPARE(view.horizontalScrollBar()->maximum(), 982 - view.viewport()->width());
    QCOMPARE(view.verticalScrollBar()->maximum(), 687 - 29 - view.viewport()->height());
    // Client coordinates are window coordinates while nothing is scrolled.
    QCOMPARE(table.ToWindow(table.pile(1).pos()), QPoint(15, 35));
    // Scrolled to the end, the bottom row and the right column show whole.
    table.form->View().ScrollBy({1000, 1000});
    const QRect shown(view.viewport()->mapTo(table.form.get(), QPoint(0, 0)),
                      view.viewport()->size());
    QVERIFY(shown.contains(QRect(table.ToWindow(table.deck(52).pos()), QSize(100, 136))));
    QVERIFY(shown.contains(QRect(table.ToWindow(table.pile(15).pos()), QSize(180, 156))));
}

void SmallScreenTest::scrollBarsLieBelowTheToolbar() {
    TestTable table;
    const QScrollBar* bar = table.form->View().verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    const QRect inWindow(bar->mapTo(table.form.get(), QPoint(0, 0)), bar->size());
    QCOMPARE(inWindow.top(), 29);
    QVERIFY(inWindow.bottom() < table.form->height());
    QCOMPARE(table.form->ToolBar1->geometry(), QRect(0, 0, table.form->width(), 29));
}

void SmallScreenTest::windowNoSmallerThanItsToolbar() {
    TestTable table;
    table.form->resize(200, 100);
    QTRY_VERIFY(table.form->width() >= 569);
    QVERIFY(table.form->height() > 29 + 100);
    TForm1& form = *table.form;
    for (QWidget* button :
         {static_cast<QWidget*>(form.Rozdaj), static_cast<QWidget*>(form.Button3),
          static_cast<QWidget*>(form.KolorTla), static_cast<QWidget*>(form.Button1)})
        QCOMPARE(button->width(), 75);
    QCOMPARE(form.Label1->width(), 269);
    QCOMPARE(form.Label1->mapTo(&form, QPoint(0, 0)).x() + 269, 569);
}

// At the window's narrowest, with every text of the strip's right end shown: each control
// keeps a place of its own, and each text shown fits inside its label (one cut short says
// it whole in its tooltip).
void SmallScreenTest::toolbarTextsNeverOverlap() {
    TestTable table;
    TForm1& form = *table.form;
    form.ShowDealNumber(4294967295u);
    form.VerdictLabel->setText(QStringLiteral("Do wygrania"));
    form.RecordLabel->setText(QStringLiteral("58 ruchów, najkrócej 49"));
    form.RecordLabel->show();
    form.Label1->SetCaption(QStringLiteral("Przeciąganie karty"));
    form.resize(200, 100);
    QTRY_COMPARE(form.width(), form.minimumWidth());
    form.ToolBar1->layout()->activate();
    std::vector<QWidget*> shown;
    for (QWidget* child : form.ToolBar1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->width() > 0)
            shown.push_back(child);
    for (QWidget* one : shown)
        for (QWidget* other : shown)
            QVERIFY2(one == other || !one->geometry().intersects(other->geometry()),
                     qPrintable(Described(one) + " over " + Described(other)));
    for (QLabel* label : form.ToolBar1->findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        const auto* elided = dynamic_cast<toolkit::ElidedLabel*>(label);
        const QString drawn = elided ? elided->ShownText() : label->text();
        QVERIFY2(drawn.isEmpty() ||
                     label->fontMetrics().horizontalAdvance(drawn) <= label->contentsRect().width(),
                 qPrintable(label->text()));
    }
    QCOMPARE(form.VerdictLabel->text(), QStringLiteral("Do wygrania")); // kept whole
}

void SmallScreenTest::wheelDuringADragKeepsTheCardUnderThePointer() {
    TestTable table;
    table.DealInOrder();
    TKarta& card = *table.pile(1).TopCard();
    const QPoint pointer = table.HoldOver(card, 2);
    const QPoint offset = CardFromPointer(table, card, pointer);
    WheelRight(table, pointer);
    QCOMPARE(table.form->View().Offset().x(), 60);
    // The pointer has not moved on the screen: the card under it is still as it was.
    const QPoint pointerNow = pointer + QPoint(60, 0);
    QCOMPARE(CardFromPointer(table, card, pointerNow), offset);
    // The card's centre lies 60 to the right of pile 2's now. Moved from there over pile 14
    // and let go, it goes where the player points.
    const QPoint cardCentre = Centre(table.pile(2)) + QPoint(60, 0);
    QCOMPARE(card.pos() + QPoint(50, 68), cardCentre);
    const QPoint overPile14 = pointerNow + Centre(table.pile(14)) - cardCentre;
    table.MoveTo(overPile14);
    table.Release(overPile14);
    QCOMPARE(card.PileNo(), 14);
    QCOMPARE(card.pos(), table.pile(14).FanPoint(0));
}

void SmallScreenTest::wheelMovesNoCardThatIsOnlyPressed() {
    TestTable table;
    table.DealInOrder();
    TKarta& buried = *table.pile(1).Slot(0); // under three cards: it cannot be picked up
    const QPoint grip = buried.pos() + QPoint(8, 60);
    table.Press(grip);
    WheelRight(table, grip);
    QCOMPARE(table.form->View().Offset().x(), 60);
    table.Release(grip + QPoint(60, 0));
    QCOMPARE(buried.pos(), table.pile(1).FanPoint(0));
    QCOMPARE(buried.PileNo(), 1);
}

void SmallScreenTest::heldCardNearTheRightEdgeScrollsTheTable() {
    TestTable table;
    table.DealInOrder();
    TKarta& card = *table.pile(11).TopCard();
    table.HoldOver(card, 12);
    const QWidget* viewport = table.form->View().viewport();
    const QPoint nearRight = table.form->Client()->mapFrom(
        viewport, QPoint(viewport->width() - 5, viewport->height() / 2));
    table.MoveTo(nearRight);
    const QPoint offset = CardFromPointer(table, card, nearRight);
    toolkit::TTimer& timer = table.form->AutoScrollTimer();
    QVERIFY(timer.Enabled());
    int ticks = 0;
    while (timer.Enabled() && ticks < 100) {
        timer.Fire();
        ++ticks;
    }
    QVERIFY(ticks > 1);
    QVERIFY(!timer.Enabled());
    // As far as the table reaches, and no farther with the card.
    const int scrolled = table.form->View().Offset().x();
    QCOMPARE(scrolled, TableRightOffset(table));
    const QPoint pointerNow = nearRight + QPoint(scrolled, 0);
    QCOMPARE(CardFromPointer(table, card, pointerNow), offset);
    table.Release(pointerNow);
    QVERIFY(!timer.Enabled());
}

void SmallScreenTest::noScrollingTimerWithoutAHeldCardAtAnEdge() {
    TestTable table;
    table.DealInOrder();
    toolkit::TTimer& timer = table.form->AutoScrollTimer();
    TKarta& card = *table.pile(7).TopCard();
    table.HoldOver(card, 7); // in the middle of the view
    QVERIFY(!timer.Enabled());
    const QPoint atLeft = table.form->Client()->mapFrom(table.form.get(), QPoint(5, 300));
    table.MoveTo(atLeft); // near the left edge, but the view is at its left end already
    QVERIFY(!timer.Enabled());
    table.Release(atLeft);
    // Without a held card the pointer at an edge scrolls nothing.
    const QPoint atRight = table.form->Client()->mapFrom(table.form.get(), QPoint(790, 300));
    table.MoveTo(atRight);
    QVERIFY(!timer.Enabled());
}

void SmallScreenTest::keyboardFrameAndHeldCardStayInView_data() {
    QTest::addColumn<bool>("scrolledRight");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("5, Space, 0, Space")
        << false << QList<int>{Qt::Key_5, Qt::Key_Space, Qt::Key_0, Qt::Key_Space};
    QTest::newRow("scrolled right: 1, Space, Right x4")
        << true << QList<int>{Qt::Key_1,     Qt::Key_Space, Qt::Key_Right,
                              Qt::Key_Right, Qt::Key_Right, Qt::Key_Right};
    QTest::newRow("Down to the bottom row, Left round the row")
        << true << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left};
}

// After every key the framed pile, and a card the keys hold, lie wholly in view.
void SmallScreenTest::keyboardFrameAndHeldCardStayInView() {
    QFETCH(bool, scrolledRight);
    QFETCH(QList<int>, keys);
    TestTable table;
    table.DealInOrder();
    QTRY_VERIFY(table.form->View().horizontalScrollBar()->maximum() > 0);
    if (scrolledRight)
        table.form->View().horizontalScrollBar()->setValue(
            table.form->View().horizontalScrollBar()->maximum());
    const FocusFrame* frame = table.form->Client()->findChild<FocusFrame*>();
    for (int key : keys) {
        QTest::keyClick(table.form->windowHandle(), Qt::Key(key));
        const QString step = QStringLiteral("after key %1, pile %2")
                                 .arg(QKeySequence(key).toString())
                                 .arg(table.form->keyboard().FramedPile());
        QVERIFY(table.form->keyboard().FrameShown());
        QTRY_VERIFY2(InView(table, frame->geometry()), qPrintable(step));
        if (table.model().Dragging())
            QVERIFY2(InView(table, table.game().DragCard()->geometry()),
                     qPrintable(step + QStringLiteral(" (held card)")));
    }
}

QTEST_MAIN(SmallScreenTest)
#include "test_small_screen.moc"
