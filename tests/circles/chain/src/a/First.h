#pragma once

#include "Second.h"
