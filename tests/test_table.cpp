// The table as the window opens: geometry, looks, z-order, toolbar, scrolling, closing.
#include "TestTable.h"
#include "table/Geometry.h"
#include "table/Names.h"
#include "table/StatusText.h"

#include "toolkit/ScrollView.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// QtTest runs each private slot as a test, apart from the _data slots, which fill the rows for the
// test of the same name. A test that needs a window builds its own TestTable, so it doesn't see
// cards moved or colours set by another.
class TableTest : public QObject {
    Q_OBJECT

private slots:
    void cardsLieInCardNumberOrderAlongTheBottom();
    void pilesFormTheGrid_data();
    void pilesFormTheGrid();
    void namesAndTexts_data();
    void namesAndTexts();
    void startsIdle();
    void pilesLieAboveCards();
    void hatchShowsTheBackgroundBetweenItsLines();
    void toolbarClosesUpOverHiddenButtons();
    void cardPastTheEdgeExtendsTheScrollRange();
    void windowClosesCleanly();
};

void TableTest::cardsLieInCardNumberOrderAlongTheBottom() {
    TestTable table;
    // Cards count from 1 in suits of 13: card 14 has suit 2 and rank 1, since (2 - 1) * 13 + 1 =
    // 14, and its home x is 13 * 17 + 15 = 236. Before a deal they belong to no pile (PileNo 0)
    // and can't be moved.
    for (int i = 1; i <= 52; ++i) {
        const TKarta& card = table.deck(i);
        QCOMPARE(card.Number(), i);
        QCOMPARE(card.Number(), (card.Suit() - 1) * 13 + card.Rank());
        QCOMPARE(card.pos(), QPoint((i - 1) * 17 + 15, 551));
        QCOMPARE(card.size(), QSize(100, 136));
        QCOMPARE(card.PileNo(), 0);
        QVERIFY(!card.Movable());
        QVERIFY(!card.Picture().isNull());
    }
    // Card 52 starts at 51 * 17 + 15 = 882, and its width of 100 ends the row at 982, the client
    // width the scrolling test expects.
    QCOMPARE(table.deck(52).Left() + 100, 982);
    // Each picture is its own: ace of clubs and king of spades differ.
    QVERIFY(table.deck(1).Picture() != table.deck(52).Picture());
}

void TableTest::pilesFormTheGrid_data() {
    QTest::addColumn<int>("pile");
    QTest::addColumn<QRect>("rect");
    // Five piles to a row, columns 196 apart and rows 172 apart. Pile 7 is the second in the
    // second row: 15 + 196 = 211 and 35 + 172 = 207.
    QTest::newRow("1") << 1 << QRect(15, 35, 180, 156);
    QTest::newRow("5") << 5 << QRect(799, 35, 180, 156);
    QTest::newRow("7") << 7 << QRect(211, 207, 180, 156);
    QTest::newRow("14") << 14 << QRect(603, 379, 180, 156);
    QTest::newRow("15") << 15 << QRect(799, 379, 180, 156);
}

void TableTest::pilesFormTheGrid() {
    QFETCH(int, pile);
    QFETCH(QRect, rect);
    TestTable table;
    const TStolik& shape = table.pile(pile);
    QCOMPARE(shape.geometry(), rect);
    QCOMPARE(shape.Count(), 0);
    QCOMPARE(shape.PenColor(), toolkit::clWhite);
    QCOMPARE(shape.BrushColor(), toolkit::clWhite);
    QCOMPARE(shape.Style(), toolkit::BrushStyle::DiagCross);
    // The last fan point keeps a card inside the pile.
    QVERIFY(shape.FanPoint(3).x() + 100 <= rect.right() + 1);
}

void TableTest::namesAndTexts_data() {
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("picture");
    QTest::newRow("ace of clubs") << 1 << 1 << 1 << "t01";
    QTest::newRow("king of clubs") << 1 << 13 << 13 << "t13";
    QTest::newRow("ace of diamonds") << 2 << 1 << 14 << "c01";
    QTest::newRow("queen of hearts") << 3 << 12 << 38 << "k12";
    QTest::newRow("king of spades") << 4 << 13 << 52 << "p13";
}

void TableTest::namesAndTexts() {
    QFETCH(int, suit);
    QFETCH(int, rank);
    QFETCH(int, number);
    QFETCH(QString, picture);
    QCOMPARE(model::Card::FromNumber(number).suit, suit);
    QCOMPARE(model::Card::FromNumber(number).rank, rank);
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    QCOMPARE((model::Card{std::uint8_t(suit), std::uint8_t(rank)}.Number()), number);
    QCOMPARE(PictureName(suit, rank), picture);
    QCOMPARE(MoveText(3, 12, 4, 15), QStringLiteral("ruch 3: Dama  4 -> 15"));
    // Fan place 3 lies 70 right of and 10 below pile 1's corner at 15, 35, so a card 100 wide ends
    // at 185, inside the pile's edge at 195.
    QCOMPARE(FanPoint(PileOrigin(1), 3), QPoint(85, 45));
}

void TableTest::startsIdle() {
    TestTable table;
    Game& game = table.game();
    QCOMPARE(table.form->windowTitle(), QStringLiteral("Pasjans - FLORANTY"));
    QCOMPARE(table.form->Label1->text(), QStringLiteral("FLORANTY"));
    QCOMPARE(table.form->Color(), toolkit::clMoneyGreen);
    QCOMPARE(game.celebration().CelebCard, 1);
    QVERIFY(!game.InputEnabled());
    QCOMPARE(game.MoveCount(), 0);
    QVERIFY(!table.form->Timer.Enabled());
    QVERIFY(!table.form->Trozd.Enabled());
    QCOMPARE(table.form->Timer.Interval(), 6);
    QCOMPARE(table.form->Trozd.Interval(), 1);
    QVERIFY(table.form->Button3->isEnabled());
    // "Cofnij" at start has nothing to undo and leaves everything as it was.
    table.form->Button3->click();
    QCOMPARE(table.form->Label1->text(), QStringLiteral("FLORANTY"));
    QCOMPARE(table.deck(1).pos(), QPoint(15, 551));
}

void TableTest::pilesLieAboveCards() {
    TestTable table;
    const QObjectList& order = table.form->Client()->StackingOrder();
    const auto index = [&](QObject* o) { return order.indexOf(o); };
    // Both starting values lie just outside the list's indices, so the first pile and the first
    // card found replace them. indexOf gives -1 for a pile that isn't in the list, which makes the
    // comparison below fail.
    int lowestPile = order.size();
    int highestCard = -1;
    for (int p = 1; p <= 15; ++p)
        lowestPile = std::min<int>(lowestPile, index(&table.pile(p)));
    for (int i = 1; i <= 52; ++i)
        highestCard = std::max<int>(highestCard, index(&table.deck(i)));
    QVERIFY(highestCard < lowestPile);
    // Each card covers all but the left 17 pixels of the one before it.
    QCOMPARE(table.form->Client()->ControlAt(QPoint(15 + 17, 600)), &table.deck(2));
    // Card 2 begins at x = 32, so x = 31 is the last column where card 1 shows; y = 600 lies
    // within both cards, which span 551 to 686.
    QCOMPARE(table.form->Client()->ControlAt(QPoint(15 + 16, 600)), &table.deck(1));
}

void TableTest::hatchShowsTheBackgroundBetweenItsLines() {
    TestTable table;
    // This is neither white nor the starting clMoneyGreen, so a match below shows that the colour
    // set here comes through the hatch.
    table.form->SetColor(0x123456);
    const TStolik& pile = table.pile(8);
    // The client area is grabbed, not the pile alone, so the picture also holds what shows through
    // from behind the pile.
    const QImage image = table.form->Client()->grab(pile.geometry()).toImage();
    const QColor background = toolkit::ToQColor(0x123456);
    int white = 0;
    int behind = 0;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            white += c == Qt::white;
            behind += c == background;
        }
    // For a picture of 180 by 156 this is 178 * 154 = 27412, so more than 2741 pixels must be
    // white and more than 13706 must be background.
    const int inner = (image.width() - 2) * (image.height() - 2);
    QVERIFY2(white > inner / 10 && behind > inner / 2,
             qPrintable(QString("%1 %2").arg(white).arg(behind)));
    // The outline is white all round.
    QCOMPARE(image.pixelColor(0, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(image.width() - 1, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(90, image.height() - 1), QColor(Qt::white));
}

void TableTest::toolbarClosesUpOverHiddenButtons() {
    TestTable table;
    TForm1& form = *table.form;
    const QWidget* toolbar = form.ToolBar1;
    const auto leftOf = [&](QWidget* w) { return w->mapTo(toolbar, QPoint(0, 0)).x(); };
    // The visible items follow one another in steps of 75, so the label begins at 4 * 75 = 300. A
    // hidden button that kept its space would push the later ones to the right.
    QCOMPARE(leftOf(form.Rozdaj), 0);
    QCOMPARE(leftOf(form.Button3), 75);
    QCOMPARE(leftOf(form.KolorTla), 150);
    QCOMPARE(leftOf(form.Button1), 225);
    QCOMPARE(leftOf(form.Label1), 300);
    QCOMPARE(form.Label1->width(), 269);
    QCOMPARE(form.Rozdaj->size(), QSize(75, 21));
    QCOMPARE(form.Rozdaj->y(), 2);
    QCOMPARE(form.Button1->text(), QStringLiteral("Pomoc"));
    QCOMPARE(form.KolorTla->text(), QStringLiteral("Kolor tła"));
    QCOMPARE(form.Label1->alignment(), Qt::AlignCenter);
    QVERIFY(form.Label1->font().bold());
    QCOMPARE(form.Label1->font().pixelSize(), 16);
    for (QWidget* hidden : {form.Odtworz, form.Zapisz, form.Button2})
        QVERIFY(!hidden->isVisible());
}

void TableTest::cardPastTheEdgeExtendsTheScrollRange() {
    TestTable table;
    toolkit::ScrollView* scroll = &table.form->View();
    // The client must hold the whole row of cards: 882 + 100 = 982 across and 551 + 136 = 687
    // down. QTRY_COMPARE runs the event loop until the value arrives or the wait times out, so the
    // size may settle late.
    QTRY_COMPARE(table.form->Client()->minimumSize(), QSize(982, 687));
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    table.deck(52).SetPosition({1200, 551});
    QTRY_VERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    table.deck(52).SetPosition(HomePoint(52));
    QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 0);
}

void TableTest::windowClosesCleanly() {
    TestTable table;
    QVERIFY(table.form->close());
    QVERIFY(!table.form->isVisible());
}

QTEST_MAIN(TableTest)
#include "test_table.moc"
