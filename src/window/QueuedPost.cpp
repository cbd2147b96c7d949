/*
 * Supplies the solver service's two callbacks: one queues calls to an object's thread, the other
 * logs failures.
 */
#include "QueuedPost.h"

#include <QObject>
#include <QtDebug>

solver::Service::Post QueuedOn(QObject* context) {
    return [context](std::function<void()> call) {
        QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
    };
}

solver::Service::Failed WarnOfFailure() {
    return [](const std::string& what) { qWarning("The solver failed: %s", what.c_str()); };
}
