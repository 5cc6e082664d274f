#pragma once
// What the map's drawing remembers of other floors.
#include <cstdint>

// True when floor f has a remembered altar, deep smith or sage.
bool FloorHasKnownLandmark(int32_t f);
