#pragma once
// The floor the character is on, what lies beside it and the tile under it:
// the one look-up of each.
#include "world/floor.h"
#include "world/player.h"

// Null while the character is on no floor of the dungeon (the surface, once a
// game is won); while a game is played it is always there.
inline Floor* CurrentFloor() { return FloorAt(player.currentFloor); }

// The glyph at (x + dx, y + dy) of the character's floor; off the map, or with
// no floor, it reads as wall.
inline char GlyphBesidePlayer(int32_t dx, int32_t dy) {
    const Floor* floor = CurrentFloor();
    return floor == nullptr ? kWallGlyph : floor->GlyphAt(player.x + dx, player.y + dy);
}

// The tile under the character, or null when it is on no floor or off the map.
inline Tile* PlayerTile() {
    Floor* floor = CurrentFloor();
    if (floor == nullptr || !Floor::OnMap(player.x, player.y)) return nullptr;
    return &floor->At(player.x, player.y);
}
