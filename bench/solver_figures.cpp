// The solver over the fixed set of numbered deals 1..N: the share that can be won, the time
// to decide and to find a shortest win (CPU time of the searching thread, so that other
// work on the machine does not count), the lengths of the wins, and the peak memory.
//   floranty_bench_solver [DEALS [decide]]   (default 10000, or FLORANTY_BENCH_DEALS;
//                                             "decide" leaves out the shortest wins)

#include "ProcStats.h"

#include <model/DealNumber.h>
#include <model/DealtPosition.h>
#include <solver/PositionRules.h>
#include <solver/Solver.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// CPU time of this thread: what the searches cost, whatever else the machine is doing.
struct Clock {
    using time_point = double;
    static double now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }
};

struct Figures {
    std::vector<double> decideMs;
    std::vector<double> shortestMs;
    std::vector<double> winLengths;
    std::size_t winnable = 0;
    std::size_t mostTablesKept = 0;
    std::size_t deepened = 0;
};

double Since(Clock::time_point start) {
    return Clock::now() - start;
}

// The value below which `share` of the sorted values lie.
double Quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

void Measure(std::uint32_t deal, bool shortest, Figures& figures) {
    const std::atomic<bool> never{false};
    const solver::Position dealt = solver::FromDealt(model::DealtRanks(model::DeckForDeal(deal)));
    Clock::time_point start = Clock::now();
    const solver::Verdict verdict = solver::Decide(dealt, never);
    figures.decideMs.push_back(Since(start));
    figures.winnable += verdict == solver::Verdict::Winnable;
    if (!shortest)
        return;
    solver::SearchStats stats;
    start = Clock::now();
    const solver::Solution solution = solver::ShortestWin(dealt, never, {}, &stats);
    figures.shortestMs.push_back(Since(start));
    if (solution.verdict != verdict) {
        std::fprintf(stderr, "deal %u: the two searches disagree\n", deal);
        std::exit(1);
    }
    if (verdict == solver::Verdict::Winnable) {
        figures.winLengths.push_back(static_cast<double>(solution.moves.size()));
    }
    figures.mostTablesKept = std::max(figures.mostTablesKept, stats.tablesKept);
    figures.deepened += stats.deepened;
}

void Sample(const char* name, double value) {
    std::printf("SAMPLE solver.%s %.6g\n", name, value);
}

} // namespace

int main(int argc, char** argv) {
    const char* fromEnvironment = std::getenv("FLORANTY_BENCH_DEALS");
    const std::string deals = argc > 1 ? argv[1] : fromEnvironment ? fromEnvironment : "10000";
    const auto count = static_cast<std::uint32_t>(std::stoul(deals));
    const bool shortest = !(argc > 2 && std::string(argv[2]) == "decide");
    Figures figures;
    for (std::uint32_t deal = 1; deal <= count; ++deal)
        Measure(deal, shortest, figures);
    Sample("deals", count);
    Sample("winnable_pct", 100.0 * static_cast<double>(figures.winnable) / count);
    Sample("decide_median_ms", Quantile(figures.decideMs, 0.5));
    Sample("decide_p99_ms", Quantile(figures.decideMs, 0.99));
    Sample("decide_max_ms", Quantile(figures.decideMs, 1.0));
    if (!shortest)
        return 0;
    Sample("shortest_median_ms", Quantile(figures.shortestMs, 0.5));
    Sample("shortest_p99_ms", Quantile(figures.shortestMs, 0.99));
    Sample("shortest_max_ms", Quantile(figures.shortestMs, 1.0));
    Sample("win_min_moves", Quantile(figures.winLengths, 0.0));
    Sample("win_median_moves", Quantile(figures.winLengths, 0.5));
    Sample("win_max_moves", Quantile(figures.winLengths, 1.0));
    Sample("most_tables_kept", static_cast<double>(figures.mostTablesKept));
    Sample("deepened", static_cast<double>(figures.deepened));
    Sample("peak_rss_mb", static_cast<double>(ProcField("/proc/self/status", "VmHWM")) / 1024.0);
    return 0;
}
