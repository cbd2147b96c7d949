/*
 * Turns the command list into shortcuts owned by the window, one for each key sequence. The form
 * is captured by reference and must last as long as they do.
 */
#include "Shortcuts.h"

#include "CommandTarget.h"
#include "Commands.h"

#include <QShortcut>
#include <QWidget>

void InstallShortcuts(CommandTarget& form) {
    for (const Command& command : GameCommands()) {
        if (!command.run)
            continue;
        for (const QKeySequence& keys : command.keys) {
            auto* shortcut = new QShortcut(keys, &form.Window());
            shortcut->setContext(Qt::WindowShortcut);
            QObject::connect(shortcut, &QShortcut::activated, &form.Window(),
                             [&form, run = command.run] { run(form); });
        }
    }
}
