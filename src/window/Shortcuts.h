#pragma once

class TForm1;

// The desktop's usual keys for the toolbar commands: F2 or Ctrl+N deals, Ctrl+Z takes a
// move back, F1 shows the rules. Each works its button, so a disabled button stays inert;
// none acts while a modal box is open.
void InstallShortcuts(TForm1& form);
