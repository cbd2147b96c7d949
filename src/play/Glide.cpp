#include "Glide.h"

#include "../table/Game.h"
#include "../toolkit/Services.h"

#include <cmath>

namespace play {

int GlideSteps(int dx, int dy) {
    const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    return static_cast<int>(std::nearbyint(length)) / 5 + 1;
}

void GlideCard(Game& game, TKarta& card, QPoint start, QPoint destination) {
    const int n = GlideSteps(start.x() - destination.x(), start.y() - destination.y());
    const QPoint span = destination - start;
    for (int i = 1; i <= n; ++i) {
        // Product first, then division truncating toward zero: step n lands exactly.
        card.SetPosition({span.x() * i / n + start.x(), span.y() * i / n + start.y()});
        card.Repaint();
        game.services.Sleep(1);
    }
}

} // namespace play
