#pragma once

#include <QPoint>

class CommandTarget;

// The context menu of the table: every command of the game with its keys, a standard menu
// opened at `globalPos`. The chosen command runs once the menu has closed, as its key would.
void ShowCommandMenu(CommandTarget& form, QPoint globalPos);
