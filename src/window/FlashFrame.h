#pragma once

#include "OutlineFrame.h"

// A bright outline over a card or a pile: the hint shows the card to move and the pile it
// goes to with two of them. Yellow between two dark lines.
class FlashFrame : public OutlineFrame {
    Q_OBJECT

public:
    explicit FlashFrame(QWidget* parent);
    void Cover(const QRect& rect) { Surround(rect); }
};
