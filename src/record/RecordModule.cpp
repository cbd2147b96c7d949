// The record as a module of its own, loaded by the game the first time it needs the record:
// Qt SQL and the record's code come with it, and not before.
#include "OpenedRecord.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT record::PlayerRecord* floranty_open_record(const QString& folder) {
    return new record::OpenedRecord(folder);
}
