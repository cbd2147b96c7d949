#pragma once

namespace toolkit {

// After a handler has held the window for a while (the shuffle), serves every event that
// is waiting but drops the input among them: mouse presses, releases, double clicks, wheel
// turns and keys made while the window could not answer. Everything else (a close request,
// painting, timers) is served as usual, so a close request is honoured at once.
void DropStoredInput();

} // namespace toolkit
