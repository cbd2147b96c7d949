// The X server's notice that the game's window was destroyed ends the game; other
// notices, other windows' destruction and notices merely sent by a client do not.
#include "toolkit/WindowDestroyedWatch.h"

#include <QTest>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t OurWindow = 0x2000006;

// An xcb event of 32 bytes as the X server sends it (and 4 more xcb keeps after it).
std::array<std::uint8_t, 36> Event(std::uint8_t code, std::uint32_t window) {
    std::array<std::uint8_t, 36> bytes{};
    bytes[0] = code;
    std::memcpy(&bytes[4], &window, 4); // the window whose structure is watched
    std::memcpy(&bytes[8], &window, 4); // the window destroyed
    return bytes;
}

} // namespace

class WindowDestroyedTest : public QObject {
    Q_OBJECT

private slots:
    void onlyOurWindowsDestructionEndsTheGame_data();
    void onlyOurWindowsDestructionEndsTheGame();
};

void WindowDestroyedTest::onlyOurWindowsDestructionEndsTheGame_data() {
    QTest::addColumn<QByteArray>("eventType");
    QTest::addColumn<int>("code");
    QTest::addColumn<quint32>("window");
    QTest::addColumn<bool>("ends");
    const QByteArray xcb("xcb_generic_event_t");
    QTest::newRow("our window destroyed") << xcb << 17 << OurWindow << true;
    QTest::newRow("another window destroyed") << xcb << 17 << OurWindow + 1 << false;
    QTest::newRow("sent by a client, not destroyed") << xcb << (17 | 0x80) << OurWindow << false;
    QTest::newRow("unmapped only") << xcb << 18 << OurWindow << false;
    QTest::newRow("another platform's message")
        << QByteArray("windows_generic_MSG") << 17 << OurWindow << false;
}

void WindowDestroyedTest::onlyOurWindowsDestructionEndsTheGame() {
    QFETCH(QByteArray, eventType);
    QFETCH(int, code);
    QFETCH(quint32, window);
    QFETCH(bool, ends);
    bool ended = false;
    toolkit::WindowDestroyedWatch watch(OurWindow, [&ended] { ended = true; });
    auto event = Event(static_cast<std::uint8_t>(code), window);
    QVERIFY(!watch.nativeEventFilter(eventType, event.data(), nullptr));
    QCOMPARE(ended, ends);
}

QTEST_APPLESS_MAIN(WindowDestroyedTest)
#include "test_window_destroyed.moc"
