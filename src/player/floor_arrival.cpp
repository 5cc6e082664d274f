// Arriving on the floor above or below, by the stairs or through a trapdoor: what
// every way of changing floors does once the character stands on the new one.
#include <algorithm>

#include "floors/field_of_view.h"
#include "floors/floor_feelings.h"
#include "toolkit/drawing.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/floor_blocks.h"
#include "world/game_hooks.h"
#include "world/player.h"

void Player::ArriveOnFloor(int32_t floorStep) {
    const int32_t left = currentFloor - floorStep;
    if (DepthTier(currentFloor) != DepthTier(left)) ReportPietyLink(floorStep < 0 ? 1 : 0);
    PrintFeelingMessage();
    deepestFloor = std::max(deepestFloor, currentFloor);
    ClearScreen();
    Floor* floor = CurrentFloor();
    if (floor != nullptr) {
        floor->RedrawSeenTiles();
        ComputeFieldOfView(floor, x, y, sightRadius);
    }
    RedrawScreenQuiet();
}
