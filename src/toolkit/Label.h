#pragma once

#include <QLabel>

namespace toolkit {

// A text label without a colour of its own: it shows its parent's background.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent) : QLabel(parent) {}
    void SetCaption(const QString& caption) { setText(caption); }
};

} // namespace toolkit
