#pragma once

#include "model/Change.h"
#include "model/Table.h"

#include <QString>

namespace model {
class GameController;
}

// A second table kept from the controller's notifications alone: each Change is made again
// on it with the model's own verbs, from what the Change says (the piles, the move). Only a
// new shuffle and a restored table, which no Change spells out card by card, are taken
// whole. A change the controller makes without a notification, or announces wrongly,
// leaves this table unlike the game's own.
class HeardTable {
public:
    explicit HeardTable(const model::GameController& game);
    void Hear(const model::Change& change);
    const model::Table& Table() const { return table_; }
    // The first Change that did not agree with the table it was made again on, if any.
    const QString& Disagreement() const { return disagreement_; }

private:
    void Replay(const model::Change& change);
    void Expect(bool agrees, const model::Change& change);

    const model::GameController& game_;
    model::Table table_;
    QString disagreement_;
};
