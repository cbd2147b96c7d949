#include "IsolatedSettings.h"

#include "window/PlayerSettings.h"

#include <QTemporaryDir>
#include <QtGlobal>

void IsolateSettings() {
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
}

void StartWithNoStoredSettings() {
    IsolateSettings();
    OpenPlayerSettings()->clear();
}
