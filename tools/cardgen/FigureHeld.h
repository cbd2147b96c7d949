#pragma once

#include "CourtDesign.h"
#include "FigureStyle.h"

class QPainter;

namespace cardgen {

// The thing a figure holds, with the arm that holds it in the given sleeve, on the side away
// from where the face looks: long staffs and blades stand upright beside the head, small
// things are held up before the chest.
void paintHeld(QPainter& painter, const FigureStyle& style, Held held, const QColor& sleeve);

} // namespace cardgen
