/*
 * Clicks an enabled button on Enter without modifiers; QPushButton handles every other key press,
 * the space bar included.
 */
#include "Button.h"

#include <QKeyEvent>

namespace toolkit {

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && isEnabled()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace toolkit
