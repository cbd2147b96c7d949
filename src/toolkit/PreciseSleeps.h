#pragma once

namespace toolkit {

// A glide pauses a millisecond between its steps, hundreds of times in a row: the game's
// thread asks the system to wake it on time, so that a glide of n steps takes about n
// milliseconds. Each system has its own way of asking (PreciseSleeps_<system>.cpp).
void AskForPreciseSleeps();

} // namespace toolkit
