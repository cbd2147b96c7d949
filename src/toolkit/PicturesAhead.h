#pragma once

#include "BitmapResource.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <future>
#include <optional>

namespace toolkit {

// Reads pictures from the program's resources on a thread of its own, started at once, so
// that they are ready by the time the window that shows them is built: the reading then
// overlaps the toolkit's own start-up instead of following it.
class PicturesAhead {
public:
    PicturesAhead(QStringList names, QSize size);
    ~PicturesAhead(); // waits for the reading to end
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // The picture as LoadBitmapResource gives it: read ahead when it was among the names at
    // that size, else read now (and a picture that could not be read throws here).
    BitmapResource Take(const QString& name, QSize size);
    // Take, as a window's picture source; the pictures must outlive the window's building.
    PictureSource Source();

private:
    QSize size_;
    std::future<QHash<QString, QImage>> reading_;
    std::optional<QHash<QString, QImage>> read_;
};

} // namespace toolkit
