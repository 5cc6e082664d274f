#pragma once
// The tile under the character, which every feature used in place works on.
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/player.h"

// Null when the character stands on no floor (the surface) or off the map.
inline Tile* FeatureTile() {
    Floor* floor = CurrentFloor();
    if (floor == nullptr || !Floor::OnMap(player.x, player.y)) return nullptr;
    return &floor->At(player.x, player.y);
}
