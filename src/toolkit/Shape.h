#pragma once

#include "Colour.h"
#include "Control.h"

namespace toolkit {

enum class BrushStyle { Solid, DiagCross };

// A windowless rectangle outlined with a one-pixel pen and filled with a brush. A hatched
// brush paints only its lines: between them whatever lies beneath shows through. The
// whole rectangle still takes the mouse, also where it is see-through.
class TShape : public TControl {
public:
    explicit TShape(ClientArea* parent);

    TColor PenColor() const { return penColor_; }
    TColor BrushColor() const { return brushColor_; }
    BrushStyle Style() const { return brushStyle_; }
    void SetPenColor(TColor color);
    void SetBrushColor(TColor color);
    void SetBrushStyle(BrushStyle style);

private:
    void Paint(QPainter& painter, const QRect& area) const override;

    TColor penColor_ = clBlack;
    TColor brushColor_ = clWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
};

} // namespace toolkit
