#pragma once

class QWidget;

// A dialog's frame with a title and a close button only: a window manager then offers no
// maximise button (nor minimise) for a box that only shows a text.
void SetDialogButtonsOnly(QWidget& dialog);
