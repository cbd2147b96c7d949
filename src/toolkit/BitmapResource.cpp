#include "BitmapResource.h"

#include "Dib.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace toolkit {

namespace {

const QString ResourceDirectory = QStringLiteral(":/bitmaps");

// The pictures' names, listed once: the program's resources do not change while it runs.
const QStringList& ResourceEntries() {
    static const QStringList entries = QDir(ResourceDirectory).entryList(QDir::Files);
    return entries;
}

QString FindResource(const QString& name) {
    for (const QString& entry : ResourceEntries())
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return ResourceDirectory + '/' + entry;
    return {};
}

QImage Decode(const QString& path, const QString& name, QSize size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ResourceError("nie można odczytać obrazka " + name.toStdString());
    const DibResult result = decodeDib(file.readAll(), size);
    if (!result.ok())
        throw ResourceError("obrazek " + name.toStdString() + " jest uszkodzony (" +
                            result.error.toStdString() + ")");
    return result.image;
}

// Pictures drawn at twice the size serve only scaled screens; on others they would take
// memory and start-up time for nothing.
bool AnyScreenScaled() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen* screen) { return screen->devicePixelRatio() > 1.0; });
}

} // namespace

BitmapResource LoadBitmapResource(const QString& name, QSize size) {
    const QString path = FindResource(name);
    if (path.isEmpty())
        throw ResourceError("w programie brakuje obrazka " + name.toStdString());
    BitmapResource bitmap;
    bitmap.picture = Decode(path, name, size);
    const QString doubleName = name + QStringLiteral("@2x");
    const QString doublePath = FindResource(doubleName);
    if (!doublePath.isEmpty() && AnyScreenScaled())
        bitmap.doubleSize = Decode(doublePath, doubleName, size * 2);
    return bitmap;
}

} // namespace toolkit
