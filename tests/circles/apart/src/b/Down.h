#pragma once

#include <c/Up.h>
