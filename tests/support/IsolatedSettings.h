#pragma once

// Points the player's settings at a folder of the test run's own, so that no test reads or
// writes the user's real settings.
void IsolateSettings();
// The same, and empties them: the game starts as on a fresh machine.
void StartWithNoStoredSettings();
