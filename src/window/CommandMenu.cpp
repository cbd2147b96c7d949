/*
 * Builds the context menu from the command table, waits until it closes, then runs the chosen
 * command on the form. Commands kept out of menus and those with nothing to run are passed over.
 */
#include "CommandMenu.h"

#include "CommandTarget.h"
#include "Commands.h"

#include <QMenu>

void ShowCommandMenu(CommandTarget& form, QPoint globalPos) {
    QMenu menu(&form.Window());
    std::vector<const Command*> rows;
    for (const Command& command : GameCommands()) {
        if (!command.inMenu || !command.run)
            continue;
        // The text after the tab is the menu's column of keys.
        QAction* action =
            menu.addAction(command.description + QLatin1Char('\t') + command.KeysText());
        // The action carries its place in rows, not in GameCommands, since skipped commands make
        // the two differ.
        action->setData(static_cast<qulonglong>(rows.size()));
        rows.push_back(&command);
    }
    // exec gives null when the menu is closed without a choice, and then nothing runs.
    if (const QAction* chosen = menu.exec(globalPos))
        rows[chosen->data().toULongLong()]->run(form);
}
