/*
 * Holds the one table of the game's commands, which the context menu and the command-line help
 * both read. A row joins the keys, the wording shown to the player and a function that acts on a
 * CommandTarget, so the table knows no window class. The functions keep no state: they pass the
 * call to the window, to its assistant or speech, or to the functions of RecordCommands. Some rows
 * have no function and serve just to describe keys in the lists.
 */
#include "Commands.h"

#include "Assistant.h"
#include "CommandTarget.h"
#include "RecordCommands.h"
#include "TableSpeech.h"

#include <QStringList>

namespace {

// A bare key such as Qt::Key_F2 and a pair such as Qt::CTRL | Qt::Key_N both convert to
// QKeyCombination, so the table can write either in the same way.
QKeySequence Keys(QKeyCombination combination) {
    return QKeySequence(combination);
}

// The order of the rows is the order in the menu and in the help text. Values are given by
// position: key sequences, a written name for the keys, the description, the function and, where
// it is given, whether the row goes into the menu. The same letter with and without Ctrl can be
// two commands: D starts the demo, while Ctrl+D asks for a deal number.
std::vector<Command> MakeCommands() {
    return {
        {{Keys(Qt::Key_F2), Keys(Qt::CTRL | Qt::Key_N)},
         {},
         QStringLiteral("Rozdaj: nowe rozdanie, z nowym numerem"),
         [](CommandTarget& form) { form.ClickRozdaj(); }},
        {{Keys(Qt::CTRL | Qt::Key_Z)},
         {},
         QStringLiteral("Cofnij: weź ostatni ruch z powrotem"),
         [](CommandTarget& form) { form.ClickCofnij(); }},
        {{Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Keys(Qt::CTRL | Qt::Key_Y)},
         {},
         QStringLiteral("Powtórz cofnięty ruch"),
         [](CommandTarget& form) { form.RedoClick(); }},
        {{Keys(Qt::CTRL | Qt::Key_R)},
         {},
         QStringLiteral("Rozdaj to samo rozdanie jeszcze raz"),
         [](CommandTarget& form) { form.RestartClick(); }},
        {{Keys(Qt::CTRL | Qt::Key_D)},
         {},
         QStringLiteral("Rozdanie o podanym numerze…"),
         [](CommandTarget& form) { form.DealNumberClick(); }},
        {{Keys(Qt::Key_W)},
         {},
         QStringLiteral("Tylko rozdania do wygrania: włącz lub wyłącz (zapamiętane)"),
         [](CommandTarget& form) { form.ToggleWinnableOnly(); }},
        {{Keys(Qt::Key_V)},
         {},
         QStringLiteral("Pokaż lub ukryj ocenę stołu (zapamiętane)"),
         [](CommandTarget& form) { form.ToggleVerdict(); }},
        {{Keys(Qt::Key_H)},
         {},
         QStringLiteral("Podpowiedź: mignij kartą do przeniesienia i stosem, na który idzie"),
         [](CommandTarget& form) {
             // HelpUsed comes before the help itself, here and in the way back and the demo, so it
             // runs while the table is still as the player left it. A new command that leans on
             // the solver for help should keep this order.
             HelpUsed(form);
             form.assistant().Hint();
         }},
        {{Keys(Qt::Key_Backspace)},
         {},
         QStringLiteral("Wróć do ostatniego stołu, który można jeszcze wygrać"),
         [](CommandTarget& form) {
             HelpUsed(form);
             form.assistant().WayBack();
         }},
        {{Keys(Qt::Key_D)},
         {},
         QStringLiteral("Pokaz: rozegraj najkrótszą wygraną (klik lub klawisz przerywa)"),
         [](CommandTarget& form) {
             HelpUsed(form);
             form.assistant().Demo();
         }},
        {{Keys(Qt::Key_S)},
         {},
         QStringLiteral("Statystyki: rozegrane gry, ostatnie do zagrania jeszcze raz"),
         [](CommandTarget& form) { ShowStatistics(form); }},
        {{Keys(Qt::CTRL | Qt::Key_T)},
         {},
         QStringLiteral("Rozdanie dnia: to samo rozdanie do wygrania dla wszystkich tego dnia"),
         [](CommandTarget& form) { DealDayDeal(form); }},
        {{Keys(Qt::Key_T)},
         {},
         QStringLiteral("Przeczytaj stół: wierzchnie karty, puste stosy, komplety"),
         [](CommandTarget& form) {
             // The window may have no speech object, and then the key does nothing; the same holds
             // for reading the standing below.
             if (form.speech())
                 form.speech()->ReadTable();
         }},
        {{Keys(Qt::Key_I)},
         {},
         QStringLiteral("Przeczytaj, jak stoi gra: ruch, ocena, numer rozdania"),
         [](CommandTarget& form) {
             if (form.speech())
                 form.speech()->ReadStanding();
         }},
        {{}, {}, QStringLiteral("Kolor tła…"), [](CommandTarget& form) { form.ClickKolorTla(); }},
        {{Keys(Qt::Key_F1)},
         {},
         QStringLiteral("Pomoc: zasady gry"),
         [](CommandTarget& form) { form.ClickPomoc(); }},
        {{Keys(Qt::Key_K)},
         {},
         QStringLiteral("Klawisze: lista wszystkich klawiszy"),
         [](CommandTarget& form) { form.KeysClick(); }},
        {{Keys(Qt::SHIFT | Qt::Key_F10), Keys(Qt::Key_Menu)},
         {},
         QStringLiteral("Menu poleceń (także prawy przycisk myszy na stole)"),
         [](CommandTarget& form) { form.ShowCommandMenu(); },
         false},
        {{},
         QStringLiteral("Strzałki"),
         QStringLiteral("Ramka wokół stosu, potem przesuwa ją po stosach"),
         nullptr,
         false},
        {{}, QStringLiteral("1–9, 0"), QStringLiteral("Ramka wokół stosu 1–10"), nullptr, false},
        {{},
         QStringLiteral("Spacja, Enter"),
         QStringLiteral("Weź wierzchnią kartę z ramki; drugi raz: połóż ją na stosie w ramce"),
         nullptr,
         false},
        {{},
         QStringLiteral("Esc"),
         QStringLiteral("Odłóż trzymaną kartę na jej stos"),
         nullptr,
         false},
    };
}

} // namespace

QString Command::KeysText() const {
    // A written name wins over the key sequences. The rows for arrows, digits, Space and Esc need
    // it, as they list no sequences and would otherwise show an empty text.
    if (!keyNames.isEmpty())
        return keyNames;
    QStringList names;
    // Several sequences are joined by commas, so redo reads "Ctrl+Shift+Z, Ctrl+Y". The Menu key
    // on its own gets its name here; other sequences use Qt's portable text. With no sequences the
    // result is empty, which the help takes as a reason to leave the row out.
    for (const QKeySequence& sequence : keys)
        names << (sequence == QKeySequence(Qt::Key_Menu) ? QStringLiteral("Menu")
                                                         : sequence.toString());
    return names.join(QStringLiteral(", "));
}

const std::vector<Command>& GameCommands() {
    // Built on the first call and then kept unchanged until the program ends, so pointers to its
    // elements stay valid; the context menu holds such pointers while it is open.
    static const std::vector<Command> commands = MakeCommands();
    return commands;
}
