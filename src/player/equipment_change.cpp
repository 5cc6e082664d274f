// The equipment command: the equipment screen, then what newly worn prefixes do.
#include <algorithm>

#include "floors/map_view.h"
#include "items/item_prefixes.h"
#include "player/commands.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/game_hooks.h"
#include "world/player.h"

namespace {

// These are the eight slots whose prefixes are tracked. RememberWornPrefixes stores them by
// position in this array.
constexpr WornPrefixes kPrefixSlots = {kSlotMainWeapon, kSlotSecondWeapon, kSlotShield,   kSlotChest,
                                       kSlotBoots,      kSlotHelmet,       kSlotLeggings, kSlotGauntlets};

// An empty slot gives -1 rather than a prefix.
int32_t SlotPrefix(const Player& p, int32_t slot) {
    const ItemData* item = p.EquippedItem(slot);
    return item != nullptr ? item->prefix : -1;
}

// True when the inventory index is the one held by any of the eight tracked slots.
bool IsInPrefixSlot(const Player& p, int32_t index) {
    return std::any_of(kPrefixSlots.begin(), kPrefixSlots.end(), [&](int32_t slot) { return p.equipSlots[slot] == index; });
}

}  // namespace

// Taken before the equipment screen opens, so that ApplyNewlyWornPrefixes can tell which prefixes
// were already worn.
WornPrefixes RememberWornPrefixes() {
    WornPrefixes prefixes{};
    for (std::size_t k = 0; k < kPrefixSlots.size(); ++k) prefixes[k] = SlotPrefix(player, kPrefixSlots[k]);
    return prefixes;
}

// Newness is judged by prefix value, not by item. Swapping a worn item for another with the same
// prefix counts as nothing new. Two newly worn items that share a prefix not worn before both
// count.
void ApplyNewlyWornPrefixes(const WornPrefixes& before) {
    Player& p = player;
    int32_t newlyPrefixed = 0;
    for (int32_t index = 0; index < static_cast<int32_t>(p.inventory.size()); ++index) {
        const int32_t prefix = p.inventory[static_cast<std::size_t>(index)].prefix;
        if (prefix == kNoPrefix || !IsInPrefixSlot(p, index)) continue;
        if (std::find(before.begin(), before.end(), prefix) != before.end()) continue;
        ++newlyPrefixed;
        if (prefix == kPrefixBloodBane) {
            PrintWords("As your hand grips the weapon and it senses the blood coursing through your veins, a large "
                       "bleeding wound appears on your arm to feed its thirst. ");
            const int32_t wound = rng.Random(8);
            p.bleeding += 10 + wound;
        }
        // Called for every newly prefixed worn item; ExplodeTrappedArmour itself checks for the
        // putrid prefix.
        p.ExplodeTrappedArmour(index);
    }
    if (newlyPrefixed == 1) {
        PrintWords("You have equipped an item that has a prefix. You can examine it in the inventory screen to check "
                   "its effect. ");
    } else if (newlyPrefixed > 1) {
        PrintWords("You have equipped items that have a prefix. You can examine them in the inventory screen to check "
                   "their effects. ");
    }
}

int32_t ChangeEquipment() {
    const WornPrefixes before = RememberWornPrefixes();
    // A result of 0 from the screen only redraws the map. Stats are not recomputed, no prefix
    // effects run, and the command returns 0.
    if (player.EquipmentScreen(true, 0) == 0) {
        ClearScreen();
        RestoreMapView();
        RedrawScreen();
        return 0;
    }
    // Stats are recomputed before the quiet redraw, and the prefix effects and their messages
    // follow it.
    player.RecomputePlayerStats();
    ClearScreen();
    RestoreMapView();
    RedrawScreenQuiet();
    ApplyNewlyWornPrefixes(before);
    return 1;
}
