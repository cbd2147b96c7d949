#pragma once

#include <functional>

class QWidget;

namespace toolkit {

// Calls `then` once, as soon as `window` has been shown on the screen and drawn for the
// first time: work the player does not need to see the window goes there. Should the window
// not be drawn within `latestMs` (started minimised), `then` runs anyway.
void AfterFirstFrame(QWidget& window, std::function<void()> then, int latestMs = 1000);

} // namespace toolkit
