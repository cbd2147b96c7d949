#include "BenchTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The four cards of rank p on pile p: Deck[52 - 4(p - 1) - k] goes to slot k of pile p.
std::array<int, 52> SetsDealtWhole() {
    std::array<int, 52> order{};
    for (int p = 1; p <= 13; ++p)
        for (int k = 0; k < 4; ++k)
            order[52 - 4 * (p - 1) - k - 1] = k * 13 + p;
    return order;
}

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

BenchTable::BenchTable() : form(std::make_unique<TForm1>(services)) {
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        std::fputs("bench: the main window did not show\n", stderr);
        std::exit(2);
    }
    Settle();
}

BenchTable::~BenchTable() = default;

void BenchTable::ScriptShuffleTo(const std::array<int, 52>& cardNumbers) {
    std::array<int, 53> deck{};
    for (int i = 1; i <= 52; ++i)
        deck[i] = game().Deck[i]->Tag;
    for (int i = 1; i <= 52; ++i) {
        int j = i;
        while (deck[j] != cardNumbers[i - 1])
            ++j;
        services.script.push_back(j - i);
        std::swap(deck[i], deck[j]);
    }
}

void BenchTable::QuickDeal() {
    {
        QuickScope quick(services);
        form->RozdajClick();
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
            game().Piles[p]->TopCard()->ZeStolu(p);
            game().DragCard->NaStol(14);
            game().Piles[14]->TopCard()->ZeStolu(14);
            if (p == 13)
                services.timersRun = true; // the winning move starts the celebration timer
            game().DragCard->NaStol(p);
        }
    }
    Settle();
}

void BenchTable::Settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double Median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}
