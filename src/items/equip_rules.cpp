// Putting items into the equipment slots and taking them out: the hand rules,
// the curses that hold, and the first equip that identifies.
#include "items/equip_rules.h"

#include "items/worn_gear.h"
#include "world/player.h"

// Any subtype without a case here maps to kEmptySlot.
int32_t ArmourSlotOfSubtype(int32_t subtype) {
    switch (subtype) {
        case kSubtypeShield: return kSlotShield;
        case kSubtypeHelmet: return kSlotHelmet;
        case kSubtypeGauntlets: return kSlotGauntlets;
        case kSubtypeLeggings: return kSlotLeggings;
        case kSubtypeBoots: return kSlotBoots;
        case kSubtypeChest: return kSlotChest;
        default: return kEmptySlot;
    }
}

// There is no shield case, so a cloth item of shield subtype has no slot.
int32_t ClothSlotOfSubtype(int32_t subtype) {
    switch (subtype) {
        case kSubtypeHelmet: return kSlotClothCap;
        case kSubtypeGauntlets: return kSlotClothGloves;
        case kSubtypeLeggings: return kSlotClothTrousers;
        case kSubtypeBoots: return kSlotClothSocks;
        case kSubtypeChest: return kSlotClothShirt;
        default: return kEmptySlot;
    }
}

int32_t SlotForKind(const ItemKind& kind) {
    switch (kind.type) {
        case kItemArmour: return ArmourSlotOfSubtype(kind.subtype);
        case kItemCloth: return ClothSlotOfSubtype(kind.subtype);
        case kItemWeapon:
            // Only subtypes numerically between kSubtypeOneHanded and kSubtypeRanged, inclusive,
            // go to the main weapon slot.
            return kind.subtype >= kSubtypeOneHanded && kind.subtype <= kSubtypeRanged ? kSlotMainWeapon : kEmptySlot;
        case kItemAccessory:
            // Rings always map to the right ring here.
            if (kind.subtype == kSubtypeRing) return kSlotRightRing;
            return kind.subtype == kSubtypeAmulet ? kSlotAmulet : kEmptySlot;
        case kItemAmmunition: return kSlotThrownWeapon;
        default: return kEmptySlot;
    }
}

namespace {

// An index counts as valid only when it yields an inventory item whose kind resolves.
bool ValidIndex(const Player& p, int32_t index) {
    return KindOf(p.InventoryItem(index)) != nullptr;
}

}  // namespace

int32_t SubtypeInSlot(int32_t slot) {
    const ItemKind* kind = KindOf(player.EquippedItem(slot));
    // An empty slot, or an item whose kind does not resolve, gives -1. That value matches no
    // subtype in the hand checks.
    return kind != nullptr ? kind->subtype : -1;
}

// Returns the blessing only the first time. An unidentified blessed item yields its blessing on
// first equip, and 0 on every later equip.
int32_t IdentifyOnFirstEquip(ItemData& item) {
    if (item.identified != 0) return 0;
    item.identified = 1;
    return item.blessing;
}

int32_t Player::ToggleEquipSlot(int32_t index) {
    if (!ValidIndex(*this, index)) return kSlotRefused;
    ItemData& item = inventory[index];
    const ItemKind& kind = itemKinds[item.kind];
    const int32_t slot = SlotForKind(kind);
    if (slot == kEmptySlot) return kSlotRefused;

    const bool secondWeaponHeld = equipSlots[kSlotSecondWeapon] != kEmptySlot;
    // A shield, whether going on or coming off, needs no second weapon, and either an empty main
    // hand or a one-handed weapon there.
    if (kind.type == kItemArmour && kind.subtype == kSubtypeShield) {
        if (secondWeaponHeld) return kSlotRefused;
        if (equipSlots[kSlotMainWeapon] != kEmptySlot && SubtypeInSlot(kSlotMainWeapon) != kSubtypeOneHanded) {
            return kSlotRefused;
        }
    } else if (kind.type == kItemWeapon && kind.subtype != kSubtypeOneHanded) {
        if (equipSlots[kSlotShield] != kEmptySlot || secondWeaponHeld) return kSlotRefused;
    } else if (kind.type == kItemWeapon && equipSlots[kSlotMainWeapon] == index && secondWeaponHeld) {
        // Taking the main weapon off: the second weapon takes its place.
        if (IsCursed(item)) return kSlotRefused;
        // The second weapon moves up to the main slot and the second slot is emptied.
        equipSlots[kSlotMainWeapon] = equipSlots[kSlotSecondWeapon];
        equipSlots[kSlotSecondWeapon] = kEmptySlot;
        return 0;
    }

    int32_t& held = equipSlots[slot];
    // Choosing the item already in the slot takes it off, unless it is cursed.
    if (held == index) {
        if (IsCursed(item)) return kSlotRefused;
        held = kEmptySlot;
        return 0;
    }
    // A cursed occupant blocks the swap. Otherwise the old item simply leaves the slot and the new
    // one may be identified.
    if (held != kEmptySlot && IsCursed(inventory[held])) return kSlotRefused;
    held = index;
    return IdentifyOnFirstEquip(item);
}

int32_t Player::AssignHandSwap(int32_t index, bool second) {
    if (!ValidIndex(*this, index)) return kSlotRefused;
    const int32_t subtype = itemKinds[inventory[index].kind].subtype;
    int32_t& mainSwap = equipSlots[kSlotMainHandSwap];
    int32_t& secondSwap = equipSlots[kSlotSecondHandSwap];
    // Puts index into the slot, or empties the slot if index is already there.
    auto toggle = [index](int32_t& slot) { slot = slot == index ? kEmptySlot : index; };

    // A shield toggles in the second swap slot, with no hand checks.
    if (subtype == kSubtypeShield) {
        toggle(secondSwap);
        return 0;
    }
    // For the second hand, a two-handed main swap refuses, and so does a non-one-handed item. An
    // empty main swap is filled first.
    if (second) {
        if (mainSwap != kEmptySlot && SubtypeInSlot(kSlotMainHandSwap) != kSubtypeOneHanded) return kSlotRefused;
        if (subtype != kSubtypeOneHanded) return kSlotRefused;
        if (mainSwap == kEmptySlot) {
            mainSwap = index;
        } else {
            toggle(secondSwap);
        }
        return 0;
    }
    // When the second swap slot is empty, any weapon toggles freely in the main swap slot.
    if (secondSwap == kEmptySlot) {
        toggle(mainSwap);
        return 0;
    }
    // With the second swap slot filled, the main swap slot accepts only one-handed weapons.
    if (subtype != kSubtypeOneHanded) return kSlotRefused;
    if (mainSwap != index) {
        mainSwap = index;
    } else if (SubtypeInSlot(kSlotSecondHandSwap) == kSubtypeShield) {
        mainSwap = kEmptySlot;
        secondSwap = kEmptySlot;
    } else {
        mainSwap = secondSwap;
        secondSwap = kEmptySlot;
    }
    return 0;
}

// In kLiftCurses mode, every cursed worn item is uncursed and the result is false. Any other mode
// returns true at the first cursed worn item.
bool Player::CursedWornItems(uint8_t mode) {
    for (int32_t slot : kWornSlots) {
        ItemData* item = player.EquippedItem(slot);
        if (item == nullptr || !IsCursed(*item)) continue;
        if (mode != kLiftCurses) return true;
        item->blessing = kUncursed;
    }
    return false;
}
