#include "RecordPlace.h"

#include <QDir>
#include <QStandardPaths>

namespace record {

// The user's local application data, as Windows names it for the user (not as an
// environment variable might): %LOCALAPPDATA%\floranty.
QString RecordFolder() {
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (local.isEmpty() || !QDir::isAbsolutePath(local))
        return {};
    return QDir(local).filePath(QStringLiteral("floranty"));
}

} // namespace record
