#include "Stolik.h"

void TStolik::SetNormalLook() {
    SetBrushColor(toolkit::clWhite);
    SetPenColor(toolkit::clWhite);
    SetBrushStyle(toolkit::BrushStyle::DiagCross);
}
