#pragma once

#include <QString>

namespace cardgen {

// Writes every card picture into <root>/cards and every icon into <root>/icons.
// Returns an error text, empty when all files were written.
QString writeResourceTree(const QString& root);

} // namespace cardgen
