// The character's record finds an inventory entry, or the item in an equipment
// slot, and gives nothing for an index or a slot that names no item.
#include <gtest/gtest.h>

#include "support/hand_made_world.h"
#include "world/player.h"

namespace {

TEST(InventoryLookUps, AnIndexOutsideTheInventoryFindsNothing) {
    Carry(3);
    Carry(4);
    const Player& record = player;
    EXPECT_EQ(player.InventoryItem(0), &player.inventory[0]);
    EXPECT_EQ(record.InventoryItem(1), &player.inventory[1]);
    for (int32_t index : {-1, 2, 3, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(player.InventoryItem(index), nullptr) << index;
        EXPECT_EQ(record.InventoryItem(index), nullptr) << index;
    }
    player.inventory.clear();
    EXPECT_EQ(player.InventoryItem(0), nullptr);
}

TEST(InventoryLookUps, ASlotFindsItsItemAndNothingElse) {
    Carry(3);
    const int32_t worn = Wear(kSlotHelmet, 4);
    EXPECT_EQ(player.EquippedItem(kSlotHelmet), &player.inventory[static_cast<size_t>(worn)]);
    EXPECT_EQ(player.EquippedItem(kSlotChest), nullptr);  // empty
    player.equipSlots[kSlotBoots] = 2;                   // one past the last entry
    EXPECT_EQ(player.EquippedItem(kSlotBoots), nullptr);
    for (int32_t slot : {-1, static_cast<int32_t>(kEquipSlotCount)}) EXPECT_EQ(player.EquippedItem(slot), nullptr) << slot;
}

}  // namespace
