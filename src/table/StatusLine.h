#pragma once

#include <QString>

// Where the table says how the game stands (the toolbar's label, in the game): the move
// just made, "Rozdanie", "WYGRAŁEŚ!!!". The table says it; whoever holds the label shows it.
class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void ShowStatus(const QString& text) = 0;
};
