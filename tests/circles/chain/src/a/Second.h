#pragma once

#include "Third.h"

#include <vector>
