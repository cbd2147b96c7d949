#pragma once

class CommandTarget;

// Binds the keys of every command in the game's list of commands as window shortcuts. The
// toolbar's commands work their button, so a disabled button stays inert; none acts while
// a modal box is open.
void InstallShortcuts(CommandTarget& form);
