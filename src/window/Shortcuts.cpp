#include "Shortcuts.h"

#include "Assistant.h"
#include "PlayerSettings.h"
#include "Unit1.h"

#include <QShortcut>

namespace {

void Bind(TForm1& form, const QKeySequence& keys, QAbstractButton* button) {
    auto* shortcut = new QShortcut(keys, &form);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
}

template <typename Action> void BindAction(TForm1& form, const QKeySequence& keys, Action action) {
    auto* shortcut = new QShortcut(keys, &form);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &form, action);
}

} // namespace

void InstallShortcuts(TForm1& form) {
    Bind(form, QKeySequence(Qt::Key_F2), form.Rozdaj);
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_N), form.Rozdaj);
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_Z), form.Button3);
    Bind(form, QKeySequence(Qt::Key_F1), form.Button1);
    Assistant& assistant = form.assistant();
    BindAction(form, QKeySequence(Qt::Key_H), [&assistant] { assistant.Hint(); });
    BindAction(form, QKeySequence(Qt::Key_Backspace), [&assistant] { assistant.WayBack(); });
    BindAction(form, QKeySequence(Qt::Key_D), [&assistant] { assistant.Demo(); });
    BindAction(form, QKeySequence(Qt::Key_V), [&assistant] {
        assistant.SetVerdictShown(!assistant.VerdictShown());
        SaveVerdictShown(assistant.VerdictShown());
    });
}
