#pragma once

#include <QPoint>

class TForm1;

// The context menu of the table: every command of the game with its keys, a standard menu
// opened at `globalPos`. The chosen command runs once the menu has closed, as its key would.
void ShowCommandMenu(TForm1& form, QPoint globalPos);
