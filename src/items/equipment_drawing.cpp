// The equipment screen's picture: every slot with what it holds, a star on an
// empty slot the pack could fill, a star after a worn item the pack could
// better; and the picker of a cursed worn item drawn on the same pattern.
#include <string>

#include "items/appearances.h"
#include "items/equip_rules.h"
#include "items/equipment_rows.h"
#include "items/gear_advice.h"
#include "items/item_names.h"
#include "toolkit/drawing.h"
#include "toolkit/terminal.h"
#include "toolkit/text_format.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/player.h"

namespace {

// Screen columns for the slot label, the item text, text that follows a 1H/2H tag, and the
// availability star.
constexpr int32_t kLabelColumn = 6;
constexpr int32_t kItemColumn = 30;
constexpr int32_t kNamedAfterTagColumn = 33;
constexpr int32_t kAvailabilityColumn = 35;

// Relies on the cloth slot values being contiguous from kSlotClothShirt to kSlotClothGloves.
bool IsClothSlot(int32_t slot) { return slot >= kSlotClothShirt && slot <= kSlotClothGloves; }

bool IsAccessorySlot(int32_t slot) { return slot == kSlotAmulet || slot == kSlotRightRing || slot == kSlotLeftRing; }

const char* HandTag(const ItemKind& kind) { return kind.subtype == kSubtypeOneHanded ? "1H" : "2H"; }

void DrawEmptySlot(int32_t slot, int32_t row, bool cursedScreen) {
    DrawText(IsClothSlot(slot) ? "None   (rags)" : "None", kItemColumn, row, kLightCyan);
    // The star appears only when the hands allow the slot and some inventory item could go into
    // it.
    if (PackCanFillSlot(slot, cursedScreen)) DrawChar('*', kAvailabilityColumn, row, kLightBlue);
}

void DrawFilledSlot(int32_t slot, int32_t row, bool cursedScreen) {
    const ItemData& item = *player.EquippedItem(slot);
    const ItemKind& kind = *KindOf(&item);
    const bool swapSlot = slot == kSlotMainHandSwap || slot == kSlotSecondHandSwap;
    // Unidentified items show dark grey in the swap slots and light blue elsewhere.
    const ColourCode colour = ItemBlessingColour(item, swapSlot ? kDarkGrey : kLightBlue);
    // Accessories show only their name: no durability, number or marker.
    if (IsAccessorySlot(slot)) {
        const std::string name =
            player.identifiedKinds[item.kind] != 0 ? std::string(kind.name) : AccessoryAppearanceName(item.kind);
        DrawText(name, kItemColumn, row, colour);
        return;
    }
    // Only the full screen tells whether the pack holds something better.
    const bool marked = !cursedScreen && !swapSlot;
    // The star marks a worn item that the pack could improve on. It appears only on the full
    // screen and never in swap slots.
    const char marker = marked && PackHasBetterItem(slot) ? '*' : ' ';
    const bool thrown = slot == kSlotThrownWeapon;
    const std::string name = thrown ? std::string(kind.name) : ItemKindDisplayName(item.kind, item.prefix, item.identified);
    const int32_t number = thrown ? item.quantity : item.durability;
    // For example, "Short sword 12 *" on the full screen, but only "Short sword 12" on the cursed
    // screen or in a swap slot.
    const std::string text = marked ? FormatText("%s %d %c", name.c_str(), number, marker)
                                    : FormatText("%s %d", name.c_str(), number);

    // A shield readied in the second swap slot is drawn as a plain row, without a hand tag.
    const bool weaponRow = slot == kSlotMainWeapon || slot == kSlotSecondWeapon || slot == kSlotMainHandSwap ||
                           (slot == kSlotSecondHandSwap && kind.subtype != kSubtypeShield);
    if (!weaponRow) {
        DrawText(text, kItemColumn, row, colour);
        return;
    }
    // The second weapons of the full screen are one-handed by the hand rules.
    const bool oneHandedRow = !cursedScreen && (slot == kSlotSecondWeapon || slot == kSlotSecondHandSwap);
    DrawText(oneHandedRow ? "1H" : HandTag(kind), kItemColumn, row, colour);
    DrawText(text, kNamedAfterTagColumn, row, colour);
}

}  // namespace

// Must count letters the same way DrawEquipmentScreen does. Rows skipped on the cursed screen take
// no letter there, so one letter can mean different slots on the two screens.
int32_t SlotOfKey(int key, bool cursedScreen) {
    int32_t letter = 'a';
    for (const EquipmentRow& entry : kEquipmentRows) {
        if (cursedScreen && !entry.onCursedScreen) continue;
        if (key == letter) return entry.slot;
        ++letter;
    }
    return kEmptySlot;
}

// An unidentified item takes the caller's colour. Identified items are light red when cursed,
// yellow when blessed, and light blue otherwise.
ColourCode ItemBlessingColour(const ItemData& item, ColourCode unknown) {
    if (item.identified == 0) return unknown;
    if (item.blessing == kCursed) return kLightRed;
    return item.blessing == kBlessed ? kYellow : kLightBlue;
}

void Player::DrawEquipmentScreen(bool cursedItemLayout) {
    DrawText("Equipment", 35, 0, kCyan);
    DrawText("z = Close equipment", 31, 24, kCyan);
    char letter = 'a';
    for (const EquipmentRow& entry : kEquipmentRows) {
        if (cursedItemLayout && !entry.onCursedScreen) continue;
        // The cursed-item screen stands one row lower.
        const int32_t row = entry.row + (cursedItemLayout ? 1 : 0);
        DrawText(FormatText("[%c] %s", letter, entry.name), kLabelColumn, row, kCyan);
        ++letter;
        if (player.EquippedItem(entry.slot) == nullptr) {
            DrawEmptySlot(entry.slot, row, cursedItemLayout);
        } else {
            DrawFilledSlot(entry.slot, row, cursedItemLayout);
        }
    }
}

// Returns the inventory index of the cursed item in the chosen slot, or -1 when the player leaves.
int32_t Player::PickCursedEquippedItem() {
    ClearScreen();
    DrawEquipmentScreen(true);
    for (;;) {
        const int key = ReadKey();
        if (key == kKeyEscape || key == '`' || key == 'z' || key == 'Z') {
            ClearScreen();
            if (Floor* floor = CurrentFloor(); floor != nullptr) floor->RedrawSeenTiles();
            return -1;
        }
        const int32_t slot = SlotOfKey(key, true);
        // Unlettered keys are ignored, as are slots that are empty or hold an uncursed item, and
        // the loop keeps waiting.
        if (slot == kEmptySlot) continue;
        const ItemData* item = player.EquippedItem(slot);
        if (item != nullptr && IsCursed(*item)) return equipSlots[slot];
    }
}
