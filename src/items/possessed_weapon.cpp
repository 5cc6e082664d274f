// A weapon with the "possessed" prefix now and then calls up a monster beside its wielder.
#include "items/item_prefixes.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/floor.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sage.h"

void Player::PossessedWeaponSummon(bool secondHand) {
    // Only a roll of 0 out of Random(40) goes on. The roll is drawn before any other check, so
    // every call uses one draw, even without a possessed weapon.
    const int32_t roll = rng.Random(40);
    if (roll != 0) return;
    const ItemData* weapon = EquippedItem(secondHand ? kSlotSecondWeapon : kSlotMainWeapon);
    if (weapon == nullptr) return;
    const int32_t prefix = weapon->prefix;
    // The prefix is range-checked before it indexes itemPrefixes; a prefix of -1 (none) stops
    // here.
    if (prefix < 0 || prefix >= kItemPrefixCount || itemPrefixes[prefix].id != kPrefixPossessed) return;
    if (!IsFloorNumber(currentFloor)) return;

    // The eight neighbours are tried with dx in the outer loop and dy in the inner, starting at
    // (x-1, y-1). The first one on the map that is plain floor with no monster or sage gets the
    // monster, and the return means at most one appears.
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const int32_t tx = x + dx;
            const int32_t ty = y + dy;
            if (!Floor::OnMap(tx, ty) || floorArray[currentFloor].At(tx, ty).glyph != kFloorGlyph) continue;
            if (IsMonsterAt(tx, ty, currentFloor) || IsSageAt(x, y, dx, dy, currentFloor)) continue;
            SpawnMonster(tx, ty, currentFloor, false, kVariantNever, kComputedLevel);
            for (const char* word : {"Your ", "possessed ", "weapon ", "summons ", "a ", "monster! "}) {
                messageLog.PrintMessage(word);
            }
            return;
        }
    }
}
