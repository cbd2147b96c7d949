#pragma once

#include "record/Statistics.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class QSqlDatabase;
class QTreeWidget;

// "Statystyki": the figures over every game kept, the last games with their results, a
// deal of the list to play again, and clearing the record after asking.
class StatisticsWindow : public QDialog {
public:
    StatisticsWindow(QSqlDatabase& database, QWidget* parent);

    // The deal the player chose to play again.
    std::optional<std::uint32_t> ChosenDeal() const { return chosen_; }

private:
    void Load();
    void PlayAgain();
    void Clear();

    QSqlDatabase& database_;
    QLabel* figures_;
    QTreeWidget* games_;
    QPushButton* playAgain_;
    QPushButton* clear_;
    record::Statistics statistics_;
    std::optional<std::uint32_t> chosen_;
};
