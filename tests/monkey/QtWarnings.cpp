#include "QtWarnings.h"

#include <QtGlobal>
#include <utility>

namespace {

QtMessageHandler previousHandler = nullptr;
QStringList qtWarnings; // warnings since the last take, other than the known harmless ones

// Random points past the right or bottom edge make QTest warn on every event, and the
// offscreen platform warns that it cannot pass size hints on, raise a window or grab the
// keyboard (the table's context menu asks for the last two). Any other warning is kept:
// the soak reports it as a fault.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("occurs outside target window")) ||
        message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg)
        qtWarnings << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void QuietenPointerWarnings() {
    previousHandler = qInstallMessageHandler(QuietHandler);
}

QStringList TakeQtWarnings() {
    return std::exchange(qtWarnings, {});
}
