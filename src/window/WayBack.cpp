#include "WayBack.h"

#include "VerdictWatch.h"
#include "showing/Game.h"

WayBack::WayBack(Game& game, VerdictWatch& verdict, std::function<void()> undo)
    : game_(game), verdict_(verdict), undo_(std::move(undo)) {}

void WayBack::Go() {
    if (!game_.InputEnabled())
        return;
    verdict_.WhenKnown([this](const VerdictWatch::Verdicts& verdicts) {
        if (const std::optional<int> target = VerdictWatch::LastWinnable(verdicts))
            GoBackTo(*target);
        else
            verdict_.ShowNote(QStringLiteral("Bez wyjścia: nie ma dokąd wrócić"));
    });
}

// One animated undo at a time, as "Cofnij" does them.
void WayBack::GoBackTo(int moveCount) {
    while (game_.InputEnabled() && game_.MoveCount() > moveCount) {
        const int before = game_.MoveCount();
        undo_();
        if (game_.MoveCount() >= before)
            break;
    }
}
