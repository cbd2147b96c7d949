#include "IsolatedSettings.h"

#include "window/PlayerSettings.h"

#include <QTemporaryDir>
#include <QtGlobal>

void StartWithNoStoredSettings() {
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        static QTemporaryDir folder;
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    }
    OpenPlayerSettings()->clear();
}
