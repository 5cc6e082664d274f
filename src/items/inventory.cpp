// The inventory's rules: what is worn, what stacks, taking entries in and out,
// and what the inventory screen's keys do with an entry.
#include "items/inventory.h"

#include <algorithm>

#include "items/item_names.h"
#include "toolkit/message_log.h"
#include "toolkit/text_format.h"
#include "world/item_kind.h"
#include "world/player.h"

namespace {

// Looks up the item's type in the kind table, or gives -1 when the kind is not a valid index. With
// -1, StacksByKind is false, UseOf returns kNone and ExamineItem prints its ordinary-item line, so
// a damaged kind never indexes the table.
int32_t TypeOf(const ItemData& item) {
    return IsItemKindIndex(item.kind) ? itemKinds[item.kind].type : -1;
}

}  // namespace

// True when any equipment slot holds this inventory index. Slots store positions in
// player.inventory, so the answer is only right while slots and entries are kept in step by
// RemoveInventoryEntry and the sorting code.
bool IsEquipped(int32_t index) {
    return std::find(std::begin(player.equipSlots), std::end(player.equipSlots), index) != std::end(player.equipSlots);
}

// These five types merge items of one kind into a single entry with a quantity, in
// TakeIntoInventory; every other type keeps one entry per item.
bool StacksByKind(int32_t itemType) {
    return itemType == kItemPotion || itemType == kItemAmmunition || itemType == kItemFood ||
           itemType == kItemValuable || itemType == kItemMaterial;
}

// A stacking item adds its quantity to the first carried entry of the same kind, and its own other
// fields are not kept. For example, carrying 3 of a food kind and taking 2 more leaves one entry
// of 5. Anything else, or a stacking kind not yet carried, is appended at the end unsorted.
void TakeIntoInventory(const ItemData& item) {
    if (StacksByKind(TypeOf(item))) {
        for (ItemData& carried : player.inventory) {
            if (carried.kind == item.kind) {
                carried.quantity += item.quantity;
                return;
            }
        }
    }
    player.inventory.push_back(item);
}

// Builds an item already identified, uncursed, not empty and without a prefix, so only kind,
// quantity and durability come from the caller.
ItemData FreshItem(int32_t kind, int32_t quantity, int32_t durability) {
    ItemData item;
    item.kind = kind;
    item.durability = durability;
    item.blessing = kUncursed;
    item.quantity = quantity;
    item.identified = kIdentified;
    item.empty = kNotEmpty;
    item.prefix = kNoPrefix;
    return item;
}

// An index with no entry, as InventoryItem reports it, changes nothing.
void RemoveInventoryEntry(int32_t index) {
    Player& p = player;
    if (p.InventoryItem(index) == nullptr) return;
    // Every slot that named the entry goes empty, not only the one the caller knows of:
    // left alone, it would name the next item.
    for (int32_t& slot : p.equipSlots) {
        if (slot == index) slot = -1;
    }
    // Slots past the erased entry drop by one, so they keep naming the same items after the erase
    // shifts them down. For example, with slots holding 2 and 5 and entry 2 removed, the first
    // becomes -1 and the second 4.
    p.FixSlotsAfterErase(index);
    p.inventory.erase(p.inventory.begin() + index);
}

// Chooses what the inventory screen's use key does with the entry. Arrows are the one ammunition
// kind with no action here, while other ammunition is sent to the equipment screen.
InventoryUse UseOf(const ItemData& item) {
    switch (TypeOf(item)) {
        case kItemPotion:
        case kItemFood:
        case kItemWand: return InventoryUse::kUse;
        case kItemArmour:
        case kItemWeapon:
        case kItemCloth: return InventoryUse::kEquip;
        case kItemAmmunition: return item.kind == arrowKindIndex ? InventoryUse::kNone : InventoryUse::kEquip;
        default: return InventoryUse::kNone;
    }
}

// A single drop, or a stack of one even when all is asked, reads as singular. Otherwise
// PluralItemName's result loses its last character before it is formatted into the report.
std::string DropReport(const ItemData& item, bool all) {
    const std::string name = ShownKindName(item);
    if (!all || item.quantity <= 1) return FormatText("You drop the %s. ", name.c_str());
    std::string plural = PluralItemName(name);
    plural.pop_back();
    return FormatText("You drop all the %s. ", plural.c_str());
}

// The index is used directly, so it must name a carried entry.
void ExamineItem(int32_t index) {
    const ItemData& item = player.inventory[static_cast<std::size_t>(index)];
    PrintWords("You do some basic tests with the item to determine its properties. ");
    // The conclusion is the same sentence DescribeItem gives, after "It ".
    auto conclude = [index] {
        PrintWords("You come to the conclusion: ");
        player.DescribeItem(index);
    };
    switch (TypeOf(item)) {
        case kItemPotion:
        case kItemWand:
        case kItemAccessory:
            // Potions, wands and accessories are explained only once their kind is marked
            // identified; TypeOf matched a known type here, so item.kind is a valid index.
            if (player.identifiedKinds[item.kind] == 1) {
                conclude();
            } else {
                PrintWords("You can't understand the item's functions as you haven't identified it yet. Consulting a "
                           "sage is a common way to identify items. ");
            }
            break;
        case kItemArmour:
        case kItemWeapon:
            // Armour and weapons need this item identified, and they are explained only when they
            // carry a prefix; an identified piece without one is called ordinary.
            if (item.identified == 0) {
                PrintWords("You haven't used this piece of equipment yet, so you can't come to a conclusion. ");
            } else if (item.prefix != kNoPrefix) {
                conclude();
            } else {
                PrintWords("It appears to be a perfectly ordinary piece of equipment. ");
            }
            break;
        case kItemFood:
            PrintWords("This is a non-magical food item whose exact purpose is to increase your warmth. ");
            break;
        case kItemMaterial:
            PrintWords("This is a non-magical material item which can be crafted into a piece of equipment by a "
                       "smith. ");
            break;
        case kItemValuable: PrintWords("This is a non-magical valuable item which can be sold or sacrificed. "); break;
        case kItemAmmunition: PrintWords("This is non-magical ammunition for ranged combat. "); break;
        case kItemCloth:
            PrintWords("It appears to be a perfectly ordinary piece of clothing, useful against the cold temperature. ");
            // For clothes, a prefix of 0 or more is read as wetness and adds a second line.
            if (item.prefix >= 0) PrintWords("It's wet so it offers less protection against the cold. ");
            break;
        default: PrintWords("It appears to be a perfectly ordinary item. "); break;
    }
}
