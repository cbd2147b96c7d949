#pragma once

#include <QImage>

namespace cardgen {

// The 32 x 32 window icon in the sixteen standard colours (Format_Indexed8): the top-left
// corners of the ace of hearts, king of diamonds, six of clubs and seven of spades fanned
// out on the green table, drawn pixel by pixel for that size.
QImage windowIcon();

// The same scene at any size in full colour, with the real card faces.
QImage desktopIcon(int size);

} // namespace cardgen
