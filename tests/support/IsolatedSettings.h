#pragma once

// Keeps the game's settings of a test away from the user's: when the test's environment
// names no configuration folder of its own (XDG_CONFIG_HOME), a temporary one is used.
// Then removes what an earlier window of the test stored, so each table starts afresh.
void StartWithNoStoredSettings();
