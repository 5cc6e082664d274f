// The armour value of the worn pieces, and the cap that the character's level
// puts on armour.
#include <cstdint>

#include "items/armour_value.h"
#include "items/armour_value.h"
#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "world/accessory_properties.h"
#include "world/item_kind.h"
#include "world/player.h"

namespace {

// What a worn piece adds besides its base: blessing, and the prefixes that
// change armour (deflection only against missiles).
float PieceModifiers(const ItemData& item, bool ranged) {
    float change = 0.0f;
    if (item.blessing == kBlessed) change += 1.0f;
    if (item.blessing == kCursed) change -= 1.0f;
    // Without a prefix only the blessing counts, so a cursed piece gives -1.
    if (item.prefix < 0) return change;
    // Deflecting and target-painted count only against missiles, at ±2 each; the quality prefixes
    // always count ±1.
    if (ranged && item.prefix == kPrefixDeflecting) change += 2.0f;
    if (ranged && item.prefix == kPrefixTargetPainted) change -= 2.0f;
    if (item.prefix == kPrefixHighQuality) change += 1.0f;
    if (item.prefix == kPrefixPoorQuality) change -= 1.0f;
    return change;
}

}  // namespace

int32_t Player::ComputeArmourValue(bool ranged) {
    float armour = 0.0f;
    // Each body slot adds its kind's power plus its modifiers; a slot with no kind adds nothing.
    for (int32_t slot : {kSlotChest, kSlotLeggings, kSlotGauntlets, kSlotHelmet, kSlotBoots}) {
        const ItemData* item = player.EquippedItem(slot);
        const ItemKind* kind = KindOf(item);
        if (kind == nullptr) continue;
        armour += static_cast<float>(kind->power);
        armour += PieceModifiers(*item, ranged);
    }
    const ItemData* shield = player.EquippedItem(kSlotShield);
    if (const ItemKind* kind = KindOf(shield)) {
        // The shield adds half its power plus a third of shield proficiency: power 3 with
        // proficiency 4 adds 1.5 + 1.33 = 2.83.
        armour += static_cast<float>(profShield / 3.0 + kind->power * 0.5);
        armour += PieceModifiers(*shield, ranged);
    }
    // The style bonuses are worked from the untruncated sum and truncated on their own: 10.5
    // defensive gives 10 + 2 = 12, or 13 with style mastery, while aggressive gives 10 - 3 = 7.
    int32_t result = static_cast<int32_t>(armour);
    if (fightingStyle == kStyleDefensive) {
        result += static_cast<int32_t>(armour * 0.2);
        if (RingHas(kPropertyStyleMastery)) result += static_cast<int32_t>(armour * 0.1);
    } else if (fightingStyle == kStyleAggressive) {
        result += static_cast<int32_t>(armour * -0.3);
    }
    return result;
}

int32_t CapArmourForLevel(int32_t armour, int32_t level) {
    // At level 5 the cap is 14 / 5 = 2 plus 13, so 15, and armour 24 counts as 15 + 9 / 3 = 18;
    // level 0 skips the division and gives a cap of 0.
    const int32_t cap = (level != 0 ? 14 / level : 0) + static_cast<int32_t>(2.65f * static_cast<float>(level));
    if (armour > cap) armour = cap + (armour - cap) / 3;
    return armour;
}
