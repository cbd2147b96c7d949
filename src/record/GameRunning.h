#pragma once

#include <QtGlobal>

namespace record {

// Whether a game of this program still runs under the process id `pid` (not another
// program that got the number since): a game left open by a process that ended may be
// taken up. Each system is asked in its own way (GameRunning_<system>.cpp).
bool GameRunning(qint64 pid);

} // namespace record
