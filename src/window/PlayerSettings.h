#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <string_view>

// The player's settings where the system keeps a user's settings (PlayerSettingsStore_<system>):
// on Linux in the user's configuration folder (floranty/floranty.conf under $XDG_CONFIG_HOME,
// or under ~/.config), on Windows in the registry (HKEY_CURRENT_USER\Software\floranty).
// Nothing of the game's own files lives here: only what the player chose beyond them.
// Without a folder of the user's own (on Linux, neither variable names one) the settings
// read as none and nothing is written anywhere.
std::unique_ptr<QSettings> OpenPlayerSettings();
// The settings file as the player would look for it, for a message.
QString PlayerSettingsPlace();
// For --help: where the settings and the games are kept, in a few lines.
std::string_view WhereKeptText();
// Stores one setting at once; false when it could not be written.
bool SavePlayerSetting(const QString& key, const QVariant& value);

// Whether the verdict on the table shows in the toolbar (it does unless hidden with V).
bool LoadVerdictShown();
bool SaveVerdictShown(bool shown);

// Whether "Rozdaj" deals only tables the solver can win (off unless switched on with W).
bool LoadWinnableOnly();
bool SaveWinnableOnly(bool on);
