#include "AutoScroll.h"

#include "ClientArea.h"
#include "ScrollView.h"
#include "Services.h"

#include <algorithm>

namespace toolkit {

namespace {

// Pixels per tick for a pointer `depth` pixels into the edge zone or beyond it: the
// closer to the edge (or the farther past it), the faster.
int Speed(int depth) {
    return std::min(2 + depth / 3, 40);
}

// Scroll along one axis for a pointer at `pointer` in a view `length` long.
int AxisStep(int pointer, int length) {
    if (pointer < AutoScroll::EdgeZone)
        return -Speed(AutoScroll::EdgeZone - pointer);
    if (pointer >= length - AutoScroll::EdgeZone)
        return Speed(pointer - (length - AutoScroll::EdgeZone) + 1);
    return 0;
}

// The step limited to the range [0, maximum] from `offset`; an offset already past the
// maximum (a held card reaches farther than the rest) may only come back.
int Limited(int step, int offset, int maximum) {
    if (step > 0)
        return std::max(0, std::min(offset + step, maximum) - offset);
    return std::max(step, -offset);
}

} // namespace

AutoScroll::AutoScroll(Services& services, ScrollView& view, ClientArea& client)
    : services_(services), view_(view), client_(client), timer_(services, IntervalMs) {
    timer_.OnTimer = [this] { Tick(); };
}

void AutoScroll::Follow(const TControl* held) {
    held_ = held;
    const bool needed = !Step().isNull();
    // Restarting a running timer would put its tick off with every move of the pointer.
    if (needed != timer_.Enabled())
        timer_.SetEnabled(needed);
}

void AutoScroll::Stop() {
    held_ = nullptr;
    timer_.SetEnabled(false);
}

QPoint AutoScroll::Step() const {
    if (!held_)
        return {};
    const QWidget* viewport = view_.viewport();
    const QPoint pointer = viewport->mapFromGlobal(services_.CursorPos());
    const QPoint offset = view_.Offset();
    const QPoint maximum = view_.MaximumOffsetFor(client_.ExtentWithout(held_));
    return {Limited(AxisStep(pointer.x(), viewport->width()), offset.x(), maximum.x()),
            Limited(AxisStep(pointer.y(), viewport->height()), offset.y(), maximum.y())};
}

void AutoScroll::Tick() {
    const QPoint step = Step();
    if (step.isNull())
        timer_.SetEnabled(false);
    else
        view_.ScrollBy(step);
}

} // namespace toolkit
