#pragma once

#include "JobRunner.h"

namespace solver {

// The thread that works out the help's verdicts, hints and shortest wins: a new job cancels
// the one running and replaces any still waiting, so the newest table always wins.
class Service : public JobRunner {
public:
    explicit Service(Post post, Failed failed = {})
        : JobRunner(Policy::NewestOnly, std::move(post), std::move(failed)) {}
};

} // namespace solver
