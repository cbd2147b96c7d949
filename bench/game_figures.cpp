// Measures the game in its own process: start-up pieces, memory, the glide, the deal, the
// celebration and an idle table. Prints one "SAMPLE <figure> <value>" line per measurement;
// scripts/bench gathers them into the table.
#include "BenchTable.h"
#include "ProcStats.h"
#include "dealing/Deal.h"
#include "model/LegalMoves.h"
#include "model/Rules.h"
#include "play/Glide.h"
#include "table/TableBuilder.h"
#include "table/TableControls.h"
#include "toolkit/ClientArea.h"
#include "toolkit/RealServices.h"
#include "window/DealChoice.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Sample(const char* figure, double value) {
    std::printf("SAMPLE %s %.4f\n", figure, value);
    std::fflush(stdout);
}

// Runs the event loop for the given time; a single one-shot timer ends it.
void RunFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void SampleMemory(const std::string& prefix) {
    const std::string rollup = "/proc/self/smaps_rollup";
    Sample((prefix + "_rss_mb").c_str(), ProcField(rollup, "Rss") / 1024.0);
    Sample((prefix + "_pss_mb").c_str(), ProcField(rollup, "Pss") / 1024.0);
}

double CpuSecondsOfProcess() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of another process (e.g. the X server), or -1 when it cannot be read.
double CpuSecondsOf(long pid) {
    const long long ticks = CpuTicksOf("/proc/" + std::to_string(pid) + "/stat");
    return ticks < 0 ? -1 : TicksToMs(ticks) / 1000;
}

long XServerPid() {
    const char* pid = std::getenv("FLORANTY_BENCH_XSERVER_PID");
    return pid ? std::atol(pid) : 0;
}

// Counts events of chosen kinds delivered to any object of the main thread.
class EventCounter : public QObject {
public:
    EventCounter() { qApp->installEventFilter(this); }
    ~EventCounter() override { qApp->removeEventFilter(this); }
    std::atomic<long long> all{0};
    std::atomic<long long> timers{0};
    std::atomic<long long> paints{0};

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        ++all;
        if (event->type() == QEvent::Timer)
            ++timers;
        else if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

int Runs(int argc, char** argv, int fallback) {
    return argc > 2 ? std::atoi(argv[2]) : fallback;
}

// The whole main window, built and shown from a cold start.
void MeasureConstructor() {
    BenchServices services;
    const auto start = Clock::now();
    TForm1 form(services);
    Sample("startup.form_constructor_ms", MsSince(start));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::exit(2);
    Sample("startup.form_shown_ms", MsSince(start));
}

// What FormCreate does (BuildTable), from a cold start: pictures loaded, 67 controls made.
void MeasureFormCreate() {
    // Only the table is built here, over an empty model.
    model::Table model;
    TableControls table(model);
    toolkit::ClientArea client;
    const auto start = Clock::now();
    BuildTable(table, &client, CardMouseHandlers{});
    Sample("startup.formcreate_ms", MsSince(start));
}

void MeasureColourDialog() {
    QWidget parent;
    const auto start = Clock::now();
    auto* dialog = new QColorDialog(&parent);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    Sample("startup.colour_dialog_ms", MsSince(start));
}

// A card dropped at the bottom right of a dealt table glides back across it to pile 1.
void MeasureGlide(int runs) {
    BenchTable table;
    table.QuickDeal();
    Game& game = table.game();
    for (int run = 0; run < runs; ++run) {
        TKarta* card = game.Piles()[1]->TopCard();
        game.controller().Take(1);
        card->SetPosition({880, 551});
        BenchTable::Settle(30);
        const QPoint destination = game.Piles()[1]->FanPoint(game.Piles()[1]->Count());
        const QPoint span = destination - card->pos();
        const int steps = play::GlideSteps(span.x(), span.y());
        const auto start = Clock::now();
        game.controller().Drop(1);
        const double wall = MsSince(start);
        Sample("glide.steps", steps);
        Sample("glide.wall_ms", wall);
        Sample("glide.step_us", wall * 1000 / steps);
        Sample("glide.ratio", wall / steps);
    }
    // The pause alone, as the glide takes it.
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        for (int i = 0; i < 200; ++i)
            table.services.Sleep(1);
        Sample("glide.pause_alone_us", MsSince(start) * 1000 / 200);
    }
}

// Ticks per second an idle 1 ms timer delivers here.
double IdleTimerRate(int milliseconds) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    long long ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    const auto start = Clock::now();
    timer.start();
    RunFor(milliseconds);
    timer.stop();
    return ticks * 1000.0 / MsSince(start);
}

// From the end of the shuffle to the last landing, with the real 1 ms deal timer.
void MeasureDeal(int runs) {
    BenchTable table;
    const int ticksNeeded = 52 * 12;
    for (int run = 0; run < runs; ++run) {
        const double rate = IdleTimerRate(600);
        Sample("deal.idle_timer_rate_per_s", rate);
        const auto original = table.form->Trozd.OnTimer;
        QEventLoop loop;
        long long ticks = 0;
        Clock::time_point end;
        table.form->Trozd.OnTimer = [&] {
            original();
            ++ticks;
            if (!table.form->Trozd.Enabled()) {
                end = Clock::now();
                loop.quit();
            }
        };
        table.form->RozdajClick(); // shuffles (with its real pauses), then starts the timer
        const auto start = Clock::now();
        loop.exec();
        table.form->Trozd.OnTimer = original;
        const double wall = std::chrono::duration<double, std::milli>(end - start).count();
        Sample("deal.ticks", ticks);
        Sample("deal.wall_ms", wall);
        Sample("deal.ratio_nominal", wall / ticksNeeded);
        Sample("deal.delivered_rate_per_s", ticks * 1000.0 / wall);
        Sample("deal.ratio_delivered", wall / (ticksNeeded * 1000.0 / rate));
        BenchTable::Settle(50);
    }
}

// CPU share of the game process over `seconds` of the celebration as it stands, its timer
// ticks and paint events.
struct CelebrationRun {
    double cpuPct = 0;
    double ticksPerS = 0;
    double paintsPerS = 0;
    double xserverCpuPct = -1;
};

CelebrationRun RunCelebration(BenchTable& table, int seconds) {
    long long ticks = 0;
    const auto original = table.form->Timer.OnTimer;
    table.form->Timer.OnTimer = [&] {
        original();
        ++ticks;
    };
    const long xserver = XServerPid();
    const double xserverBefore = xserver ? CpuSecondsOf(xserver) : -1;
    EventCounter events;
    const double cpuBefore = CpuSecondsOfProcess();
    const auto start = Clock::now();
    RunFor(seconds * 1000);
    const double wall = MsSince(start) / 1000;
    CelebrationRun run;
    run.cpuPct = 100 * (CpuSecondsOfProcess() - cpuBefore) / wall;
    run.ticksPerS = ticks / wall;
    run.paintsPerS = events.paints / wall;
    if (xserverBefore >= 0)
        run.xserverCpuPct = 100 * (CpuSecondsOf(xserver) - xserverBefore) / wall;
    table.form->Timer.OnTimer = original;
    return run;
}

// Waits (at most two seconds) until the celebration's timer is held or let go.
bool WaitForHeld(BenchTable& table, bool held) {
    const auto start = Clock::now();
    while (table.form->Timer.Held() != held && MsSince(start) < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return table.form->Timer.Held() == held;
}

// The celebration on the screen, then with the window minimized, then with another window
// laid over the whole of it (on an X server without a compositing manager, which tells
// the game so).
void MeasureCelebration(int seconds) {
    BenchTable table;
    table.QuickWin();
    if (!table.form->Timer.Enabled()) {
        std::fputs("bench: the celebration did not start\n", stderr);
        std::exit(2);
    }
    RunFor(200);
    const CelebrationRun shown = RunCelebration(table, seconds);
    Sample("celebration.cpu_pct", shown.cpuPct);
    Sample("celebration.ticks_per_s", shown.ticksPerS);
    Sample("celebration.paints_per_s", shown.paintsPerS);
    if (shown.xserverCpuPct >= 0)
        Sample("celebration.xserver_cpu_pct", shown.xserverCpuPct);

    table.form->showMinimized();
    if (WaitForHeld(table, true)) {
        const CelebrationRun minimized = RunCelebration(table, seconds);
        Sample("celebration.minimized_cpu_pct", minimized.cpuPct);
        Sample("celebration.minimized_ticks_per_s", minimized.ticksPerS);
    }
    table.form->showNormal();
    if (!WaitForHeld(table, false)) {
        std::fputs("bench: the celebration did not go on after the window came back\n", stderr);
        std::exit(2);
    }

    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint);
    cover.setGeometry(table.form->frameGeometry().adjusted(-10, -10, 10, 10));
    cover.show();
    if (WaitForHeld(table, true)) {
        const CelebrationRun covered = RunCelebration(table, seconds);
        Sample("celebration.covered_cpu_pct", covered.cpuPct);
        Sample("celebration.covered_ticks_per_s", covered.ticksPerS);
    }
}

// A dealt table with nothing moving. A watcher thread takes the readings, so that ending
// the measurement wakes the game's threads only after they are read.
void MeasureIdle(int seconds) {
    BenchTable table;
    table.QuickDeal();
    RunFor(500);
    EventCounter events;
    std::atomic<long long> wakeups{-1};
    std::atomic<long long> cpuTicks{-1};
    std::atomic<long long> timerEvents{-1};
    std::atomic<long long> allEvents{-1};
    QEventLoop loop;
    std::thread watcher([&] {
        const pid_t self = static_cast<pid_t>(gettid());
        const ThreadActivity before = ActivityOf("self", self);
        const long long eventsBefore = events.all.load();
        const long long timersBefore = events.timers.load();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        const ThreadActivity after = ActivityOf("self", self);
        timerEvents = events.timers.load() - timersBefore;
        allEvents = events.all.load() - eventsBefore;
        wakeups = after.wakeups - before.wakeups;
        cpuTicks = after.cpuTicks - before.cpuTicks;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    watcher.join();
    const int timersOn = int(table.form->Timer.Enabled()) + int(table.form->Trozd.Enabled());
    Sample("idle.game_timers_running", timersOn);
    Sample("idle.timer_events", timerEvents);
    Sample("idle.events", allEvents);
    Sample("idle.wakeups", wakeups);
    Sample("idle.cpu_ms", TicksToMs(cpuTicks));
}

// The time of the last of `clicks` quick clicks on the button, taken by a watcher thread
// while xdotool clicks (the game's thread is held by the shuffle meanwhile).
class Clicker {
public:
    Clicker(QPoint screenPoint, int clicks)
        : thread_([this, screenPoint, clicks] {
              const std::string command = "xdotool mousemove " + std::to_string(screenPoint.x()) +
                                          " " + std::to_string(screenPoint.y()) +
                                          " click --repeat " + std::to_string(clicks) +
                                          " --delay 25 1";
              if (std::system(command.c_str()) != 0)
                  std::fputs("bench: xdotool failed\n", stderr);
              lastClick_ = Clock::now();
              done_ = true;
          }) {}
    ~Clicker() { thread_.join(); }
    bool Done() const { return done_; }
    Clock::time_point LastClick() const { return lastClick_; }

private:
    std::atomic<bool> done_{false};
    Clock::time_point lastClick_;
    std::thread thread_;
};

// From the last of 20 quick clicks on "Rozdaj" to the table being playable: the end of
// the last deal that follows them.
void MeasureQuickClicks(int runs) {
    BenchTable table;
    Game& game = table.game();
    TForm1& form = *table.form;
    const QPoint button = form.Rozdaj->mapToGlobal(form.Rozdaj->rect().center());
    for (int run = 0; run < runs; ++run) {
        Clock::time_point playable;
        const auto original = form.Trozd.OnTimer;
        form.Trozd.OnTimer = [&] {
            original();
            if (!form.Trozd.Enabled())
                playable = Clock::now();
        };
        const int shufflesBefore = table.services.shuffles;
        {
            Clicker clicker(button, 20);
            QEventLoop loop;
            QTimer check;
            QObject::connect(&check, &QTimer::timeout, [&] {
                // Settled: the clicks are over and nothing has happened for 1.5 s.
                if (!clicker.Done() || !game.InputEnabled() || form.Trozd.Enabled())
                    return;
                const auto last = std::max(clicker.LastClick(), playable);
                if (Clock::now() - last > std::chrono::milliseconds(1500))
                    loop.quit();
            });
            check.start(50);
            loop.exec();
            Sample(
                "clicks.last_click_to_playable_ms",
                std::chrono::duration<double, std::milli>(playable - clicker.LastClick()).count());
        }
        Sample("clicks.shuffles", table.services.shuffles - shufflesBefore);
        form.Trozd.OnTimer = original;
    }
}

void MeasureMemory() {
    BenchTable table;
    RunFor(500);
    SampleMemory("memory.inprocess_idle");
    table.QuickWin();
    RunFor(2000); // the celebration runs
    table.form->Timer.SetEnabled(false);
    RunFor(200);
    SampleMemory("memory.after_game");
}

} // namespace

// The longest gap between the ticks of a 1 ms timer over `milliseconds` of event loop.
double LongestGapMs(int milliseconds) {
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    auto last = Clock::now();
    double longest = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    ticker.start();
    last = Clock::now();
    loop.exec();
    return longest;
}

// Random legal moves on a dealt table, each followed by the verdict worked out on its
// thread: how long the event loop stalls meanwhile (the window's own share of the work:
// the tables back through the history, the answer shown).
void MeasureVerdictStall(int moves) {
    BenchTable table;
    table.QuickDeal();
    table.services.realPauses = false;
    std::mt19937 random(4);
    std::vector<double> gaps;
    for (int move = 0; move < moves && table.game().InputEnabled(); ++move) {
        const std::vector<std::pair<int, int>> legal = model::LegalMoves(table.game().model());
        if (legal.empty())
            break;
        const auto [from, to] = legal[random() % legal.size()];
        table.game().controller().Move(from, to);
        gaps.push_back(LongestGapMs(40));
    }
    Sample("verdict.moves", static_cast<double>(gaps.size()));
    Sample("verdict.stall_max_ms", *std::max_element(gaps.begin(), gaps.end()));
    Sample("verdict.stall_median_ms", Median(gaps));
}

// "Rozdaj" picks its deal number: the extra time when only winnable deals may be drawn.
void MeasureWinnableOnly(int draws) {
    toolkit::RealServices services;
    std::vector<double> plain;
    std::vector<double> winnable;
    for (int draw = 0; draw < draws; ++draw) {
        auto start = Clock::now();
        PickDealNumber(services, false);
        plain.push_back(MsSince(start));
        start = Clock::now();
        PickDealNumber(services, true);
        winnable.push_back(MsSince(start));
    }
    Sample("deal.winnable_only_extra_median_ms", Median(winnable) - Median(plain));
    Sample("deal.winnable_only_max_ms", *std::max_element(winnable.begin(), winnable.end()));
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: floranty_bench_game "
                   "constructor|formcreate|colourdialog|glide|deal|celebration|idle|memory|clicks|"
                   "verdict|winnable "
                   "[runs or seconds]\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("FLORANTY"));
    const std::string mode = argv[1];
    if (mode == "constructor")
        MeasureConstructor();
    else if (mode == "formcreate")
        MeasureFormCreate();
    else if (mode == "colourdialog")
        MeasureColourDialog();
    else if (mode == "glide")
        MeasureGlide(Runs(argc, argv, 9));
    else if (mode == "deal")
        MeasureDeal(Runs(argc, argv, 5));
    else if (mode == "celebration")
        MeasureCelebration(Runs(argc, argv, 10));
    else if (mode == "idle")
        MeasureIdle(Runs(argc, argv, 10));
    else if (mode == "memory")
        MeasureMemory();
    else if (mode == "clicks")
        MeasureQuickClicks(Runs(argc, argv, 5));
    else if (mode == "verdict")
        MeasureVerdictStall(Runs(argc, argv, 150));
    else if (mode == "winnable")
        MeasureWinnableOnly(Runs(argc, argv, 1000));
    else {
        std::fprintf(stderr, "floranty_bench_game: unknown figure %s\n", mode.c_str());
        return 1;
    }
    return 0;
}
