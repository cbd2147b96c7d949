#pragma once

// Points the player's settings at a folder of the test's own and empties them, so that no
// test reads or writes the user's real settings.
void StartWithNoStoredSettings();
