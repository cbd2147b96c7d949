#include "BitmapResource.h"

#include "Dib.h"

#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace toolkit {

namespace {

const QString ResourceDirectory = QStringLiteral(":/bitmaps");

// The resources hold the pictures under upper-case names ("T01"), their double-size
// companions with a lower-case suffix ("T01@2x"); any other spelling finds the same picture.
QString StoredPath(const QString& name) {
    const qsizetype suffix = name.indexOf(QLatin1Char('@'));
    const QString stored =
        suffix < 0 ? name.toUpper() : name.left(suffix).toUpper() + name.mid(suffix).toLower();
    return ResourceDirectory + QLatin1Char('/') + stored;
}

// The picture's bytes, where they lie when it is stored uncompressed (as the pictures at
// their own size are), else unpacked; none when the resources have no such picture.
std::optional<QByteArray> ResourceBytes(const QString& name) {
    const QResource resource(StoredPath(name));
    if (!resource.isValid())
        return std::nullopt;
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       resource.size());
    return resource.uncompressedData();
}

QByteArray CheckedBytes(QByteArray bytes, const QString& name, QSize size) {
    if (bytes.isEmpty())
        throw ResourceError("nie można odczytać obrazka " + name.toStdString());
    if (const QString error = CheckDib(bytes, size); !error.isEmpty())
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

BitmapResource LoadBitmapResource(const QString& name, QSize size) {
    std::optional<QByteArray> bytes = ResourceBytes(name);
    if (!bytes)
        throw ResourceError("w programie brakuje obrazka " + name.toStdString());
    BitmapResource bitmap;
    bitmap.picture = StoredPicture(CheckedBytes(std::move(*bytes), name, size), size);
    if (!AnyScreenScaled())
        return bitmap;
    const QString doubleName = name + QStringLiteral("@2x");
    if (std::optional<QByteArray> doubleBytes = ResourceBytes(doubleName))
        bitmap.doubleSize =
            DecodeDib(CheckedBytes(std::move(*doubleBytes), doubleName, size * 2), size * 2).image;
    return bitmap;
}

} // namespace toolkit
