/*
 * Sets the hint's outline: thickness 4, yellow with dark grey.
 */
#include "FlashFrame.h"

FlashFrame::FlashFrame(QWidget* parent)
    : OutlineFrame(parent, 4, QColor(255, 220, 0), QColor(40, 40, 40)) {}
