#pragma once

#include "StoredPicture.h"

#include <QImage>
#include <QString>
#include <stdexcept>

namespace toolkit {

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture from the program's bitmap resources, found by name without regard to case and
// kept in its stored 8-bit form where it lies, converted for the screen only as it is drawn.
// Its companion drawn at twice the size ("@2x"), where the resources hold one, comes along
// (decoded) when a screen is scaled; on unscaled screens it is left out (a window later
// moved to a scaled screen shows the picture enlarged).
struct BitmapResource {
    StoredPicture picture;
    QImage doubleSize;
};

// Throws ResourceError, naming the picture and the fault, when it is missing or malformed.
BitmapResource LoadBitmapResource(const QString& name, QSize size);

} // namespace toolkit
