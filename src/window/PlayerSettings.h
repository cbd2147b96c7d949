#pragma once

#include <QSettings>
#include <memory>

// The player's settings, in the user's configuration folder (floranty/floranty.conf).
// Nothing of the game's own files lives here: only what the player chose beyond them.
std::unique_ptr<QSettings> OpenPlayerSettings();

// Whether the verdict on the table shows in the toolbar (it does unless hidden with V).
bool LoadVerdictShown();
void SaveVerdictShown(bool shown);

// Whether "Rozdaj" deals only tables the solver can win (off unless switched on with W).
bool LoadWinnableOnly();
void SaveWinnableOnly(bool on);
