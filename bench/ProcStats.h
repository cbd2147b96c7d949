#pragma once

#include <string>

// Readings of a running process from /proc, for the benchmarks.

struct ThreadActivity {
    long long wakeups = 0;  // voluntary context switches
    long long cpuTicks = 0; // user and system time, in clock ticks
};

// The number after "name:" in a /proc file such as status or smaps_rollup; -1 if absent.
long long ProcField(const std::string& path, const std::string& name);

// User and system clock ticks from a /proc stat file; -1 if it cannot be read.
long long CpuTicksOf(const std::string& statPath);

// Activity summed over the threads of process `pid` ("self" for this one), leaving out
// thread `skippedThread` (0 leaves out none).
ThreadActivity ActivityOf(const std::string& pid, long skippedThread = 0);

// Clock ticks in milliseconds.
double TicksToMs(long long ticks);
