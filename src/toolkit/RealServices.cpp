#include "RealServices.h"

#include <QThread>
#include <chrono>

namespace toolkit {

void RealServices::Sleep(int milliseconds) {
    QThread::msleep(static_cast<unsigned>(milliseconds));
}

void RealServices::Randomize() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(now));
}

int RealServices::Random(int range) {
    if (range <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(generator_);
}

} // namespace toolkit
