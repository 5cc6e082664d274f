#pragma once
// The floor the character is on: the one look-up of it.
#include "world/floor.h"
#include "world/player.h"

// Null while the character is on no floor of the dungeon (the surface, once a
// game is won); while a game is played it is always there.
inline Floor* CurrentFloor() { return FloorAt(player.currentFloor); }
