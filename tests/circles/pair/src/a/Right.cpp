#include "Right.h"

#include "Left.h"
