/*
 * Redraws the character's floor from its remembered tiles, then works out the field of view anew
 * from the character's position and sight radius.
 */
#include "floors/map_view.h"

#include "floors/field_of_view.h"
#include "toolkit/drawing.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/player.h"

void MoveCursorToPlayer() { MoveCursor(player.x, player.y); }

bool RestoreMapView() {
    if (!IsFloorNumber(player.currentFloor)) return false;
    Floor& floor = *CurrentFloor();
    floor.RedrawSeenTiles();
    ComputeFieldOfView(&floor, player.x, player.y, player.sightRadius);
    return true;
}
