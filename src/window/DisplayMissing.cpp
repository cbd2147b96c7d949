#include "DisplayMissing.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previous = nullptr;

bool AboutTheDisplay(const QString& message) {
    return message.contains(QLatin1String("platform plugin"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("connect to display"), Qt::CaseInsensitive);
}

// Qt's warnings on the way to its abort are English and say the same: the Polish message
// stands for them.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && AboutTheDisplay(message)) {
        std::fputs(NoDisplayText, stderr);
        std::fflush(stderr);
        std::_Exit(NoDisplayStatus);
    }
    if (AboutTheDisplay(message))
        return;
    if (previous)
        previous(type, context, message);
}

} // namespace

DisplayMissingExit::DisplayMissingExit() {
    previous = qInstallMessageHandler(OnMessage);
}

DisplayMissingExit::~DisplayMissingExit() {
    qInstallMessageHandler(previous);
    previous = nullptr;
}
