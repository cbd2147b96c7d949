#pragma once

#include <functional>
#include <memory>

class QWindow;

namespace toolkit {

// Whether a native window lies wholly under other windows, where the system tells it (an
// X server without a compositing manager does; elsewhere the window never counts as
// covered). `changed` is called when that changes.
class WindowCover {
public:
    explicit WindowCover(std::function<void()> changed);
    ~WindowCover();
    WindowCover(const WindowCover&) = delete;
    WindowCover& operator=(const WindowCover&) = delete;

    // Follows this native window from now on (again after it was made anew).
    void Watch(QWindow& window);
    bool Covered() const;

private:
    struct System;
    std::unique_ptr<System> system_;
};

} // namespace toolkit
