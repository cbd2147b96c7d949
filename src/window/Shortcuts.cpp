#include "Shortcuts.h"

#include "Commands.h"
#include "Unit1.h"

#include <QShortcut>

void InstallShortcuts(TForm1& form) {
    for (const Command& command : GameCommands()) {
        if (!command.run)
            continue;
        for (const QKeySequence& keys : command.keys) {
            auto* shortcut = new QShortcut(keys, &form);
            shortcut->setContext(Qt::WindowShortcut);
            QObject::connect(shortcut, &QShortcut::activated, &form,
                             [&form, run = command.run] { run(form); });
        }
    }
}
