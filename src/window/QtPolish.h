#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

// Installs Qt's own Polish texts (the colour dialog, the standard buttons) from `folder`,
// by default Qt's translations folder, whatever the user's locale. Where they are missing
// the dialogs stay in English and nothing is said; returns whether they were found.
bool InstallQtPolish(QCoreApplication& app,
                     const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
