/*
 * Answers two questions about a pile from its colour and its slots, without changing it; an empty
 * slot rules out four of a rank.
 */
#include "PileFacts.h"

#include "table/Karta.h"
#include "table/Stolik.h"
#include "toolkit/Colour.h"

bool IsBlue(const TStolik& pile) {
    return pile.BrushColor() == toolkit::clBlue;
}

bool FourOfOneRank(const TStolik& pile) {
    if (pile.Count() != 4)
        return false;
    for (int k = 1; k < 4; ++k)
        if (!pile.Slot(k) || !pile.Slot(0) || pile.Slot(k)->Rank() != pile.Slot(0)->Rank())
            return false;
    return true;
}
