#pragma once

#include "Control.h"
#include "StoredPicture.h"

#include <QImage>

namespace toolkit {

// A windowless control that shows a picture at its natural size. The picture is opaque,
// so nothing beneath the control needs painting. Drawn whole, the picture is converted for
// the screen once and kept while the table keeps it (a card in flight is drawn whole at
// every step). Where the screen is scaled and a picture drawn at twice the size is at
// hand, that one is shown instead, at the same logical size.
class TImage : public TControl {
public:
    explicit TImage(ClientArea* parent);

    void SetPicture(const StoredPicture& picture, const QImage& doubleSize = QImage());
    QImage Picture() const { return picture_.ToImage(); }

private:
    void Paint(QPainter& painter, const QRect& area) const override;
    void ForgetDrawing() override { whole_ = QImage(); }

    StoredPicture picture_;
    QImage doubleSize_;
    mutable QImage whole_; // the whole picture as drawn, while the table keeps it
};

} // namespace toolkit
