/*
 * Undoes moves until the newest winnable table is back, once VerdictWatch knows which that is.
 */
#include "WayBack.h"

#include "VerdictWatch.h"
#include "model/Table.h"

WayBack::WayBack(const model::Table& table, VerdictWatch& verdict, std::function<void()> undo)
    : table_(table), verdict_(verdict), undo_(std::move(undo)) {}

void WayBack::Go() {
    if (!table_.InputEnabled())
        return;
    verdict_.WhenKnown([this](const VerdictWatch::Verdicts& verdicts) {
        // The index is copied out before the undos start, since a table change clears the vector
        // behind `verdicts`.
        if (const std::optional<int> target = VerdictWatch::LastWinnable(verdicts))
            GoBackTo(*target);
        else
            verdict_.ShowNote(QStringLiteral("Bez wyjścia: nie ma dokąd wrócić"));
    });
}

// One animated undo at a time, as "Cofnij" does them.
void WayBack::GoBackTo(int moveCount) {
    while (table_.InputEnabled() && table_.history.MoveCount > moveCount) {
        const int before = table_.history.MoveCount;
        undo_();
        // An undo that takes nothing back would otherwise repeat forever.
        if (table_.history.MoveCount >= before)
            break;
    }
}
