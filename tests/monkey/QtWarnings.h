#pragma once

#include <QStringList>

// Drops the warning QTest gives for every event past the window's right or bottom edge and
// keeps any other Qt warning, which the soak then reports as a fault.
void QuietenPointerWarnings();

// The warnings kept since the last call, which forgets them.
QStringList TakeQtWarnings();
