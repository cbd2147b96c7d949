/*
 * Merges repeated requests into one queued call on the context's event loop.
 */
#include "QueuedOnce.h"

#include <QMetaObject>
#include <utility>

namespace toolkit {

QueuedOnce::QueuedOnce(QObject* context, std::function<void()> work)
    : context_(context), work_(std::move(work)) {}

void QueuedOnce::Ask() {
    if (queued_)
        return;
    queued_ = true;
    QMetaObject::invokeMethod(
        context_,
        [this] {
            // Cleared before the work, or an Ask made within it would return early and be lost.
            queued_ = false;
            work_();
        },
        Qt::QueuedConnection);
}

} // namespace toolkit
