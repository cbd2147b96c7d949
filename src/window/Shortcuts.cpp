#include "Shortcuts.h"

#include "Unit1.h"

#include <QShortcut>

namespace {

void Bind(TForm1& form, const QKeySequence& keys, QAbstractButton* button) {
    auto* shortcut = new QShortcut(keys, &form);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
}

} // namespace

void InstallShortcuts(TForm1& form) {
    Bind(form, QKeySequence(Qt::Key_F2), form.Rozdaj);
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_N), form.Rozdaj);
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_Z), form.Button3);
    Bind(form, QKeySequence(Qt::Key_F1), form.Button1);
}
