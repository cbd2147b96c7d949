#pragma once

#include <QByteArray>
#include <QImage>

namespace cardgen {

// Encodes an 8-bit picture with a 256-entry palette as a device-independent bitmap without
// file header: information header, palette, rows bottom first. The width must be a multiple
// of four so that rows need no padding.
QByteArray encodeDib(const QImage& indexed);

} // namespace cardgen
