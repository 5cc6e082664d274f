#pragma once
// The floor the character is on, and the tile under it: the one look-up of each.
#include "world/floor.h"
#include "world/player.h"

// Null while the character is on no floor of the dungeon (the surface, once a
// game is won); while a game is played it is always there.
inline Floor* CurrentFloor() { return FloorAt(player.currentFloor); }

// The tile under the character, or null when it is on no floor or off the map.
inline Tile* PlayerTile() {
    Floor* floor = CurrentFloor();
    if (floor == nullptr || !Floor::OnMap(player.x, player.y)) return nullptr;
    return &floor->At(player.x, player.y);
}
