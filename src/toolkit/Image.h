#pragma once

#include "Control.h"

#include <QPixmap>

namespace toolkit {

// A windowless control that shows a picture at its natural size. The picture is opaque,
// so nothing beneath the control needs painting. Where the screen is scaled and a picture
// drawn at twice the size is at hand, that one is shown instead, at the same logical size.
class TImage : public TControl {
public:
    explicit TImage(QWidget* parent);

    void SetPicture(const QPixmap& picture, const QPixmap& doubleSize = QPixmap());
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QPixmap doubleSize_;
};

} // namespace toolkit
