#include "BitmapResource.h"

#include "Dib.h"

#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <algorithm>

namespace toolkit {

namespace {

const QString ResourceDirectory = QStringLiteral(":/bitmaps");

// The resources hold the pictures under upper-case names ("T01"), their double-size
// companions with a lower-case suffix ("T01@2x"); any other spelling finds the same picture.
QString FindResource(const QString& name) {
    const qsizetype suffix = name.indexOf(QLatin1Char('@'));
    const QString stored =
        suffix < 0 ? name.toUpper() : name.left(suffix).toUpper() + name.mid(suffix).toLower();
    const QString path = ResourceDirectory + QLatin1Char('/') + stored;
    return QResource(path).isValid() ? path : QString();
}

QImage Decode(const QString& path, const QString& name, QSize size) {
    const QByteArray bytes = QResource(path).uncompressedData();
    if (bytes.isEmpty())
        throw ResourceError("nie można odczytać obrazka " + name.toStdString());
    const DibResult result = decodeDib(bytes, size);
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

QImage ReadBitmapResource(const QString& name, QSize size) {
    const QString path = FindResource(name);
    if (path.isEmpty())
        throw ResourceError("w programie brakuje obrazka " + name.toStdString());
    return Decode(path, name, size);
}

BitmapResource LoadBitmapResource(const QString& name, QSize size) {
    return WithDoubleSize(name, size, ReadBitmapResource(name, size));
}

BitmapResource WithDoubleSize(const QString& name, QSize size, QImage picture) {
    BitmapResource bitmap;
    bitmap.picture = std::move(picture);
    if (!AnyScreenScaled())
        return bitmap;
    const QString doubleName = name + QStringLiteral("@2x");
    if (const QString doublePath = FindResource(doubleName); !doublePath.isEmpty())
        bitmap.doubleSize = Decode(doublePath, doubleName, size * 2);
    return bitmap;
}

} // namespace toolkit
