/*
 * Writes the card pictures and then the icons below one root folder. Each step returns an error
 * text, and an empty string means success, so the callers pass the first error up and write
 * nothing after it. Files written before the error stay on disk. Both low-level writers create the
 * target folder first, so no folder has to exist beforehand.
 */
#include "ResourceTree.h"

#include "CardPicture.h"
#include "DibWriter.h"
#include "IcoWriter.h"
#include "IconArt.h"

#include <QDir>
#include <QFile>

namespace cardgen {

namespace {

QString writeFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return QStringLiteral("cannot create the folder of %1").arg(path);
    }
    QFile file(path);
    // A short write, as on a full disk, counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    }
    return {};
}

QString writePng(const QString& path, const QImage& image) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        return QStringLiteral("cannot write %1").arg(path);
    }
    return {};
}

QByteArray cardPicture(CardId card, int scale) {
    return encodeDib(indexedCard(card, scale));
}

QString writeCards(const QString& folder) {
    for (CardId card : fullDeck()) {
        const QString base = folder + QLatin1Char('/') + resourceName(card);
        // Each card gets two files, at scale 1 and, with the suffix @2x, at scale 2.
        QString error = writeFile(base + QStringLiteral(".dib"), cardPicture(card, 1));
        if (error.isEmpty()) {
            error = writeFile(base + QStringLiteral("@2x.dib"), cardPicture(card, 2));
        }
        if (!error.isEmpty()) {
            return error;
        }
    }
    return {};
}

QString writeIcons(const QString& folder) {
    const QImage icon = windowIcon();
    const QString hicolor = folder + QStringLiteral("/hicolor/%1/floranty.png");
    QString error = writeFile(folder + QStringLiteral("/floranty.ico"), encodeIco(icon));
    if (error.isEmpty()) {
        error = writePng(folder + QStringLiteral("/floranty-32.png"), icon);
    }
    if (error.isEmpty()) {
        // Size 32 uses the icon drawn pixel by pixel; the sizes in the loop below are drawn from
        // the full card faces.
        error = writePng(hicolor.arg(32), icon);
    }
    for (int size : {16, 48, 64, 128, 256}) {
        // After the first failure the remaining sizes are neither drawn nor written.
        if (error.isEmpty()) {
            error = writePng(hicolor.arg(size), desktopIcon(size));
        }
    }
    return error;
}

} // namespace

QString writeResourceTree(const QString& root) {
    const QString error = writeCards(root + QStringLiteral("/cards"));
    return error.isEmpty() ? writeIcons(root + QStringLiteral("/icons")) : error;
}

} // namespace cardgen
