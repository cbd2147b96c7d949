#pragma once

#include "dealing/DealDraws.h"
#include "toolkit/Services.h"

#include <deque>
#include <functional>
#include <random>

// Services for tests: pauses cost nothing (their total is kept), random draws come from a
// script or a seeded generator, and timers tick only when a test fires them (unless it lets
// them run).
// The shuffle draws from the same script or generator (and every seeding is counted), so a
// test can lay out any deal it wants.
class FakeServices final : public toolkit::Services, public dealing::DealDraws {
public:
    explicit FakeServices(unsigned seed = 1) : generator_(seed) {}

    void Sleep(int milliseconds) override {
        sleptMs += milliseconds;
        ++pauses;
        if (duringPause)
            duringPause();
    }
    void Seed(std::uint32_t dealNumber) override {
        ++randomizeCalls;
        seededDeals.push_back(dealNumber);
    }
    int Draw(int range) override { return Random(range); }
    std::uint32_t NewDealNumber() override {
        if (!dealNumbers.empty()) {
            const std::uint32_t number = dealNumbers.front();
            dealNumbers.pop_front();
            return number;
        }
        return std::uniform_int_distribution<std::uint32_t>(1, 0xFFFFFFFFu)(generator_);
    }
    int Random(int range) override {
        int value;
        if (!script.empty()) {
            value = script.front();
            script.pop_front();
        } else if (range <= 1) {
            value = 0; // as the real service: nothing to choose from, nothing drawn
        } else {
            value = std::uniform_int_distribution<int>(0, range - 1)(generator_);
        }
        draws.push_back(range);
        return value;
    }
    bool TimersRun() const override { return timersRun; }

    void Reseed(unsigned seed) { generator_.seed(seed); }

    std::function<void()> duringPause; // what the world does while the game pauses
    bool timersRun = false;            // true: timers tick by themselves, as in the game
    std::deque<int> script;            // next draws, taken before the generator's
    std::vector<int> draws;            // the range of every draw made
    long long sleptMs = 0;
    long long pauses = 0;
    int randomizeCalls = 0;                 // deals seeded
    std::vector<std::uint32_t> seededDeals; // their numbers
    std::deque<std::uint32_t> dealNumbers;  // next fresh deal numbers, before the generator's

private:
    std::mt19937 generator_;
};
