// Starts the real game binary under the X server named by DISPLAY and times each start
// from just before exec to the moment the server maps the main window. One start is then
// left idle for a while to read its memory, wake-ups and CPU time from /proc.
//
//   floranty_bench_startup BINARY RUNS IDLE_SECONDS
//
// Prints one "SAMPLE <figure> <value>" line per measurement, like the other benchmarks.
#include "ProcStats.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

void Sample(const char* figure, double value) {
    std::printf("SAMPLE %s %.4f\n", figure, value);
    std::fflush(stdout);
}

bool HasTitle(Display* display, Window window) {
    char* name = nullptr;
    bool match = false;
    if (XFetchName(display, window, &name) && name) {
        match = std::strcmp(name, WindowTitle) == 0;
        XFree(name);
    }
    return match;
}

// Waits until a window with the game's title is mapped; false after `timeoutMs`.
bool WaitForWindow(Display* display, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<Window> mapped; // mapped before their title was set, if ever
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                if (HasTitle(display, event.xmap.window))
                    return true;
                mapped.push_back(event.xmap.window);
                XSelectInput(display, event.xmap.window, PropertyChangeMask);
                if (HasTitle(display, event.xmap.window)) // set before the selection took
                    return true;
            } else if (event.type == PropertyNotify) {
                for (Window window : mapped)
                    if (window == event.xproperty.window && HasTitle(display, window))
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: floranty_bench_startup BINARY RUNS IDLE_SECONDS\n", stderr);
        return 1;
    }
    const char* binary = argv[1];
    const int runs = std::atoi(argv[2]);
    const int idleSeconds = std::atoi(argv[3]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("floranty_bench_startup: cannot open the X display\n", stderr);
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    Drain(display);

    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execl(binary, binary, static_cast<char*>(nullptr));
            _exit(127);
        }
        const bool shown = WaitForWindow(display, 10000);
        const double elapsed =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!shown) {
            std::fputs("floranty_bench_startup: the window did not appear\n", stderr);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        Sample("startup.window_visible_ms", elapsed);

        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::string rollup = "/proc/" + std::to_string(child) + "/smaps_rollup";
        Sample("memory.idle_rss_mb", ProcField(rollup, "Rss") / 1024.0);
        Sample("memory.idle_pss_mb", ProcField(rollup, "Pss") / 1024.0);
        Sample("memory.idle_uss_mb",
               (ProcField(rollup, "Private_Clean") + ProcField(rollup, "Private_Dirty")) / 1024.0);
        if (run == runs - 1 && idleSeconds > 0) {
            const ThreadActivity before = ActivityOf(std::to_string(child));
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            const ThreadActivity after = ActivityOf(std::to_string(child));
            Sample("idle.binary_wakeups", after.wakeups - before.wakeups);
            Sample("idle.binary_cpu_ms", TicksToMs(after.cpuTicks - before.cpuTicks));
        }
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        Drain(display);
    }
    XCloseDisplay(display);
    return 0;
}
