#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace toolkit {

struct IconResult {
    QImage image;  // Format_RGB32
    QString error; // empty when the icon was read
    bool ok() const { return error.isEmpty(); }
};

// Reads the program's icon file: one opaque picture of 32 x 32 pixels in 16 colours (a
// device-independent bitmap of 4 bits a pixel, bottom row first, and its transparency mask,
// which must be empty). Read here rather than through Qt's picture plugins, which the window
// would otherwise load at start for this one small picture.
IconResult decodeIconFile(const QByteArray& bytes);

} // namespace toolkit
