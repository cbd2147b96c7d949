#pragma once

#include <QString>

// Where a random-play run stands when the table is checked: enough to replay the run up to
// this point (same seed, same number of steps).
struct StepContext {
    unsigned seed = 0;
    long long step = 0;
    QString kind;

    // A fault found here, as one line that names the seed, the step and its kind.
    QString Fault(const QString& what) const;
};
