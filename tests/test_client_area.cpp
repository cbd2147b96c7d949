// The table's windowless controls: drawn bottom to top where nothing opaque covers them,
// and the mouse held by the control a press went to until the last button is up.
#include "toolkit/ClientArea.h"
#include "toolkit/Control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <optional>

namespace {

// Fills what it is asked to draw and notes each part asked for.
class Patch : public toolkit::TControl {
public:
    Patch(toolkit::ClientArea* area, QRect bounds, bool opaque, QColor colour)
        : TControl(area), colour_(colour) {
        SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        SetOpaque(opaque);
        OnMouseDown = [this](TControl*, toolkit::MouseButton button, int, int x, int y) {
            heard.append(QStringLiteral("down %1 %2,%3").arg(int(button)).arg(x).arg(y));
        };
        OnMouseMove = [this](TControl*, int, int x, int y) {
            heard.append(QStringLiteral("move %1,%2").arg(x).arg(y));
        };
        OnMouseUp = [this](TControl*, toolkit::MouseButton button, int, int x, int y) {
            heard.append(QStringLiteral("up %1 %2,%3").arg(int(button)).arg(x).arg(y));
        };
    }

    void SetColour(QColor colour) {
        colour_ = colour;
        update();
    }

    mutable QList<QRect> drawn;
    QStringList heard;

private:
    void Paint(QPainter& painter, const QRect& area) const override {
        drawn.append(area);
        painter.fillRect(area, colour_);
    }

    QColor colour_;
};

// Shows `area` and lets its first paint and the moves waiting to be drawn run out.
bool ShowAndSettle(QWidget& area) {
    area.show();
    if (!QTest::qWaitForWindowExposed(&area))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// What the window shows: its backing store, with whatever earlier paints left in it.
QImage Shown(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window drawn afresh, everything in it.
QImage DrawnAfresh(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void Send(toolkit::ClientArea& area, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, at, area.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
}

} // namespace

class ClientAreaTest : public QObject {
    Q_OBJECT

private slots:
    void drawsOnlyWhatOpaqueControlsLeaveInSight();
    void aPressHoldsTheMouseUntilTheLastButtonIsUp();
    void drawingOneControlAtOnceDrawsWhatOthersLeft();
    void aMoveShowsWhatDrawingAfreshShows_data();
    void aMoveShowsWhatDrawingAfreshShows();
    void aCardDoneSlidingIsDrawnWhereItRests();
};

// Bottom to top: `low` (opaque), `high` (opaque) over all of it but its left 20 pixels,
// `hidden` (opaque) under `high` entirely, and a see-through `glass` over everything.
void ClientAreaTest::drawsOnlyWhatOpaqueControlsLeaveInSight() {
    toolkit::ClientArea area;
    area.resize(300, 200);
    Patch low(&area, {0, 0, 100, 100}, true, Qt::red);
    Patch hidden(&area, {40, 10, 50, 50}, true, Qt::green);
    Patch high(&area, {20, 0, 100, 100}, true, Qt::blue);
    Patch glass(&area, {0, 0, 200, 150}, false, QColor(0, 0, 0, 0));
    QPixmap picture(area.size());
    area.render(&picture);
    QCOMPARE(low.drawn, QList<QRect>{QRect(0, 0, 20, 100)});
    QVERIFY(hidden.drawn.isEmpty());
    QCOMPARE(high.drawn, QList<QRect>{QRect(0, 0, 100, 100)});
    QCOMPARE(glass.drawn, QList<QRect>{QRect(0, 0, 200, 150)});
    const QImage shown = picture.toImage();
    QCOMPARE(shown.pixelColor(10, 50), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(50, 30), QColor(Qt::blue));

    // Brought to the front, the hidden one is drawn whole, and only the part asked for.
    hidden.BringToFront();
    hidden.drawn.clear();
    high.drawn.clear();
    area.render(&picture, QPoint(), QRegion(50, 20, 10, 10));
    QCOMPARE(hidden.drawn, QList<QRect>{QRect(10, 10, 10, 10)});
    QVERIFY(high.drawn.isEmpty());

    // Seen as an L, a control is asked for each arm, not for the square round them.
    hidden.SendToBack();
    high.SetPosition({20, 20});
    low.drawn.clear();
    area.render(&picture);
    QCOMPARE(low.drawn, (QList<QRect>{QRect(0, 0, 100, 20), QRect(0, 20, 20, 80)}));
}

void ClientAreaTest::aPressHoldsTheMouseUntilTheLastButtonIsUp() {
    toolkit::ClientArea area;
    area.resize(300, 200);
    Patch low(&area, {0, 0, 100, 100}, true, Qt::red);
    Patch high(&area, {50, 0, 100, 100}, true, Qt::blue);
    const int left = int(toolkit::MouseButton::Left);
    const int right = int(toolkit::MouseButton::Right);

    Send(area, QEvent::MouseButtonPress, {60, 10}, Qt::LeftButton, Qt::LeftButton);
    Send(area, QEvent::MouseMove, {250, 150}, Qt::NoButton, Qt::LeftButton);
    Send(area, QEvent::MouseButtonPress, {20, 10}, Qt::RightButton,
         Qt::LeftButton | Qt::RightButton);
    Send(area, QEvent::MouseButtonRelease, {20, 10}, Qt::RightButton, Qt::LeftButton);
    Send(area, QEvent::MouseButtonRelease, {20, 10}, Qt::LeftButton, Qt::NoButton);
    Send(area, QEvent::MouseMove, {60, 10}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(high.heard,
             QStringList({QStringLiteral("down %1 10,10").arg(left), QStringLiteral("move 200,150"),
                          QStringLiteral("down %1 -30,10").arg(right),
                          QStringLiteral("up %1 -30,10").arg(right),
                          QStringLiteral("up %1 -30,10").arg(left)}));
    QVERIFY(low.heard.isEmpty());

    // A press on the bare table reaches no control; a lowered one gives way.
    high.heard.clear();
    Send(area, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
    Send(area, QEvent::MouseButtonRelease, {200, 150}, Qt::LeftButton, Qt::NoButton);
    high.SendToBack();
    Send(area, QEvent::MouseButtonDblClick, {60, 10}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(high.heard.isEmpty());
    QCOMPARE(low.heard, QStringList{QStringLiteral("down %1 60,10").arg(left)});
}

// A move is drawn when the window next paints, or sooner: with the next control drawn at
// once, as a glide draws its card after moving the one before.
void ClientAreaTest::drawingOneControlAtOnceDrawsWhatOthersLeft() {
    toolkit::ClientArea area;
    area.resize(300, 200);
    Patch floor(&area, {0, 0, 300, 200}, true, Qt::gray);
    Patch moved(&area, {10, 10, 50, 50}, true, Qt::red);
    Patch drawn(&area, {200, 100, 50, 50}, true, Qt::blue);
    QVERIFY(ShowAndSettle(area));
    floor.drawn.clear();
    moved.SetPosition({100, 10});
    drawn.Repaint();
    QCOMPARE(floor.drawn.size(), 1);
    QVERIFY(floor.drawn.front().contains(QRect(10, 10, 50, 50)));
}

enum class Over { Nothing, ControlAbove, ChildWidget };

void ClientAreaTest::aMoveShowsWhatDrawingAfreshShows_data() {
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<Over>("over");
    QTest::addColumn<bool>("recolouredFirst");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("paintedBetween");
    QTest::addColumn<bool>("cardDrawn");
    // A lone opaque card keeps its pixels: only what it uncovered is drawn.
    QTest::newRow("lone card") << true << Over::Nothing << false << 1 << false << false;
    QTest::newRow("two steps before a paint")
        << true << Over::Nothing << false << 2 << false << false;
    QTest::newRow("two steps, the window painted between")
        << true << Over::Nothing << false << 2 << true << true;
    QTest::newRow("see-through") << false << Over::Nothing << false << 1 << false << true;
    QTest::newRow("under a control") << true << Over::ControlAbove << false << 1 << false << true;
    QTest::newRow("under a focus frame")
        << true << Over::ChildWidget << false << 1 << false << true;
    QTest::newRow("recoloured, not yet drawn")
        << true << Over::Nothing << true << 1 << false << true;
}

// A card moves a few pixels over a floor of two colours; the window then shows exactly
// what drawing it afresh shows, whatever lies over the card or waited to be drawn.
void ClientAreaTest::aMoveShowsWhatDrawingAfreshShows() {
    QFETCH(bool, opaque);
    QFETCH(Over, over);
    QFETCH(bool, recolouredFirst);
    QFETCH(int, steps);
    QFETCH(bool, paintedBetween);
    QFETCH(bool, cardDrawn);
    toolkit::ClientArea area;
    area.resize(300, 200);
    Patch left(&area, {0, 0, 150, 200}, true, Qt::gray);
    Patch right(&area, {150, 0, 150, 200}, true, Qt::white);
    Patch card(&area, {100, 60, 100, 80}, opaque, QColor(255, 0, 0, opaque ? 255 : 128));
    std::optional<Patch> above;
    if (over == Over::ControlAbove)
        above.emplace(&area, QRect(180, 50, 40, 40), true, Qt::blue);
    QWidget frame(&area);
    frame.setAutoFillBackground(true);
    frame.setPalette(QPalette(Qt::green));
    frame.setGeometry(120, 80, 20, 20);
    frame.setVisible(over == Over::ChildWidget);
    QVERIFY(ShowAndSettle(area));
    card.drawn.clear();

    if (recolouredFirst)
        card.SetColour(Qt::darkRed);
    for (int step = 0; step < steps; ++step) {
        if (step > 0 && paintedBetween)
            area.repaint();
        card.SetPosition(card.pos() + QPoint(7, -5));
    }
    QTest::qWait(20);
    QCOMPARE(!card.drawn.isEmpty(), cardDrawn);
    QCOMPARE(Shown(area), DrawnAfresh(area));
}

// Two cards fly by turns, as in a celebration: while one slides picture after picture it is
// not drawn; once the next picture slides the other, the first is drawn, whole, once, where
// it came to rest.
void ClientAreaTest::aCardDoneSlidingIsDrawnWhereItRests() {
    toolkit::ClientArea area;
    area.resize(400, 200);
    Patch floor(&area, {0, 0, 400, 200}, true, Qt::gray);
    Patch first(&area, {20, 60, 100, 80}, true, Qt::red);
    Patch second(&area, {250, 60, 100, 80}, true, Qt::blue);
    QVERIFY(ShowAndSettle(area));
    first.drawn.clear();
    second.drawn.clear();

    for (int picture = 0; picture < 3; ++picture) {
        first.SetPosition(first.pos() + QPoint(7, -5));
        QCoreApplication::processEvents();
    }
    QVERIFY(first.drawn.isEmpty());

    second.SetPosition(second.pos() + QPoint(7, -5));
    QCoreApplication::processEvents();
    QCOMPARE(first.drawn, QList<QRect>{first.rect()});
    QVERIFY(second.drawn.isEmpty());
    QCOMPARE(Shown(area), DrawnAfresh(area));
}

QTEST_MAIN(ClientAreaTest)
#include "test_client_area.moc"
