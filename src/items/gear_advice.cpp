// The availability star of an empty slot and the improvement marker of a worn
// item on the equipment screen.
#include "items/gear_advice.h"

#include "items/equip_rules.h"
#include "items/worn_gear.h"
#include "items/worn_properties.h"
#include "world/player.h"

namespace {

bool IsHeldIn(int32_t index, int32_t slot) { return player.equipSlots[slot] == index; }

bool IsOneHandedWeapon(const ItemKind& kind) { return kind.type == kItemWeapon && kind.subtype == kSubtypeOneHanded; }

// An unidentified cursed item is not excluded by this test.
bool IsKnownCursed(const ItemData& item) { return item.identified != 0 && IsCursed(item); }

// A ring for one hand while a ring may already be on the other: never that ring
// itself, nor one of the same property.
bool RingFits(int32_t index, const ItemKind& kind, int32_t otherSlot, int32_t otherWorn) {
    // Any ring fits while the other hand is empty.
    if (kind.type != kItemAccessory || kind.subtype != kSubtypeRing) return false;
    if (player.equipSlots[otherSlot] == kEmptySlot) return true;
    // Otherwise the ring must not be the one on the other hand, and its power must differ from the
    // property of the other worn ring.
    return !IsHeldIn(index, otherSlot) && kind.power != GetWornAccessoryProperty(otherWorn);
}

bool CouldGoInto(int32_t slot, int32_t index, bool cursedScreen) {
    const ItemData& item = player.inventory[static_cast<std::size_t>(index)];
    const ItemKind* kindOrNull = KindOf(&item);
    if (kindOrNull == nullptr) return false;
    const ItemKind& kind = *kindOrNull;
    const bool shieldWorn = player.equipSlots[kSlotShield] != kEmptySlot;
    switch (slot) {
        // While a shield is worn, only one-handed weapons count for the main slot.
        case kSlotMainWeapon: return kind.type == kItemWeapon && (!shieldWorn || kind.subtype == kSubtypeOneHanded);
        case kSlotSecondWeapon: return IsOneHandedWeapon(kind) && !IsHeldIn(index, kSlotMainWeapon);
        // Arrows never count for the thrown slot.
        case kSlotThrownWeapon: return kind.type == kItemAmmunition && item.kind != arrowKindIndex;
        case kSlotAmulet:
            // The full screen skips accessories known to be cursed; the cursed screen counts them.
            return kind.type == kItemAccessory && kind.subtype == kSubtypeAmulet && (cursedScreen || !IsKnownCursed(item));
        case kSlotRightRing:
            return RingFits(index, kind, kSlotLeftRing, kWornLeftRing) && (cursedScreen || !IsKnownCursed(item));
        case kSlotLeftRing:
            return RingFits(index, kind, kSlotRightRing, kWornRightRing) && (cursedScreen || !IsKnownCursed(item));
        default: break;
    }
    // Armour and cloth slots are matched by mapping the item's subtype back to a slot, so the item
    // type must agree as well.
    if (ArmourSlotOfSubtype(kind.subtype) == slot) return kind.type == kItemArmour;
    if (ClothSlotOfSubtype(kind.subtype) == slot) return kind.type == kItemCloth;
    return false;
}

// Whether the hands leave room for the slot at all.
bool HandsAllow(int32_t slot) {
    // Checks the hand rules only, not the pack contents.
    const int32_t mainSubtype = SubtypeInSlot(kSlotMainWeapon);
    const bool mainHeld = player.equipSlots[kSlotMainWeapon] != kEmptySlot;
    if (slot == kSlotSecondWeapon) {
        // The second weapon slot is available only beside a one-handed main weapon and when no
        // shield is worn.
        return mainHeld && mainSubtype == kSubtypeOneHanded && player.equipSlots[kSlotShield] == kEmptySlot;
    }
    if (slot == kSlotShield) {
        // The shield slot is available with an empty main hand, or beside a one-handed main weapon
        // with no second weapon held.
        return !mainHeld || (mainSubtype == kSubtypeOneHanded && player.equipSlots[kSlotSecondWeapon] == kEmptySlot);
    }
    // Swap slots never get a star; all other slots pass.
    return slot != kSlotMainHandSwap && slot != kSlotSecondHandSwap;
}

// A weapon's worth: the sum of its least and greatest damage, scaled by its blessing.
float WeaponValue(const ItemData& item, const ItemKind& kind, bool blessingKnown) {
    float factor = 1.0f;
    // For power 3 and secondValue 5, the value is 8 normally, 10.72 when known blessed, and 4 when
    // known cursed.
    if (blessingKnown && item.blessing == kBlessed) factor = 1.34f;
    if (blessingKnown && item.blessing == kCursed) factor = 0.5f;
    return static_cast<float>(kind.power + kind.secondValue) * factor;
}

// Armour's and clothes' worth: protection or warmth, one more when blessed, one
// less when cursed, and for clothes half a point less when wet.
float WearableValue(const ItemData& item, const ItemKind& kind, bool blessingKnown) {
    // An unknown blessing adds nothing. A cloth item with power 4 and any prefix of 0 or more is
    // worth 3.5 before blessing.
    float value = static_cast<float>(kind.power + (blessingKnown ? item.blessing : 0));
    if (kind.type == kItemCloth && item.prefix >= 0) value -= 0.5f;
    return value;
}

// Whether the inventory item is of the worn item's sort for the slot's marker.
bool IsRival(int32_t slot, int32_t index, const ItemKind& worn, const ItemKind& kind) {
    switch (slot) {
        case kSlotMainWeapon:
            // A worn two-handed weapon is compared only with weapons of its own subtype.
            if (worn.subtype != kSubtypeOneHanded) return kind.type == kItemWeapon && kind.subtype == worn.subtype;
            return IsOneHandedWeapon(kind) && !IsHeldIn(index, kSlotSecondWeapon) &&
                   !IsHeldIn(index, kSlotMainHandSwap) && !IsHeldIn(index, kSlotSecondHandSwap);
        case kSlotSecondWeapon:
            return IsOneHandedWeapon(kind) && !IsHeldIn(index, kSlotMainWeapon) &&
                   !IsHeldIn(index, kSlotMainHandSwap) && !IsHeldIn(index, kSlotSecondHandSwap);
        case kSlotThrownWeapon:
            return kind.type == kItemAmmunition && player.inventory[static_cast<std::size_t>(index)].kind != arrowKindIndex;
        // Any other slot compares items of the same type and subtype as the worn one.
        default: return kind.type == worn.type && kind.subtype == worn.subtype;
    }
}

}  // namespace

bool PackCanFillSlot(int32_t slot, bool cursedScreen) {
    // Even with a fitting item in the pack, a slot the hands forbid gets no star.
    if (!HandsAllow(slot)) return false;
    for (int32_t index = 0; index < static_cast<int32_t>(player.inventory.size()); ++index) {
        if (CouldGoInto(slot, index, cursedScreen)) return true;
    }
    return false;
}

bool PackHasBetterItem(int32_t slot) {
    const ItemData* wornItem = player.EquippedItem(slot);
    const ItemKind* wornKind = KindOf(wornItem);
    if (wornKind == nullptr) return false;
    const bool weapon = slot == kSlotMainWeapon || slot == kSlotSecondWeapon;
    const bool wearable = ArmourSlotOfSubtype(wornKind->subtype) == slot || ClothSlotOfSubtype(wornKind->subtype) == slot;
    // Accessories, swap slots and any other slots never get the marker.
    if (!weapon && !wearable && slot != kSlotThrownWeapon) return false;

    auto value = [&](const ItemData& item, const ItemKind& kind, bool blessingKnown) {
        if (slot == kSlotThrownWeapon) return static_cast<float>(kind.power + kind.secondValue);
        return weapon ? WeaponValue(item, kind, blessingKnown) : WearableValue(item, kind, blessingKnown);
    };
    // The worn item is valued as if its blessing were known, while pack items count their blessing
    // only once identified.
    const float wornValue = value(*wornItem, *wornKind, true);
    for (int32_t index = 0; index < static_cast<int32_t>(player.inventory.size()); ++index) {
        // Comparing by inventory index keeps the worn item from ranking above itself.
        if (index == player.equipSlots[slot]) continue;  // never better than itself
        const ItemData& item = player.inventory[static_cast<std::size_t>(index)];
        const ItemKind* kind = KindOf(&item);
        if (kind == nullptr || !IsRival(slot, index, *wornKind, *kind)) continue;
        // Only a strictly higher value marks the slot; a tie does not.
        if (value(item, *kind, item.identified != 0) > wornValue) return true;
    }
    return false;
}
