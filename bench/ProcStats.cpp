/*
 * Reads counters from /proc text files and sums them over the threads of a process. The two
 * readers return -1 on failure, which the summing step turns into zero so that a vanished thread
 * cannot lower the total. Ticks stay raw until they are converted to milliseconds.
 */
#include "ProcStats.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

long long ProcField(const std::string& path, const std::string& name) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
        if (line.rfind(name + ":", 0) == 0)
            return std::atoll(line.c_str() + name.size() + 1);
    return -1;
}

long long CpuTicksOf(const std::string& statPath) {
    std::ifstream stat(statPath);
    const std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The name may itself contain spaces or parentheses, so the last one marks its end.
    const size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    // After the name come the state and ten more fields; user and system time follow.
    std::istringstream rest(text.substr(nameEnd + 2));
    std::string field;
    for (int i = 0; i < 11; ++i)
        rest >> field;
    long long user = 0;
    long long system = 0;
    rest >> user >> system;
    return rest ? user + system : -1;
}

ThreadActivity ActivityOf(const std::string& pid, long skippedThread) {
    ThreadActivity total;
    const std::string base = "/proc/" + pid + "/task";
    DIR* tasks = opendir(base.c_str());
    if (!tasks)
        return total;
    while (const dirent* entry = readdir(tasks)) {
        // Thread ids are positive, so 0 skips no thread.
        if (entry->d_name[0] == '.' || std::atol(entry->d_name) == skippedThread)
            continue;
        const std::string task = base + "/" + entry->d_name;
        // A thread that ended since the listing has nothing left to add.
        total.wakeups += std::max(0LL, ProcField(task + "/status", "voluntary_ctxt_switches"));
        total.cpuTicks += std::max(0LL, CpuTicksOf(task + "/stat"));
    }
    closedir(tasks);
    return total;
}

double TicksToMs(long long ticks) {
    // At 100 ticks per second, 25 ticks make 250 ms.
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}
