#pragma once

#include "dealing/DealDraws.h"
#include "toolkit/RealServices.h"
#include "toolkit/Services.h"

#include <deque>
#include <random>

// Services for measuring the game. With `realPauses` a pause is the shipped game's own
// (RealServices::Sleep, on a thread set up as the game sets it up); without, it is
// skipped, which is used only to set a table up quickly before a measurement starts.
// `timersRun` lets the timers tick by themselves (on) or only when fired by hand (off, for
// a quick deal). Random draws come from `script` first, so a deal can be arranged.
class BenchServices final : public toolkit::Services, public dealing::DealDraws {
public:
    bool realPauses = true;
    bool timersRun = true;
    std::deque<int> script;
    int shuffles = 0; // every shuffle seeds the generator first

    void Sleep(int milliseconds) override {
        if (realPauses)
            real_.Sleep(milliseconds);
    }
    std::uint32_t NewDealNumber() override { return ++dealNumber_; }
    void Seed(std::uint32_t) override { ++shuffles; }
    int Draw(int range) override { return Random(range); }
    int Random(int range) override {
        if (!script.empty()) {
            const int value = script.front();
            script.pop_front();
            return value;
        }
        return range <= 1 ? 0 : std::uniform_int_distribution<int>(0, range - 1)(generator_);
    }
    bool TimersRun() const override { return timersRun; }

private:
    toolkit::RealServices real_;
    std::mt19937 generator_{20240611};
    std::uint32_t dealNumber_ = 0;
};
