#include "BitmapResource.h"

#include "Dib.h"

#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace toolkit {

namespace {

// The double-size pictures are resources under "T01@2x" and so on; any other spelling of
// the name finds the same picture.
QString DoubleSizePath(const QString& name) {
    return QStringLiteral(":/bitmaps/") + name.toUpper() + QStringLiteral("@2x");
}

// The picture's bytes, unpacked; none when the resources have no such picture.
std::optional<QByteArray> ResourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid())
        return std::nullopt;
    return resource.uncompressedData();
}

QByteArray CheckedBytes(QByteArray bytes, const QString& name, QSize size) {
    if (bytes.isEmpty())
        throw ResourceError("nie można odczytać obrazka " + name.toStdString());
    if (const QString error = checkDib(bytes, size); !error.isEmpty())
        throw ResourceError("obrazek " + name.toStdString() + " jest uszkodzony (" +
                            error.toStdString() + ")");
    return bytes;
}

// Pictures drawn at twice the size serve only scaled screens; on others they would take
// memory and start-up time for nothing.
bool AnyScreenScaled() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen* screen) { return screen->devicePixelRatio() > 1.0; });
}

} // namespace

BitmapResource LoadBitmapResource(const EmbeddedFiles& pictures, const QString& name, QSize size) {
    std::optional<QByteArray> bytes = pictures.Find(name.toUpper().toStdString());
    if (!bytes)
        throw ResourceError("w programie brakuje obrazka " + name.toStdString());
    BitmapResource bitmap;
    bitmap.picture = StoredPicture(CheckedBytes(std::move(*bytes), name, size), size);
    if (!AnyScreenScaled())
        return bitmap;
    const QString doubleName = name + QStringLiteral("@2x");
    if (std::optional<QByteArray> doubleBytes = ResourceBytes(DoubleSizePath(name)))
        bitmap.doubleSize =
            decodeDib(CheckedBytes(std::move(*doubleBytes), doubleName, size * 2), size * 2).image;
    return bitmap;
}

} // namespace toolkit
