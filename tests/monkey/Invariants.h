#pragma once

#include "StepContext.h"

#include <QStringList>

class TForm1;
namespace model {
struct Table;
}

// The rules the table keeps whatever the player does: every card in at most one place and
// that place agreeing with the card, pile counts that match their slots, only top cards
// movable, completed sets counted, and a history that names real piles.
class InvariantChecker {
public:
    // Every rule broken now, one line each, naming the seed, the step and its kind.
    QStringList Check(TForm1& form, const StepContext& context) const;
    // The same rules over `table` in place of the game's own, shown by the same controls.
    QStringList Check(TForm1& form, const model::Table& table, const StepContext& context) const;
};
