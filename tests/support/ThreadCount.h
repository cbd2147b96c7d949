#pragma once

#include <cstddef>

// How many threads this process runs now, as the system counts them
// (ThreadCount_<system>.cpp).
std::size_t ThreadCount();
