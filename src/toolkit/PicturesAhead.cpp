/*
 * Decodes a list of pictures on a second thread and hands them out by name. The first Take waits
 * for that thread and keeps its result; later ones only look names up in it.
 */
#include "PicturesAhead.h"

namespace toolkit {

namespace {

// Each picture that reads well; one that does not is left for Take to read again and report.
QHash<QString, QImage> ReadAll(const QStringList& names, QSize size) {
    QHash<QString, QImage> pictures;
    for (const QString& name : names) {
        try {
            pictures.insert(name, ReadBitmapResource(name, size));
        } catch (const ResourceError&) {
        }
    }
    return pictures;
}

} // namespace

PicturesAhead::PicturesAhead(QStringList names, QSize size)
    : size_(size), reading_(std::async(std::launch::async, [names = std::move(names), size] {
          return ReadAll(names, size);
      })) {}

PicturesAhead::~PicturesAhead() {
    // Once Take has called get(), the future is no longer valid and must not be waited on.
    if (reading_.valid())
        reading_.wait();
}

BitmapResource PicturesAhead::Take(const QString& name, QSize size) {
    // A future yields its result only once, so the map moves into read_ for all further calls.
    if (!read_)
        read_ = reading_.get();
    const auto found = read_->constFind(name);
    if (size != size_ || found == read_->constEnd())
        return LoadBitmapResource(name, size);
    return WithDoubleSize(name, size, *found);
}

PictureSource PicturesAhead::Source() {
    return [this](const QString& name, QSize size) { return Take(name, size); };
}

} // namespace toolkit
