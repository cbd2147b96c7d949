#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace cardgen {

// The sixteen colours of the classic 16-colour display, in their usual order.
QList<QRgb> standardSixteenColours();

// Maps every pixel to the nearest of the sixteen colours (Format_Indexed8, 16 entries).
QImage toSixteenColours(const QImage& picture);

// An icon file holding the one 4-bit picture (at most 255 x 255) with an all-zero mask,
// so that no pixel is transparent.
QByteArray encodeIco(const QImage& sixteenColours);

} // namespace cardgen
