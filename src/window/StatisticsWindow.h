#pragma once

#include "record/PlayerRecord.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Statystyki": the figures over every game kept, the last games with their results, a
// deal of the list to play again, and clearing the record after asking.
class StatisticsWindow : public QDialog {
public:
    StatisticsWindow(record::PlayerRecord& record, QWidget* parent);

    // The deal the player chose to play again.
    std::optional<std::uint32_t> ChosenDeal() const { return chosen_; }

private:
    void Load();
    void PlayAgain();
    void Clear();

    record::PlayerRecord& record_;
    QLabel* figures_;
    QTreeWidget* games_;
    QPushButton* playAgain_;
    QPushButton* clear_;
    record::Statistics statistics_;
    std::optional<std::uint32_t> chosen_;
};
