/*
 * Drives the real main window through set-up steps that skip pauses and fire the deal timer by
 * hand. Shuffle draws are queued in the shared services first, then a deal consumes them, and a
 * win is played on top of that deal. The quick flags are restored before the closing event loop
 * run, so pending events are handled under the caller's settings.
 */
#include "BenchTable.h"
#include "DealOrders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Skips pauses and fires timers by hand until the scope ends.
class QuickScope {
public:
    explicit QuickScope(BenchServices& services)
        : services_(services), pauses_(services.realPauses), timers_(services.timersRun) {
        services_.realPauses = false;
        services_.timersRun = false;
    }
    ~QuickScope() {
        services_.realPauses = pauses_;
        services_.timersRun = timers_;
    }

private:
    BenchServices& services_;
    bool pauses_;
    bool timers_;
};

} // namespace

BenchTable::BenchTable() : form(std::make_unique<TForm1>(services, &services)) {
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        std::fputs("bench: the main window did not show\n", stderr);
        std::exit(2);
    }
    Settle();
}

BenchTable::~BenchTable() = default;

void BenchTable::ScriptShuffleTo(const std::array<int, 52>& cardNumbers) {
    for (int draw : ShuffleDrawsFor(cardNumbers))
        services.script.push_back(draw);
}

void BenchTable::QuickDeal() {
    {
        QuickScope quick(services);
        form->RozdajClick();
        // The timer switches itself off after the last landing, which ends the loop.
        while (form->Trozd.Enabled())
            form->Trozd.Fire();
    }
    Settle();
}

void BenchTable::QuickWin() {
    ScriptShuffleTo(SetsDealtWhole());
    QuickDeal();
    {
        QuickScope quick(services);
        for (int p = 1; p <= 13; ++p) {
            game().controller().Move(p, 14);
            if (p == 13)
                services.timersRun = true; // the winning move starts the celebration timer
            game().controller().Move(14, p);
        }
    }
    Settle();
}

void BenchTable::Settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // Keeps polling until the time is up, even when no events are pending.
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double Median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    // Sorted samples 1, 2, 3, 4 give n / 2 = 2, so the result is (2 + 3) / 2 = 2.5.
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}
