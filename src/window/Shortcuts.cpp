#include "Shortcuts.h"

#include "Assistant.h"
#include "PlayerSettings.h"
#include "TableSpeech.h"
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

// For a player who listens: T reads the whole table, I where the game stands.
void BindReadingKeys(TForm1& form) {
    BindAction(form, QKeySequence(Qt::Key_T), [&form] {
        if (form.speech())
            form.speech()->ReadTable();
    });
    BindAction(form, QKeySequence(Qt::Key_I), [&form] {
        if (form.speech())
            form.speech()->ReadStanding();
    });
}

} // namespace

void InstallShortcuts(TForm1& form) {
    BindReadingKeys(form);
    Bind(form, QKeySequence(Qt::Key_F2), form.Rozdaj);
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_N), form.Rozdaj);
    Bind(form, QKeySequence(Qt::CTRL | Qt::Key_Z), form.Button3);
    Bind(form, QKeySequence(Qt::Key_F1), form.Button1);
    BindAction(form, QKeySequence(Qt::CTRL | Qt::Key_D), [&form] { form.DealNumberClick(); });
    BindAction(form, QKeySequence(Qt::CTRL | Qt::Key_R), [&form] { form.RestartClick(); });
    BindAction(form, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [&form] { form.RedoClick(); });
    BindAction(form, QKeySequence(Qt::CTRL | Qt::Key_Y), [&form] { form.RedoClick(); });
    BindAction(form, QKeySequence(Qt::Key_W), [&form] {
        form.SetWinnableOnly(!form.WinnableOnly());
        form.ShowWinnableOnly();
    });
    Assistant& assistant = form.assistant();
    BindAction(form, QKeySequence(Qt::Key_H), [&assistant] { assistant.Hint(); });
    BindAction(form, QKeySequence(Qt::Key_Backspace), [&assistant] { assistant.WayBack(); });
    BindAction(form, QKeySequence(Qt::Key_D), [&assistant] { assistant.Demo(); });
    BindAction(form, QKeySequence(Qt::Key_V), [&assistant] {
        assistant.SetVerdictShown(!assistant.VerdictShown());
        SaveVerdictShown(assistant.VerdictShown());
    });
}
