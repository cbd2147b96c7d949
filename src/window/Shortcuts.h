#pragma once

class TForm1;

// The window's keys. The desktop's usual keys for the toolbar commands: F2 or Ctrl+N deals,
// Ctrl+Z takes a move back, F1 shows the rules; each works its button, so a disabled button
// stays inert. Beyond the toolbar: Ctrl+D asks for a deal number, Ctrl+R deals the same
// number again, Ctrl+Shift+Z or Ctrl+Y makes a taken-back move again, W turns winnable-only
// deals on or off, H hints, Backspace goes back to the last table that could be won, D
// plays a shortest win, V shows or hides the verdict. None acts while a modal box is open.
// (Arrows, digits, Space, Return and Escape play with the keyboard: KeyboardPlay.)
void InstallShortcuts(TForm1& form);
