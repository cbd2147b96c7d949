/*
 * Builds a dialog that lists the game's commands beside their keys, in a two-column grid. The rows
 * come from the same command list that the shortcuts are bound from, so a command with key text
 * shows up here without further work. The grid lies in a scroll area, with the close button below
 * and outside it.
 */
#include "KeysWindow.h"

#include "Commands.h"
#include "WindowHints.h"
#include "toolkit/FitToScreen.h"
#include "toolkit/WholeScrollArea.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* Cell(const QString& text, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps Qt from reading a character such as < in a key name or description as
    // markup.
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

KeysWindow::KeysWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KeysWindow"));
    setWindowTitle(QStringLiteral("Klawisze"));
    SetDialogButtonsOnly(*this);
    // The list scrolls on a screen too short for it; the close button stays in view.
    auto* list = new toolkit::WholeScrollArea(this);
    auto* keys = new QWidget(list);
    auto* grid = new QGridLayout(keys);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (const Command& command : GameCommands()) {
        if (command.KeysText().isEmpty())
            continue;
        grid->addWidget(Cell(command.KeysText(), keys, true), row, 0, Qt::AlignTop);
        grid->addWidget(Cell(command.description, keys), row, 1, Qt::AlignTop);
        // Counts only the commands shown, so skipped ones leave no gap and the closing note about
        // the mouse lands right below the last.
        ++row;
    }
    grid->addWidget(Cell(QStringLiteral("Myszą: przeciągnij wierzchnią kartę na inny stos; "
                                        "prawy przycisk na stole otwiera menu poleceń."),
                         keys),
                    row, 0, 1, 2);
    list->setWidget(keys);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zamknij"));
    // A Close button has the reject role, so pressing it emits rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    toolkit::FitToScreen(*this);
}
