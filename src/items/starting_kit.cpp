// The starting kit: the weapons of the weaponry chosen at creation, food,
// missiles for throwing, and for the shortcut start leather armour and linen
// clothes, all worn but the food.
#include "items/inventory.h"
#include "items/starting_kit.h"
#include "world/item_kind.h"
#include "world/named_item_kinds.h"
#include "world/player.h"

namespace {

constexpr int32_t kFullDurability = -1;

class Kit {
public:
    explicit Kit(Player& p) : p_(p) {}

    // Appends a new, identified, normal item; its kind, or -1 when no kind has the name.
    int32_t Add(const char* name, int32_t quantity = 1, int32_t durability = kFullDurability) {
        // Of two kinds of one name, the kit takes the later one.
        const int32_t kind = ItemKindNamed(name, NameTie::kLastKind);
        if (kind < 0) return -1;
        p_.inventory.push_back(
            FreshItem(kind, quantity, durability == kFullDurability ? itemKinds[kind].maxDurability : durability));
        return kind;
    }
    // Where the first item of the kind stands now; -1 for none.
    int32_t PositionOf(int32_t kind) const {
        if (kind < 0) return -1;
        for (std::size_t i = 0; i < p_.inventory.size(); ++i) {
            if (p_.inventory[i].kind == kind) return static_cast<int32_t>(i);
        }
        return -1;
    }
    // Puts the item of the kind on; a kind not given puts nothing on (nor takes
    // off what stands at a position it was supposed to have).
    void Wear(int32_t kind) {
        const int32_t position = PositionOf(kind);
        if (position >= 0) p_.ToggleEquipSlot(position);
    }
    // Readies the item of the kind for the weapon swap.
    void Ready(int32_t kind) {
        const int32_t position = PositionOf(kind);
        if (position >= 0) p_.equipSlots[kSlotMainHandSwap] = position;
    }
    // Adds the item, sorts, and puts it on; its kind.
    int32_t AddAndWear(const char* name) {
        const int32_t kind = Add(name);
        p_.SortInventory();
        Wear(kind);
        return kind;
    }
    // One weapon in the hand, the other readied for the swap.
    void WearAndReady(const char* worn, const char* readied) {
        AddAndWear(worn);
        const int32_t kind = Add(readied);
        p_.SortInventory();
        Ready(kind);
    }

private:
    Player& p_;
};

}  // namespace

void Player::GiveStartingKit(int32_t weaponry) {
    const bool shortcut = StartsByShortcut();
    const StartingKit& names = shortcut ? kShortcutKit : kOrdinaryKit;
    const WeaponryPieces pieces = PiecesOf(weaponry, names);
    Kit kit(*this);

    switch (weaponry) {
        case kTwoHandedWeapon: kit.AddAndWear(pieces.first); break;
        case kWeaponAndShield: {
            const int32_t weapon = kit.Add(pieces.first);
            SortInventory();
            const int32_t shield = kit.Add(pieces.second);
            SortInventory();
            // The shield sorts first and may go on while the hand is still empty.
            kit.Wear(shield);
            kit.Wear(weapon);
            break;
        }
        case kDualWield: {
            const int32_t weapon = kit.Add(pieces.first);
            kit.Add(pieces.second);
            SortInventory();
            const int32_t first = kit.PositionOf(weapon);
            if (first >= 0) {
                ToggleEquipSlot(first);
                ToggleSecondSlot(first + 1);
            }
            break;
        }
        case kWeaponAndBow:
            kit.WearAndReady(pieces.first, pieces.second);
            ammoAutoPickup = 1;
            break;
        case kBowAndArrows: kit.AddAndWear(pieces.first); break;
        case kBowAndWeapon: kit.WearAndReady(pieces.first, pieces.second); break;
        default: break;
    }
    if (pieces.arrows > 0) AddArrows(pieces.arrows);

    kit.Add(kFiremeadName, names.firemeads);
    if (kit.Add(names.missiles, MissileCount(training)) >= 0) {
        ToggleEquipSlot(static_cast<int32_t>(inventory.size()) - 1);
    }
    SortInventory();
    if (!shortcut) return;

    for (const KitSuit& suit : kShortcutSuits) {
        for (const KitGarment& garment : suit.garments) kit.Add(garment.name, 1, suit.durability);
    }
    SortInventory();
    for (std::size_t i = 0; i < inventory.size(); ++i) {
        const ItemKind& kind = itemKinds[inventory[i].kind];
        // The shield is on already: a second toggle would take it off.
        if ((kind.type == kItemArmour || kind.type == kItemCloth) && kind.subtype != kSubtypeShield) {
            ToggleEquipSlot(static_cast<int32_t>(i));
        }
    }
}
