#pragma once

#include "Services.h"

#include <chrono>
#include <random>

namespace toolkit {

// The services of the shipped game: real pauses, a generator seeded at start, live timers.
class RealServices final : public Services {
public:
    RealServices();
    void Sleep(int milliseconds) override;
    int Random(int range) override;
    std::uint32_t NewDealNumber() override;
    bool TimersRun() const override { return true; }

private:
    std::mt19937 generator_{static_cast<std::mt19937::result_type>(
        std::random_device{}() ^ std::chrono::steady_clock::now().time_since_epoch().count())};
    std::chrono::steady_clock::time_point lastPauseEnd_;
};

} // namespace toolkit
