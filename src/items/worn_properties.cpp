// What the worn accessories and armour prefixes give their wearer.
#include "items/worn_properties.h"

#include "items/item_prefixes.h"
#include "world/item_kind.h"
#include "world/player.h"

// Returns uncursed for an invalid kind. The seven listed properties are cursed. The blessed range
// depends on the property values lying in order from kPropertyCalmMind to kPropertyQuickDrying.
int32_t GetAccessoryBlessing(int32_t kind) {
    if (!IsItemKindIndex(kind)) return kUncursed;
    const int32_t property = itemKinds[kind].power;
    switch (property) {
        case kPropertySleepiness:
        case kPropertyConfusion:
        case kPropertyClumsyHands:
        case kPropertyFrailty:
        case kPropertyExposedCriticals:
        case kPropertyNoRangedWeapons:
        case kPropertyDegeneration:
            return kCursed;
        default:
            return property >= kPropertyCalmMind && property <= kPropertyQuickDrying ? kBlessed : kUncursed;
    }
}

// Any other value of which returns kPropertyNone without looking at the player. An empty slot or
// an invalid kind gives kPropertyNone as well.
int32_t GetWornAccessoryProperty(int32_t which) {
    int32_t slot = 0;
    switch (which) {
        case kWornAmulet: slot = kSlotAmulet; break;
        case kWornRightRing: slot = kSlotRightRing; break;
        case kWornLeftRing: slot = kSlotLeftRing; break;
        default: return kPropertyNone;
    }
    const ItemData* item = player.EquippedItem(slot);
    if (item == nullptr || !IsItemKindIndex(item->kind)) return kPropertyNone;
    return itemKinds[item->kind].power;
}

// Compares the effect id stored in the prefix table, not the prefix number. Out-of-range prefixes
// are skipped, and the first armour slot that matches returns true.
bool Player::WearsArmourProperty(int32_t effectId) {
    static const int32_t kArmourSlots[] = {kSlotChest, kSlotLeggings, kSlotGauntlets, kSlotBoots, kSlotHelmet, kSlotShield};
    for (int32_t slot : kArmourSlots) {
        const ItemData* item = EquippedItem(slot);
        if (item == nullptr || item->prefix < 0 || item->prefix >= kItemPrefixCount) continue;
        if (itemPrefixes[item->prefix].id == effectId) return true;
    }
    return false;
}
