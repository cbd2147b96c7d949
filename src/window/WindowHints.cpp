/*
 * Replaces a dialog's window flags, which hides it if already shown.
 */
#include "WindowHints.h"

#include <QWidget>

void SetDialogButtonsOnly(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
}
