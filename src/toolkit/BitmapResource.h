#pragma once

#include "EmbeddedFiles.h"
#include "StoredPicture.h"

#include <QImage>
#include <QString>
#include <stdexcept>

namespace toolkit {

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture compiled into the program, found among `pictures` by name without regard to
// case and kept in its stored 8-bit form where it lies, converted for the screen only as it
// is drawn. Its companion drawn at twice the size, where the program's resources hold one
// (":/bitmaps/T01@2x"), comes along (decoded) when a screen is scaled; on unscaled screens
// it is left out (a window later moved to a scaled screen shows the picture enlarged).
struct BitmapResource {
    StoredPicture picture;
    QImage doubleSize;
};

// Throws ResourceError, naming the picture and the fault, when it is missing or malformed.
BitmapResource LoadBitmapResource(const EmbeddedFiles& pictures, const QString& name, QSize size);

} // namespace toolkit
