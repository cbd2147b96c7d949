/*
 * Chooses the configuration folder before QSettings is built, then empties the store found there.
 */
#include "IsolatedSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

void StartWithNoStoredSettings() {
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        // Static, because the variable still names this folder after the call returns.
        static QTemporaryDir folder;
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    }
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("floranty"),
              QStringLiteral("floranty"))
        .clear();
}
