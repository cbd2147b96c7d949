#include "BitmapResource.h"

#include "Dib.h"

#include <QDir>
#include <QFile>

namespace toolkit {

namespace {

const QString ResourceDirectory = QStringLiteral(":/bitmaps");

QString FindResource(const QString& name) {
    const QStringList entries = QDir(ResourceDirectory).entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return ResourceDirectory + '/' + entry;
    return {};
}

QPixmap Decode(const QString& path, const QString& name, QSize size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ResourceError("picture " + name.toStdString() + " cannot be read");
    const DibResult result = decodeDib(file.readAll(), size);
    if (!result.ok())
        throw ResourceError("picture " + name.toStdString() + ": " + result.error.toStdString());
    return QPixmap::fromImage(result.image);
}

} // namespace

BitmapResource LoadBitmapResource(const QString& name, QSize size) {
    const QString path = FindResource(name);
    if (path.isEmpty())
        throw ResourceError("picture " + name.toStdString() + " is missing from the program");
    BitmapResource bitmap;
    bitmap.picture = Decode(path, name, size);
    const QString doubleName = name + QStringLiteral("@2x");
    const QString doublePath = FindResource(doubleName);
    if (!doublePath.isEmpty())
        bitmap.doubleSize = Decode(doublePath, doubleName, size * 2);
    return bitmap;
}

} // namespace toolkit
