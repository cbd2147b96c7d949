/*
 * Animates one card along a straight path, blocking the caller until it arrives.
 */
#include "Glide.h"

#include "table/Karta.h"
#include "table/Motion.h"
#include "toolkit/Services.h"

namespace play {

int GlideSteps(int dx, int dy) {
    return StepsOver(dx, dy, 5);
}

void GlideCard(toolkit::Services& services, TKarta& card, QPoint start, QPoint destination) {
    const int n = GlideSteps(start.x() - destination.x(), start.y() - destination.y());
    // Counting from 1 skips a redraw at the start, and step n of n is the arrival.
    for (int i = 1; i <= n; ++i) {
        card.SetPosition(StepPoint(start, destination, i, n));
        card.Repaint();
        services.Sleep(1);
    }
}

} // namespace play
