#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

class CommandTarget;

// One command of the game: the keys that give it, what it does in the player's words, and
// the action. The shortcuts, the context menu on the table, the keys window and the
// command line's help are all made from this one list, so a new command is one row.
struct Command {
    QList<QKeySequence> keys; // bound as window shortcuts; empty where the keys are the table's
    QString keyNames;         // the keys as the player reads them, where they are no sequences
    QString description;      // Polish
    void (*run)(CommandTarget& form) = nullptr; // null for keys the table reads itself
    bool inMenu = true;                         // listed in the context menu

    // "F2, Ctrl+N": the keys as shown in the menu, the keys window and --help.
    QString KeysText() const;
};

const std::vector<Command>& GameCommands();
