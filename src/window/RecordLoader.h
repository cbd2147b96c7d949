#pragma once

#include "record/PlayerRecord.h"

#include <QString>
#include <memory>

// The player's record in `folder`, opened by the module that holds it. The module lies at
// ../lib/floranty/floranty-record.so from the game's own folder (`moduleFolder` replaces
// that). When it cannot be loaded, the record stays closed, says why, and the game plays on.
std::unique_ptr<record::PlayerRecord> OpenPlayerRecord(const QString& folder,
                                                       const QString& moduleFolder = QString());
