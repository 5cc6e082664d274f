// Sages on the map: the record, the look-ups that keep their tiles free, and drawing.
#include "toolkit/drawing.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/player.h"
#include "world/sage.h"

// Positions in this vector serve as the sage numbers that the menu and the services pass around.
std::vector<cSage> sages;

// Tests the single tile (x+dx, y+dy) on the given floor by scanning every sage, and is true if any
// one stands there.
bool IsSageAt(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t floor) {
    const int32_t sx = x + dx;
    const int32_t sy = y + dy;
    for (const cSage& sage : sages) {
        if (sage.x == sx && sage.y == sy && sage.floor == floor) return true;
    }
    return false;
}

bool IsSageNextToPlayer(int32_t dx, int32_t dy) { return IsSageAt(player.x, player.y, dx, dy, player.currentFloor); }

void DrawSages() {
    for (cSage& sage : sages) sage.DrawSage();
}

void cSage::DrawSage() {
    // Sages outside columns 1 to 79 and rows 1 to 18, or on another floor, are never drawn.
    if (x < 1 || x > 79 || y < 1 || y > 18 || floor != player.currentFloor) return;
    if (!IsFloorNumber(floor)) return;
    const Floor& map = floorArray[floor];
    const Tile& tile = map.At(x, y);
    const bool solid = BlocksSight(tile.glyph);
    // A sage on a tile in view now, not blocking sight and not yet drawn from memory, is drawn in
    // full colour and marked seen; once seen, it is drawn in the remembered colour, except on a
    // confusing floor.
    if (tile.visibleNow == 1 && !solid && tile.rememberedDrawn == 0) {
        DrawChar(kSageGlyph, x, y, kSageColour);
        seen = 1;
    } else if (seen == 1 && !solid && map.feeling != kFeelingConfusing) {
        DrawChar(kSageGlyph, x, y, kRememberedColour);
    }
}
