#include "WindowCover.h"

namespace toolkit {

// Windows tells an ordinary window nothing when others cover it; a minimized one is known
// to be hidden without this.
struct WindowCover::System {};

WindowCover::WindowCover(std::function<void()> /*changed*/) : system_(std::make_unique<System>()) {}

WindowCover::~WindowCover() = default;

void WindowCover::Watch(QWindow& /*window*/) {}

bool WindowCover::Covered() const {
    return false;
}

} // namespace toolkit
