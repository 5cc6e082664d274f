/*
 * Helpers for features that give out finds. LayFoundItem tries to lay a random item of a given
 * level on a tile. FindAmbushTile picks a free floor tile next to the character where a hiding
 * monster can appear.
 */
#include "events/feature_loot.h"

#include "floors/floor_population.h"
#include "world/current_floor.h"
#include "world/item_data.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sage.h"

bool LayFoundItem(Tile& tile, float level) {
    const int32_t kind = RandomItemKind(level, kAnyItemCategory);
    // No item is laid when the draw gives no kind or the tile already holds kMaxTileItems; the
    // false return lets the caller pay out gold instead.
    if (kind == kNoItemKind || static_cast<int32_t>(tile.items.size()) >= kMaxTileItems) return false;
    tile.PutItemOnTile(kind, kRollDurability, kRollBlessing, kNotIdentified, kMadeByGame, kRollPrefix, kNotEmpty);
    return true;
}

bool FindAmbushTile(int32_t& x, int32_t& y) {
    const Player& p = player;
    // The scan runs dx then dy from (x-1, y-1), so the first free neighbour in that fixed order
    // wins and the choice is not random.
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            const int32_t tx = p.x + dx;
            const int32_t ty = p.y + dy;
            if ((dx == 0 && dy == 0) || !Floor::OnMap(tx, ty)) continue;
            if (CurrentFloor()->At(tx, ty).glyph != kFloorGlyph) continue;
            // A neighbour is free only if it is plain floor with no monster or sage on it, on the
            // character's floor.
            if (IsMonsterAt(tx, ty, p.currentFloor) || IsSageAt(tx, ty, 0, 0, p.currentFloor)) continue;
            x = tx;
            y = ty;
            return true;
        }
    }
    return false;
}
