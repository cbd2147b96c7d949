#include "KeysWindow.h"

#include "Commands.h"
#include "WindowHints.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* Cell(const QString& text, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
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
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (const Command& command : GameCommands()) {
        if (command.KeysText().isEmpty())
            continue;
        grid->addWidget(Cell(command.KeysText(), this, true), row, 0, Qt::AlignTop);
        grid->addWidget(Cell(command.description, this), row, 1, Qt::AlignTop);
        ++row;
    }
    layout->addLayout(grid);
    layout->addWidget(Cell(QStringLiteral("Myszą: przeciągnij wierzchnią kartę na inny stos; "
                                          "prawy przycisk na stole otwiera menu poleceń."),
                           this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zamknij"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
