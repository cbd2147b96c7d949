#pragma once

#include <QString>

// The application's title: the task bar's name for it and the caption of its message boxes.
inline const QString ApplicationTitle = QStringLiteral("FLORANTY");
