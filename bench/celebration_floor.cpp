// The floor of the celebration's cost: a bare Qt window of the game's size that draws one
// card-sized rectangle moving across it, one picture every 18 ms as the celebration
// shows them, and nothing else. What the celebration costs above it is the game's own;
// what this costs is Qt and the X server drawing 55 pictures a second.
//
//   floranty_bench_celebration_floor [SECONDS]     (default 10)
//
// Prints "SAMPLE celebration.floor_cpu_pct <percent of one core>".
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

constexpr int PictureMs = 18;
constexpr int StepPx = 5;
const QSize Window(995, 712);
const QSize Card(100, 136);

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class MovingCard : public QWidget {
public:
    MovingCard() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(Window);
    }

    void Step() {
        const QRect old = Place();
        x_ = (x_ + StepPx) % (Window.width() - Card.width());
        update(old | Place());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0xc0, 0xdc, 0xc0));
        painter.fillRect(Place(), Qt::white);
    }

private:
    QRect Place() const { return QRect(QPoint(x_, 300), Card); }

    int x_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    MovingCard card;
    card.show();
    QTimer pictures;
    pictures.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pictures, &QTimer::timeout, &card, &MovingCard::Step);
    pictures.start(PictureMs);
    double cpuBefore = 0;
    QElapsedTimer wall;
    // A second to settle, then the measured seconds.
    QTimer::singleShot(1000, [&] {
        cpuBefore = CpuSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, [&] {
            const double share = 100 * (CpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
            std::printf("SAMPLE celebration.floor_cpu_pct %.4f\n", share);
            QApplication::quit();
        });
    });
    return QApplication::exec();
}
