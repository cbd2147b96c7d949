#pragma once

class QWidget;

namespace toolkit {

// Each time `dialog` opens, it is made no larger than the available area of the screen its
// parent window is on (that window's frame taken as the dialog's too), so that every part of
// it, its buttons too, can be reached; what does not fit then scrolls inside it.
void FitToScreen(QWidget& dialog);

} // namespace toolkit
