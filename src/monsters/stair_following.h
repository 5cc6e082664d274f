#pragma once
// The staircases monsters head for.
#include <cstdint>

#include "toolkit/xy.h"

// The first '>' (down) or '<' of the floor, scanning column by column; (-1, -1) when there is none.
XY FindStaircase(int32_t floor, bool down);
