#pragma once
// What a monster's turn asks of where the player stands.
#include <cstdint>

// True when the player stands in the 3 by 3 block around (x, y), the centre included.
bool IsAdjacentToPlayer(int32_t x, int32_t y);
