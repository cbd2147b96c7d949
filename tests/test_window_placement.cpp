// Where the window opens on screens of every size: as designed where it fits, moved onto
// the screen where it would stick out, sized to the screen where it is larger.
#include "toolkit/WindowPlacement.h"

#include <QTest>

using toolkit::FitOnScreen;
using toolkit::WindowBounds;

namespace {

const WindowBounds Design{{159, 94}, {995, 712}};
const QMargins NoFrame;
// A window manager's frame: a title bar above, thin borders, a handle below.
const QMargins Framed(1, 20, 1, 5);

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheAvailableArea_data();
    void fitsTheAvailableArea();
};

void WindowPlacementTest::fitsTheAvailableArea_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("framePos");
    QTest::addColumn<QSize>("clientSize");

    QTest::newRow("1920x1080, no frame")
        << QRect(0, 0, 1920, 1080) << NoFrame << QPoint(159, 94) << QSize(995, 712);
    QTest::newRow("1920x1080, framed")
        << QRect(0, 0, 1920, 1080) << Framed << QPoint(159, 94) << QSize(995, 712);
    // 94 + 712 > 768: up just far enough, the whole window stays.
    QTest::newRow("1366x768, no frame")
        << QRect(0, 0, 1366, 768) << NoFrame << QPoint(159, 56) << QSize(995, 712);
    QTest::newRow("1366x768, framed")
        << QRect(0, 0, 1366, 768) << Framed << QPoint(159, 31) << QSize(995, 712);
    QTest::newRow("1024x768, no frame")
        << QRect(0, 0, 1024, 768) << NoFrame << QPoint(29, 56) << QSize(995, 712);
    QTest::newRow("1024x768, framed")
        << QRect(0, 0, 1024, 768) << Framed << QPoint(27, 31) << QSize(995, 712);
    // A panel takes the top 24 rows: the window keeps clear of it.
    QTest::newRow("1024x768 below a panel")
        << QRect(0, 24, 1024, 744) << Framed << QPoint(27, 31) << QSize(995, 712);
    // Larger than the area both ways: at its top-left, as large as the area.
    QTest::newRow("800x600, no frame")
        << QRect(0, 0, 800, 600) << NoFrame << QPoint(0, 0) << QSize(800, 600);
    QTest::newRow("800x600, framed")
        << QRect(0, 0, 800, 600) << Framed << QPoint(0, 0) << QSize(798, 575);
    // Scale 2 on 2560x1600 gives 1280x800 to lay out in: 94 + 739 would lose the bottom.
    QTest::newRow("scale 2 on 2560x1600")
        << QRect(0, 0, 1280, 800) << QMargins(4, 23, 4, 4) << QPoint(159, 61) << QSize(995, 712);
    // A second monitor to the right: the window comes onto it.
    QTest::newRow("second monitor at 1920,0")
        << QRect(1920, 0, 1280, 1024) << Framed << QPoint(1920, 94) << QSize(995, 712);
    QTest::newRow("second monitor at 0,-768 (above)")
        << QRect(0, -768, 1024, 768) << Framed << QPoint(27, -737) << QSize(995, 712);
    // Too narrow but tall enough: only the width shrinks.
    QTest::newRow("portrait 768x1366")
        << QRect(0, 0, 768, 1366) << Framed << QPoint(0, 94) << QSize(766, 712);
}

void WindowPlacementTest::fitsTheAvailableArea() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, framePos);
    QFETCH(QSize, clientSize);
    const WindowBounds bounds = FitOnScreen(Design, available, frame);
    QCOMPARE(bounds.framePos, framePos);
    QCOMPARE(bounds.clientSize, clientSize);
    const QRect outer(bounds.framePos, bounds.clientSize.grownBy(frame));
    QVERIFY2(available.contains(outer), "the whole window lies in the available area");
}

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "test_window_placement.moc"
