#pragma once

#include <QPushButton>

namespace toolkit {

// A push button that, once it has the keyboard focus, is worked by Enter as well as by
// the space bar, as desktop buttons are.
class TButton : public QPushButton {
public:
    TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace toolkit
