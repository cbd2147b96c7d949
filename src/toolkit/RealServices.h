#pragma once

#include "Services.h"

#include <chrono>
#include <random>

namespace toolkit {

// The services of the shipped game: real pauses, a clock-seeded generator, live timers.
class RealServices final : public Services {
public:
    RealServices();
    void Sleep(int milliseconds) override;
    void Randomize() override;
    int Random(int range) override;
    bool TimersRun() const override { return true; }

private:
    std::mt19937 generator_{std::random_device{}()};
    std::chrono::steady_clock::time_point lastPauseEnd_;
};

} // namespace toolkit
