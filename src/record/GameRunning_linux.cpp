#include "GameRunning.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace record {

// The process's name as the kernel keeps it: the program file's name, cut at 15 bytes.
bool GameRunning(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return false;
    const QString name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    return name == QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
}

} // namespace record
