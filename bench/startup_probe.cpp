// Starts the real game binary under the X server named by DISPLAY and times each start
// from just before exec to the moment the server maps the main window. One start is then
// left idle for a while to read its memory, wake-ups and CPU time from /proc.
//
//   floranty_bench_startup BINARY RUNS IDLE_SECONDS
//   floranty_bench_startup --versus FLOOR GAME RUNS [NAME]
//
// The second form starts the floor program (a bare window with the game's toolbar) and the
// game by turns, RUNS times each, and reads each one's start-up and private memory (USS)
// once it is idle: the game's figures as ratios of the floor's, taken in the same minutes.
// NAME (default "lean") begins the figures' names, to tell runs in other settings apart.
//
// Prints one "SAMPLE <figure> <value>" line per measurement, like the other benchmarks.
#include "ProcStats.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const char* const WindowTitle = "Pasjans - FLORANTY";
const char* const FloorTitle = "Floranty floor";

void Sample(const std::string& figure, double value) {
    std::printf("SAMPLE %s %.4f\n", figure.c_str(), value);
    std::fflush(stdout);
}

bool HasTitle(Display* display, Window window, const char* title) {
    char* name = nullptr;
    bool match = false;
    if (XFetchName(display, window, &name) && name) {
        match = std::strcmp(name, title) == 0;
        XFree(name);
    }
    return match;
}

// Waits until a window with this title is mapped; false after `timeoutMs`.
bool WaitForWindow(Display* display, const char* title, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<Window> mapped; // mapped before their title was set, if ever
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                if (HasTitle(display, event.xmap.window, title))
                    return true;
                mapped.push_back(event.xmap.window);
                XSelectInput(display, event.xmap.window, PropertyChangeMask);
                if (HasTitle(display, event.xmap.window, title)) // set before the selection took
                    return true;
            } else if (event.type == PropertyNotify) {
                for (Window window : mapped)
                    if (window == event.xproperty.window && HasTitle(display, window, title))
                        return true;
            }
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, 2);
    }
    return false;
}

void Drain(Display* display) {
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

// A started program whose window has been mapped.
struct Started {
    pid_t pid = -1;
    double ms = 0; // from just before exec to the window mapped
};

Started Start(Display* display, const char* binary, const char* title) {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(binary, binary, static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool shown = WaitForWindow(display, title, 10000);
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!shown) {
        std::fprintf(stderr, "floranty_bench_startup: the window of %s did not appear\n", binary);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::exit(1);
    }
    return {child, elapsed};
}

void Stop(Display* display, pid_t child) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    Drain(display);
}

// Private memory (USS): pages of the process that no other process shares, in MB.
double UssMb(pid_t child) {
    const std::string rollup = "/proc/" + std::to_string(child) + "/smaps_rollup";
    return (ProcField(rollup, "Private_Clean") + ProcField(rollup, "Private_Dirty")) / 1024.0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Slowest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// The value below which `share` of the values lie, between the two nearest.
double Quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double at = share * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

// How spread out the starts are: the middle half's width over the median. One start held
// up by other work on the machine moves it little, as it would move the slowest.
double Spread(const std::vector<double>& values) {
    return (Quantile(values, 0.75) - Quantile(values, 0.25)) / Median(values);
}

// The game and the floor by turns, so that both meet the same load on the machine.
int Versus(Display* display, const char* floor, const char* game, int runs,
           const std::string& name) {
    std::vector<double> floorMs, gameMs, floorUss, gameUss;
    for (int run = 0; run < runs; ++run) {
        for (const bool isGame : {false, true}) {
            const Started started =
                Start(display, isGame ? game : floor, isGame ? WindowTitle : FloorTitle);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            (isGame ? gameMs : floorMs).push_back(started.ms);
            (isGame ? gameUss : floorUss).push_back(UssMb(started.pid));
            Stop(display, started.pid);
        }
    }
    Sample(name + ".floor_startup_ms", Median(floorMs));
    Sample(name + ".game_startup_ms", Median(gameMs));
    Sample(name + ".startup_ratio", Median(gameMs) / Median(floorMs));
    Sample(name + ".floor_startup_slowest_ms", Slowest(floorMs));
    Sample(name + ".game_startup_slowest_ms", Slowest(gameMs));
    // The game's starts may be no more spread out than the floor's.
    Sample(name + ".floor_spread", Spread(floorMs));
    Sample(name + ".game_spread", Spread(gameMs));
    Sample(name + ".spread_excess", Spread(gameMs) - Spread(floorMs));
    Sample(name + ".floor_uss_mb", Median(floorUss));
    Sample(name + ".game_uss_mb", Median(gameUss));
    Sample(name + ".uss_ratio", Median(gameUss) / Median(floorUss));
    return 0;
}

int Alone(Display* display, const char* binary, int runs, int idleSeconds) {
    for (int run = 0; run < runs; ++run) {
        const Started started = Start(display, binary, WindowTitle);
        const pid_t child = started.pid;
        Sample("startup.window_visible_ms", started.ms);

        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::string rollup = "/proc/" + std::to_string(child) + "/smaps_rollup";
        Sample("memory.idle_rss_mb", ProcField(rollup, "Rss") / 1024.0);
        Sample("memory.idle_pss_mb", ProcField(rollup, "Pss") / 1024.0);
        Sample("memory.idle_uss_mb", UssMb(child));
        if (run == runs - 1 && idleSeconds > 0) {
            const ThreadActivity before = ActivityOf(std::to_string(child));
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            const ThreadActivity after = ActivityOf(std::to_string(child));
            Sample("idle.binary_wakeups", after.wakeups - before.wakeups);
            Sample("idle.binary_cpu_ms", TicksToMs(after.cpuTicks - before.cpuTicks));
        }
        Stop(display, child);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool versus = argc >= 5 && std::strcmp(argv[1], "--versus") == 0;
    if (argc < 4 || (argc >= 5 && !versus) || argc > 6) {
        std::fputs("usage: floranty_bench_startup BINARY RUNS IDLE_SECONDS\n"
                   "       floranty_bench_startup --versus FLOOR GAME RUNS [NAME]\n",
                   stderr);
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("floranty_bench_startup: cannot open the X display\n", stderr);
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    Drain(display);
    const int result =
        versus ? Versus(display, argv[2], argv[3], std::atoi(argv[4]), argc == 6 ? argv[5] : "lean")
               : Alone(display, argv[1], std::atoi(argv[2]), std::atoi(argv[3]));
    XCloseDisplay(display);
    return result;
}
