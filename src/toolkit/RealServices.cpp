#include "RealServices.h"

#include "PreciseSleeps.h"

#include <chrono>
#include <thread>

namespace toolkit {

RealServices::RealServices() {
    AskForPreciseSleeps();
}

// Animations draw a step and pause, over and over. A pause that follows closely on the
// one before counts from where that one ended, so the drawing between them does not
// stretch the animation: a glide of n steps takes n milliseconds.
void RealServices::Sleep(int milliseconds) {
    const auto period = std::chrono::milliseconds(milliseconds);
    const auto now = std::chrono::steady_clock::now();
    const bool paced = now - lastPauseEnd_ < period;
    const auto end = paced ? lastPauseEnd_ + period : now + period;
    std::this_thread::sleep_until(end);
    lastPauseEnd_ = end;
}

std::uint32_t RealServices::NewDealNumber() {
    return std::uniform_int_distribution<std::uint32_t>(1, 0xFFFFFFFFu)(generator_);
}

int RealServices::Random(int range) {
    if (range <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(generator_);
}

} // namespace toolkit
