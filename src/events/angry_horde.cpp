// Very rarely a whole horde of angry monsters gathers out of sight.
#include <cstdint>

#include "events/world_events.h"
#include "floors/tile_draws.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

// A horde needs a 3 by 3 block of plain, empty floor that the character cannot see.
bool IsHordeSpot(const Floor& floor, int32_t floorNumber, int32_t x, int32_t y) {
    // The 3 by 3 block is centred on (x, y); cells off the map are skipped instead of failing the
    // test, so a centre on the map's edge passes on the cells that exist.
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            const int32_t cx = x + dx;
            const int32_t cy = y + dy;
            if (!Floor::OnMap(cx, cy)) continue;
            const Tile& tile = floor.At(cx, cy);
            // One cell that is not plain floor, is in view now, or holds a sage or a monster rules
            // the whole spot out.
            if (tile.glyph != kFloorGlyph || tile.visibleNow != 0 || IsSageAt(cx, cy, 0, 0, floorNumber) ||
                IsMonsterAt(cx, cy, floorNumber)) {
                return false;
            }
        }
    }
    return true;
}

bool FloorHasHordeSpot(const Floor& floor, int32_t floorNumber) {
    // Every cell is tried as a centre, stopping at the first fit. It runs before the message, so
    // the sounds are heard only on a floor with room for a horde.
    for (int32_t x = 0; x < kFloorWidth; ++x) {
        for (int32_t y = 0; y < kFloorHeight; ++y) {
            if (IsHordeSpot(floor, floorNumber, x, y)) return true;
        }
    }
    return false;
}

}  // namespace

void SummonAngryHorde() {
    Floor* floor = CurrentFloor();
    if (floor == nullptr) return;
    const int32_t f = player.currentFloor;
    // Corridor complexes and prebuilt floors never get a horde, nor do demon floors or a character
    // standing on a snowman or a writing.
    if (floor->layoutType == kLayoutCorridorComplex || floor->layoutType == kLayoutPrebuilt) return;
    const char underfoot = floor->GlyphAt(player.x, player.y);
    if (underfoot == kSnowmanGlyph || underfoot == kWritingGlyph || IsDemonFloor(f)) return;
    // Only a draw of 0 goes on, and caverns draw from the smaller range (7500 against 10000).
    const int32_t chance = rng.Random(floor->layoutType == kLayoutCavern ? 7500 : 10000);
    if (chance != 0 || !FloorHasHordeSpot(*floor, f)) return;

    PrintWords("You hear many monstrous, loud and angry sounds nearby! ");
    WaitForSpace();
    const auto fits = [floor, f](int32_t x, int32_t y) { return IsHordeSpot(*floor, f, x, y); };
    XY spot;
    // When no spot is drawn, the function returns after the message with no monster made.
    if (!DrawTileUntil(0, fits, spot)) return;
    // At most nine monsters, one on each on-map cell of the block.
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            if (Floor::OnMap(spot.x + dx, spot.y + dy)) {
                SpawnMonster(spot.x + dx, spot.y + dy, f, false, kVariantNever, kComputedLevel);
            }
        }
    }
}
