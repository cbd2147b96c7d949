/*
 * Shows the record's figures and its latest games, and lets the player pick a deal or clear the
 * record. The constructor wires the buttons and then calls Load, which fills everything from the
 * record and is called again after clearing. Picking a deal only stores its number and accepts the
 * dialog; the caller reads the number afterwards and deals.
 */
#include "StatisticsWindow.h"

#include "toolkit/FitToScreen.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

StatisticsWindow::StatisticsWindow(record::PlayerRecord& record, QWidget* parent)
    : QDialog(parent), record_(record) {
    setWindowTitle(QStringLiteral("Statystyki"));
    auto* layout = new QVBoxLayout(this);
    figures_ = new QLabel(this);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(figures_);
    layout->addWidget(new QLabel(QStringLiteral("Ostatnie gry:"), this));
    games_ = new QTreeWidget(this);
    games_->setRootIsDecorated(false);
    games_->setHeaderLabels(
        {QStringLiteral("Rozdanie"), QStringLiteral("Data"), QStringLiteral("Wynik")});
    games_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The list scrolls; on a short screen it gives up height so the buttons stay in view.
    games_->setMinimumSize(560, 100);
    layout->addWidget(games_);
    auto* buttons = new QDialogButtonBox(this);
    playAgain_ =
        buttons->addButton(QStringLiteral("Zagraj to rozdanie"), QDialogButtonBox::AcceptRole);
    clear_ = buttons->addButton(QStringLiteral("Wyczyść statystyki…"), QDialogButtonBox::ResetRole);
    buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // The button's own click is connected, not the box's accepted signal, so the dialog is
    // accepted only once PlayAgain has found a deal to play.
    connect(playAgain_, &QPushButton::clicked, this, [this] { PlayAgain(); });
    connect(clear_, &QPushButton::clicked, this, [this] { Clear(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(games_, &QTreeWidget::itemDoubleClicked, this, [this] { PlayAgain(); });
    connect(games_, &QTreeWidget::currentItemChanged, this, [this] {
        const QTreeWidgetItem* item = games_->currentItem();
        // Deal number 0 marks a game from a file, which has no number to deal again.
        playAgain_->setEnabled(item && item->data(0, Qt::UserRole).toUInt() != 0);
    });
    Load();
    toolkit::FitToScreen(*this);
}

void StatisticsWindow::Load() {
    // Asks for up to 50 recent games.
    statistics_ = record_.LoadStatistics(50);
    figures_->setText(record::StatisticsText(statistics_).trimmed());
    games_->clear();
    for (const record::LastGame& game : statistics_.last) {
        auto* item = new QTreeWidgetItem(games_);
        item->setText(0, game.dealNumber ? QStringLiteral("nr %1").arg(game.dealNumber)
                                         : QStringLiteral("z pliku"));
        // The number is kept as data beside the text, so choosing a row needs no parsing of its
        // label.
        item->setData(0, Qt::UserRole, game.dealNumber);
        item->setText(1, game.endedAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        item->setText(2, record::LastGameText(game));
    }
    // The refilled list starts with nothing chosen; selecting a numbered game enables the button.
    playAgain_->setEnabled(false);
    clear_->setEnabled(statistics_.played > 0 && record_.Kept()); // a record only read stays
}

void StatisticsWindow::PlayAgain() {
    const QTreeWidgetItem* item = games_->currentItem();
    // Checked here as well because a double click reaches this method even while the button is
    // disabled.
    if (!item || item->data(0, Qt::UserRole).toUInt() == 0)
        return;
    chosen_ = item->data(0, Qt::UserRole).toUInt();
    accept();
}

void StatisticsWindow::Clear() {
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Statystyki"),
        QStringLiteral("Wyczyścić statystyki? Zapis wszystkich zakończonych gier zostanie "
                       "usunięty; gra w toku zostaje."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    record_.ClearEnded();
    // Reads the record again, so that figures, list and buttons show what it now holds.
    Load();
}
