#include "PreciseSleeps.h"

#include <sys/prctl.h>

namespace toolkit {

// Linux lets a sleep run over by the thread's timer slack, 50 microseconds by default,
// which would stretch every glide by 5 %.
void AskForPreciseSleeps() {
    prctl(PR_SET_TIMERSLACK, 1UL);
}

} // namespace toolkit
