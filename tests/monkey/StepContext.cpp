/*
 * Builds the one line that tells where in a run a fault arose.
 */
#include "StepContext.h"

QString StepContext::Fault(const QString& what) const {
    // Kind and text go in together, so a "%1" inside either is not replaced.
    return QStringLiteral("seed %1 step %2 (%3): %4").arg(seed).arg(step).arg(kind, what);
}
