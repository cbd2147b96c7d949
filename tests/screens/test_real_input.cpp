// The real window on an X server (run under Xvfb, 640 x 480, where a dealt table scrolls
// down by 69 pixels), worked by real pointer events from xdotool.
#include "DealOrders.h"
#include "IsolatedSettings.h"
#include "toolkit/RealServices.h"
#include "toolkit/ScrollView.h"
#include "window/Unit1.h"

#include <QCursor>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "dealing/DealDraws.h"

namespace {

// The shipped game's pauses and timers; shuffles are counted, and a test can skip the
// pauses to set a table up quickly.
class CountingServices final : public toolkit::Services, public dealing::DealDraws {
public:
    void Sleep(int milliseconds) override {
        if (realPauses)
            real_.Sleep(milliseconds);
    }
    void Seed(std::uint32_t dealNumber) override {
        ++shuffles;
        numbered_.Seed(dealNumber);
    }
    int Draw(int range) override {
        if (!script.empty()) {
            const int value = script.front();
            script.erase(script.begin());
            return value;
        }
        return numbered_.Draw(range);
    }
    std::uint32_t NewDealNumber() override { return real_.NewDealNumber(); }
    int Random(int range) override {
        if (!script.empty()) {
            const int value = script.front();
            script.erase(script.begin());
            return value;
        }
        return real_.Random(range);
    }
    bool TimersRun() const override { return true; }

    bool realPauses = true;
    int shuffles = 0;
    std::vector<int> script;

private:
    toolkit::RealServices real_;
    dealing::NumberedDealDraws numbered_;
};

void Xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

QString Number(int value) {
    return QString::number(value);
}

// Notes when the window is told of the pointer at `point` (on the screen): X serves a
// client's events in order, so every click made before that move has reached the game.
class MoveSeen : public QObject {
public:
    MoveSeen(QWindow* window, QPoint point) : point_(point) { window->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent*>(event)->globalPosition().toPoint() == point_)
            seen = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QPoint point_;
};

class RealWindow {
public:
    RealWindow() {
        StartWithNoStoredSettings();
        form = std::make_unique<TForm1>(services, &services);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window did not show");
    }

    // Deals the cards in card-number order without the pauses, the deal timer fired by
    // hand (QTest's waits would let it tick only every 10 ms).
    void QuickDeal() {
        services.realPauses = false;
        services.script = ShuffleDrawsFor(CardNumberOrder());
        form->Rozdaj->click();
        while (form->Trozd.Enabled())
            form->Trozd.Fire();
        services.realPauses = true;
        // Dealt, the table is taller than the view: once it scrolls, the view has caught up.
        QTRY_VERIFY(form->View().verticalScrollBar()->maximum() > 0);
    }

    // Screen position of a point in client coordinates.
    QPoint OnScreen(QPoint client) const { return form->Client()->mapToGlobal(client); }
    void PointerTo(QPoint client) {
        const QPoint screen = OnScreen(client);
        // The server keeps the pointer on the screen.
        const QRect bounds = form->screen()->geometry();
        const QPoint kept(std::clamp(screen.x(), bounds.left(), bounds.right()),
                          std::clamp(screen.y(), bounds.top(), bounds.bottom()));
        MoveSeen move(form->windowHandle(), kept);
        Xdotool({"mousemove", Number(screen.x()), Number(screen.y())});
        QTRY_VERIFY(move.seen);
    }

    CountingServices services;
    std::unique_ptr<TForm1> form;
};

} // namespace

class RealInputTest : public QObject {
    Q_OBJECT

private slots:
    void quickClicksShuffleAtMostTwice();
    void wheelDuringADragKeepsTheCardUnderThePointer();
    void heldCardAtTheBottomEdgeScrollsTheTable();
    void celebrationStopsUnderAnotherWindow();
};

void RealInputTest::quickClicksShuffleAtMostTwice() {
    RealWindow window;
    const QPoint button = window.form->Rozdaj->mapToGlobal(window.form->Rozdaj->rect().center());
    std::atomic<bool> clicked{false};
    std::thread clicker([&] {
        QProcess::execute(QStringLiteral("xdotool"),
                          {"mousemove", Number(button.x()), Number(button.y()), "click", "--repeat",
                           "20", "--delay", "25", "1"});
        clicked = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(clicked && window.form->game().InputEnabled(), 30000);
    clicker.join();
    // A move of the pointer after the clicks: once the game has it, a shuffle stored up
    // would have begun, and the deal after it is waited for.
    const QPoint away = window.form->mapToGlobal(window.form->rect().center());
    MoveSeen move(window.form->windowHandle(), away);
    Xdotool({"mousemove", Number(away.x()), Number(away.y())});
    QTRY_VERIFY_WITH_TIMEOUT(move.seen, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window.form->game().InputEnabled(), 30000);
    QVERIFY2(window.services.shuffles <= 2, qPrintable(Number(window.services.shuffles)));
}

void RealInputTest::wheelDuringADragKeepsTheCardUnderThePointer() {
    RealWindow window;
    window.QuickDeal();
    const toolkit::ScrollView& view = window.form->View();
    QTRY_VERIFY(view.verticalScrollBar()->maximum() > 0);
    TKarta& card = *window.form->game().Piles()[1]->TopCard();
    const QPoint grip = card.pos() + QPoint(50, 60);
    window.PointerTo(grip);
    Xdotool({"mousedown", "1"});
    window.PointerTo(grip + QPoint(200, 100)); // over pile 2, lower down
    const QPoint gripOnScreen = window.OnScreen(card.pos() + QPoint(50, 60));
    Xdotool({"click", "5"}); // one notch of the wheel, towards the player
    QTRY_COMPARE(view.Offset().y(), 60);
    // The card lies under the pointer as it did before the wheel turned.
    QTRY_COMPARE(window.OnScreen(card.pos() + QPoint(50, 60)), gripOnScreen);
    QCOMPARE(QCursor::pos(), gripOnScreen);
    // On over pile 14, as it shows now, and let go: the card goes there.
    const QPoint shift =
        window.form->game().Piles()[14]->geometry().center() - (card.pos() + QPoint(50, 68));
    window.PointerTo(card.pos() + QPoint(50, 60) + shift);
    Xdotool({"mouseup", "1"});
    QTRY_COMPARE(card.PileNo(), 14);
}

void RealInputTest::heldCardAtTheBottomEdgeScrollsTheTable() {
    RealWindow window;
    window.QuickDeal();
    const toolkit::ScrollView& view = window.form->View();
    TKarta& card = *window.form->game().Piles()[11]->TopCard();
    const QPoint grip = card.pos() + QPoint(50, 60);
    window.PointerTo(grip);
    Xdotool({"mousedown", "1"});
    window.PointerTo(grip + QPoint(10, 10));
    // Down to the bottom edge of the view and held there.
    const QWidget* viewport = view.viewport();
    const QPoint edge = viewport->mapToGlobal(QPoint(300, viewport->height() - 4));
    Xdotool({"mousemove", Number(edge.x()), Number(edge.y())});
    QTRY_COMPARE_WITH_TIMEOUT(view.Offset().y(), view.MaximumOffsetFor({979, 535}).y(), 3000);
    // Once the scrolling has stopped, the table lies as far as it goes and no farther.
    QTRY_VERIFY(window.form->AutoScrollTimer().Enabled() == false);
    QCOMPARE(view.Offset().y(), view.MaximumOffsetFor({979, 535}).y());
    QCOMPARE(window.OnScreen(card.pos() + QPoint(50, 60)), edge); // still under the pointer
    Xdotool({"mouseup", "1"});
    QTRY_COMPARE(card.PileNo(), 11); // dropped over no pile that takes it: back home
}

// Another window laid over the whole game: the X server calls the game's window covered,
// and the celebration stops until the cover goes.
void RealInputTest::celebrationStopsUnderAnotherWindow() {
    RealWindow window;
    window.services.realPauses = false;
    window.services.script = ShuffleDrawsFor(SetsDealtWhole());
    window.form->Rozdaj->click();
    while (window.form->Trozd.Enabled())
        window.form->Trozd.Fire();
    for (int p = 1; p <= 13; ++p) {
        window.form->game().controller().Move(p, 14);
        window.form->game().controller().Move(14, p);
    }
    const CelebrationState& flight = window.form->game().celebration();
    QTRY_VERIFY(flight.CelebFrame > 3);

    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint);
    cover.setGeometry(window.form->frameGeometry().adjusted(-10, -10, 10, 10));
    cover.show();
    QTRY_VERIFY(!window.form->Timer.Running());
    const int card = flight.CelebCard;
    const int frame = flight.CelebFrame;

    cover.hide();
    QTRY_VERIFY(window.form->Timer.Running());
    QTRY_VERIFY(flight.CelebCard != card || flight.CelebFrame > frame);
}

QTEST_MAIN(RealInputTest)
#include "test_real_input.moc"
