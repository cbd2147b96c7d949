#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;

// Asks for the number of a deal to play. A text that is no deal number is named in the
// dialog, which stays open until a good number is given or the player cancels.
class DealNumberDialog : public QDialog {
public:
    explicit DealNumberDialog(QWidget* parent);
    std::optional<std::uint32_t> Number() const { return number_; }
    QLineEdit* Field() const { return field_; }

    void accept() override;

private:
    QLineEdit* field_;
    QLabel* message_;
    std::optional<std::uint32_t> number_;
};
