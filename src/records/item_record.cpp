/*
 * Accepts an item whose kind is a valid index; armour and weapons also need an in-range prefix.
 */
#include "records/item_record.h"

#include "items/item_prefixes.h"

bool IsUsableItem(const ItemData& item) {
    if (!IsItemKindIndex(item.kind)) return false;
    const int32_t type = itemKinds[item.kind].type;
    if (type != kItemArmour && type != kItemWeapon) return true;
    return item.prefix >= kNoPrefix && item.prefix < kItemPrefixCount;
}
