#pragma once

#include <QObject>
#include <functional>

namespace toolkit {

// Work asked for any number of times before the event loop next runs is done once then:
// the many moves of a deal, or the steps a card takes between two pictures, cost one update.
// Asked for again while it runs, it is queued again.
class QueuedOnce {
public:
    // The work is dropped if `context` goes first.
    QueuedOnce(QObject* context, std::function<void()> work);

    void Ask();

private:
    QObject* context_;
    std::function<void()> work_;
    bool queued_ = false;
};

} // namespace toolkit
