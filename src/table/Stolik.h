#pragma once

#include "Geometry.h"
#include "model/OneBased.h"
#include "model/Table.h"
#include "toolkit/Shape.h"

class TKarta;

// A pile frame: the hatched rectangle that shows pile `Number()` of the model. Its look
// (outline, brush colour and style) is the control's own; the cards on it are the model's.
class TStolik : public toolkit::TShape {
public:
    using CardControls = model::OneBased<TKarta*, model::CardCount>;
    TStolik(const model::Table& table, const CardControls& cards, int number,
            toolkit::ClientArea* parent);

    int Number() const { return number_; }
    int Count() const { return table_.Piles[number_].Count; }
    bool Completed() const { return table_.Piles[number_].Completed; }
    // The card in slot k (0 bottom), or none.
    TKarta* Slot(int k) const;
    TKarta* TopCard() const { return Count() > 0 ? Slot(Count() - 1) : nullptr; }
    QPoint FanPoint(int k) const { return ::FanPoint(pos(), k); }

    // The look of an ordinary pile: white outline and white diagonal cross hatch.
    void SetNormalLook();
    // A completed pile flashes solid blue, then settles as a blue hatch over its cards.
    void ShowCompleted();

private:
    const model::Table& table_;
    const CardControls& cards_;
    int number_;
};
