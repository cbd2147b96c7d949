/*
 * Sets the keyboard's outline, with its thickness from the class constant.
 */
#include "FocusFrame.h"

FocusFrame::FocusFrame(QWidget* parent) : OutlineFrame(parent, Thickness, Qt::white, Qt::black) {}
