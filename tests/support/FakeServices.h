#pragma once

#include "toolkit/Services.h"

#include <deque>
#include <functional>
#include <random>

// Services for tests: pauses cost nothing (their total is kept), random draws come from a
// script or a seeded generator, and timers tick only when a test fires them.
class FakeServices final : public toolkit::Services {
public:
    explicit FakeServices(unsigned seed = 1) : generator_(seed) {}

    void Sleep(int milliseconds) override {
        sleptMs += milliseconds;
        ++pauses;
        if (duringPause)
            duringPause();
    }
    void Randomize() override { ++randomizeCalls; }
    int Random(int range) override {
        int value;
        if (!script.empty()) {
            value = script.front();
            script.pop_front();
        } else {
            value = std::uniform_int_distribution<int>(0, range - 1)(generator_);
        }
        draws.push_back(range);
        return value;
    }
    bool TimersRun() const override { return false; }

    void Reseed(unsigned seed) { generator_.seed(seed); }

    std::function<void()> duringPause; // what the world does while the game pauses
    std::deque<int> script;            // next draws, taken before the generator's
    std::vector<int> draws;            // the range of every draw made
    long long sleptMs = 0;
    long long pauses = 0;
    int randomizeCalls = 0;

private:
    std::mt19937 generator_;
};
