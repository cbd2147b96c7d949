// One immediate repaint of a card moving over a full table: dealt, 52 cards on the piles.
// The card moves along the path of a glide across the table (about five pixels a step),
// back and forth, and each step is drawn at once, as in the glide and the deal.
#include "BenchTable.h"
#include "play/Glide.h"
#include "play/Placing.h"

#include <QApplication>
#include <QPaintEvent>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<BenchTable> table;

// Counts the paint events of the step and the pixels they cover.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    long long paints = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long long>(rect.width()) * rect.height();
        }
        return false;
    }
};

std::vector<QPoint> GlidePath(QPoint start, QPoint destination) {
    const int n = play::GlideSteps(start.x() - destination.x(), start.y() - destination.y());
    const QPoint span = destination - start;
    std::vector<QPoint> path;
    for (int i = 1; i <= n; ++i)
        path.push_back({span.x() * i / n + start.x(), span.y() * i / n + start.y()});
    for (int i = n - 1; i >= 0; --i)
        path.push_back({span.x() * i / n + start.x(), span.y() * i / n + start.y()});
    return path;
}

void MovingCardRepaint(benchmark::State& state) {
    Game& game = table->game();
    TKarta& card = *game.DragCard();
    const std::vector<QPoint> path = GlidePath({880, 551}, game.Piles()[1]->FanPoint(3));
    size_t step = 0;
    // Deferred work of the previous repetition (scroll range, pending updates) runs first.
    BenchTable::Settle(5);
    PaintCounter counter;
    for (auto _ : state) {
        card.SetPosition(path[step]);
        card.Repaint();
        step = (step + 1) % path.size();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["paints"] = counter.paints / steps;
    state.counters["pixels"] = counter.pixels / steps;
}
BENCHMARK(MovingCardRepaint)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    table = std::make_unique<BenchTable>();
    table->QuickDeal();
    table->game().controller().Take(1);
    BenchTable::Settle(50);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    table.reset();
    return 0;
}
