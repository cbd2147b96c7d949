#include "Up.h"

#include "b/Down.h"
