#pragma once

#include <QImage>
#include <QString>

namespace cardgen {

// All 52 faces as the game will show them (decoded from the written picture bytes), a suit
// to a row from ace to king. Returns a null image and sets the error when a face fails to
// decode.
QImage contactSheet(QString* error);

} // namespace cardgen
