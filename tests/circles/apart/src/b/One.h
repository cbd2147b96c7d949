#pragma once

#include "Three.h"
