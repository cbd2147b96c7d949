#include "PreciseSleeps.h"

#include <windows.h>

#include <timeapi.h>

namespace toolkit {

// Windows wakes a sleeping thread on its clock's tick, 15.6 milliseconds by default: a
// glide's 1-millisecond pauses would each last a whole tick. The finer tick is asked for
// while the game runs (Windows gives it back when the process ends).
void AskForPreciseSleeps() {
    timeBeginPeriod(1);
}

} // namespace toolkit
