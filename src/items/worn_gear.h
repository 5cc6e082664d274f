#pragma once
// Questions about what the character wears.
#include <cstdint>

#include "items/worn_properties.h"
#include "world/item_data.h"
#include "world/item_kind.h"
#include "world/player.h"

// True when an item with the prefix is in the equipment slot.
inline bool SlotHasPrefix(int32_t slot, int32_t prefix) {
    const ItemData* item = player.EquippedItem(slot);
    return item != nullptr && item->prefix == prefix;
}

inline bool AmuletHas(int32_t property) { return GetWornAccessoryProperty(kWornAmulet) == property; }
// True when the right ring or the left ring has the property.
inline bool RingHas(int32_t property) {
    return GetWornAccessoryProperty(kWornRightRing) == property ||
           GetWornAccessoryProperty(kWornLeftRing) == property;
}

// True when the main-weapon slot holds a bow.
inline bool MainWeaponIsRanged() {
    const ItemKind* kind = KindOf(player.EquippedItem(kSlotMainWeapon));
    return kind != nullptr && kind->subtype == kSubtypeRanged;
}
