#pragma once

#include "OutlineFrame.h"

// The keyboard's place on the table: an outline round the framed pile, white between two
// black lines.
class FocusFrame : public OutlineFrame {
    Q_OBJECT

public:
    explicit FocusFrame(QWidget* parent);

    static constexpr int Thickness = 5;
};
