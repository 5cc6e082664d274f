/*
 * Reports on the character's own tile and floor: whether a still burning campfire lies underfoot,
 * and the field of view from there.
 */
#include "player/surroundings.h"

#include "floors/field_of_view.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/player.h"

bool OnBurningCampfire() {
    const Tile* tile = PlayerTile();
    return tile && tile->glyph == kCampfireGlyph && tile->featureState > 0;
}

void UpdatePlayerView() {
    if (Floor* floor = CurrentFloor()) ComputeFieldOfView(floor, player.x, player.y, player.sightRadius);
}
