#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;
class QWindow;

namespace toolkit {

class WindowCover;

// Tells whether a top-level window can be seen: shown, not minimized, mapped on the screen
// (exposed) and, where the system says so, not wholly covered by other windows. What runs
// only to be looked at (an animation) stops while it cannot be seen.
class WindowShown : public QObject {
public:
    explicit WindowShown(QWidget& window);
    ~WindowShown() override;

    bool Shown() const { return shown_; }
    // Called when Shown() changes.
    std::function<void(bool shown)> OnChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchNativeWindow();
    void Recheck();

    QWidget& window_;
    QPointer<QWindow> native_;
    std::unique_ptr<WindowCover> cover_;
    bool shown_ = false;
    bool coverWatched_ = false;
};

} // namespace toolkit
