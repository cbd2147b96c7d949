/*
 * Asks for a deal number and closes with OK only once the text parses. The parsing and the wording
 * of the refusal come from DealChoice. The result stays in number_, which is empty until a text
 * has been accepted.
 */
#include "DealNumberDialog.h"

#include "DealChoice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DealNumberDialog::DealNumberDialog(QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(this)), message_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Rozdanie numer"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Numer rozdania (od 1 do 4294967295):"), this));
    layout->addWidget(field_);
    message_->setWordWrap(true);
    // Hidden until a text is refused, so the dialog opens without a gap for it.
    message_->hide();
    layout->addWidget(message_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Rozdaj"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // OK goes through the accept below, so no text skips the check.
    connect(buttons, &QDialogButtonBox::accepted, this, &DealNumberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DealNumberDialog::reject);
    layout->addWidget(buttons);
    // The dialog takes the size its contents need, and grows when the message shows: the
    // message wraps to the dialog's width and gets every line it needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DealNumberDialog::accept() {
    number_ = ParseDealNumber(field_->text());
    if (!number_) {
        message_->setText(BadDealNumberText(field_->text()));
        message_->show();
        // Selected so that the next typing replaces the refused text.
        field_->selectAll();
        return;
    }
    // The base class closes the dialog; the return above skips this and keeps it open.
    QDialog::accept();
}
