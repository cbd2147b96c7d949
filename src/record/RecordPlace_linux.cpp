/*
 * Takes the first of two environment variables that holds an absolute path, and gives an empty
 * string when neither does, touching no disk.
 */
#include "RecordPlace.h"

#include <QDir>

namespace record {

QString RecordFolder() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data.isEmpty() && QDir::isAbsolutePath(data))
        return QDir(data).filePath(QStringLiteral("floranty"));
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty() && QDir::isAbsolutePath(home))
        return QDir(home).filePath(QStringLiteral(".local/share/floranty"));
    return {};
}

} // namespace record
