#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <stdexcept>

namespace toolkit {

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture from the program's bitmap resources, found by name without regard to case and
// kept in its own 8-bit form, which is converted for the screen only as it is drawn. Its companion
// drawn at twice the size ("@2x"), where the resources hold one, comes along when a screen is
// scaled; on unscaled screens it is left out (a window later moved to a scaled screen shows the
// picture enlarged).
struct BitmapResource {
    QImage picture;
    QImage doubleSize;
};

// Throws ResourceError, naming the picture and the fault, when it is missing or malformed.
BitmapResource LoadBitmapResource(const QString& name, QSize size);

// The picture alone, without its companion: safe on any thread, even before the application
// object exists. Throws as LoadBitmapResource does.
QImage ReadBitmapResource(const QString& name, QSize size);

// `picture`, read already, with its double-size companion when a screen is scaled.
BitmapResource WithDoubleSize(const QString& name, QSize size, QImage picture);

// Where a window's card pictures come from: LoadBitmapResource, or pictures read ahead.
using PictureSource = std::function<BitmapResource(const QString& name, QSize size)>;

} // namespace toolkit
