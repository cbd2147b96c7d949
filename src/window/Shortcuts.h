#pragma once

class TForm1;

// The desktop's usual keys for the toolbar commands: F2 or Ctrl+N deals, Ctrl+Z takes a
// move back, F1 shows the rules. Each works its button, so a disabled button stays inert;
// none acts while a modal box is open. H hints, Backspace goes back to the last table that
// could be won, D plays a shortest win, V shows or hides the verdict.
void InstallShortcuts(TForm1& form);
