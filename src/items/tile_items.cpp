// The items lying on a tile: adding one, and how the top one shows on the map.
#include "items/appearances.h"
#include "items/inventory.h"
#include "items/item_prefixes.h"
#include "items/worn_properties.h"
#include "toolkit/random_mother.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/item_kind.h"
#include "world/player.h"

namespace {

// What the map shows of an item whose kind is not in the table.
constexpr char kUnknownItemGlyph = '?';

// Weapons, armour and cloth wear, can be cursed and take a rolled durability.
bool IsWearable(int32_t type) { return type == kItemWeapon || type == kItemArmour || type == kItemCloth; }

// Only consulted when the game itself makes the item: these kinds start identified, and every
// other kind starts unidentified, whatever identified value the caller passed.
bool IdentifiedWhenFound(int32_t type) {
    return type == kItemPotion || type == kItemWand || type == kItemAmmunition || type == kItemFood ||
           type == kItemValuable || type == kItemMaterial;
}

// Wearables that are special, and the arrow kind, are always uncursed; other wearables take
// Random(100): 0 to 11 cursed (12 in 100), 12 to 19 blessed (8 in 100), 20 to 99 uncursed.
// Accessories take the blessing their property sets, and every other type is uncursed.
int32_t RollBlessing(int32_t kind, const ItemKind& kindData) {
    if (IsWearable(kindData.type)) {
        if (kindData.special || kind == arrowKindIndex) return kUncursed;
        const int32_t roll = rng.Random(100);
        if (roll < 12) return kCursed;
        if (roll < 20) return kBlessed;
        return kUncursed;
    }
    if (kindData.type == kItemAccessory) return GetAccessoryBlessing(kind);
    return kUncursed;
}

// A roll of Random(n) that only takes something away: nothing is drawn and 0 lost when n < 1.
int32_t RollLoss(int32_t n) { return n >= 1 ? rng.Random(n) : 0; }

// Wands lose Random(max/2 + 1), so a maximum of 10 gives 5 to 10. Wearables lose Random(max/2), so
// 30 gives 16 to 30, and they never drop below 1. Other types keep the maximum.
int32_t RollDurability(const ItemKind& kindData) {
    const int32_t maximum = kindData.maxDurability;
    int32_t durability = maximum;
    if (kindData.type == kItemWand) durability -= RollLoss(maximum / 2 + 1);
    if (IsWearable(kindData.type)) {
        durability -= RollLoss(maximum / 2);
        if (durability < 1) durability = 1;
    }
    return durability;
}

// Non-special armour and weapons get a prefix from RollItemPrefix. Cloth gets a prefix one time in
// five, a value from 250 to 749. Everything else gets kNoPrefix.
int32_t RollPrefix(const ItemKind& kindData) {
    if ((kindData.type == kItemArmour || kindData.type == kItemWeapon) && !kindData.special)
        return RollItemPrefix(kindData.type, kindData.name, false);
    if (kindData.type == kItemCloth) {
        if (rng.Random(5) != 0) return kNoPrefix;
        const int32_t wetness = rng.Random(500);
        return wetness + 250;
    }
    return kNoPrefix;
}

}  // namespace

// A bad kind or a full tile drops the item without any sign. For blessing, durability and prefix,
// a sentinel argument means roll that value here instead of using the argument.
void Tile::PutItemOnTile(int32_t kind, int32_t durability, int32_t blessing, uint8_t identified, uint8_t fresh,
                         int32_t prefix, uint8_t empty) {
    if (!IsItemKindIndex(kind)) return;
    if (static_cast<int32_t>(items.size()) >= kMaxTileItems) return;
    const ItemKind& kindData = itemKinds[kind];

    // A stacking kind merges into the first item of the same kind by adding one to its quantity.
    // The new item's other arguments are then dropped.
    if (StacksByKind(kindData.type)) {
        for (ItemData& item : items) {
            if (item.kind == kind) {
                ++item.quantity;
                return;
            }
        }
    }

    ItemData item;
    item.kind = kind;
    item.empty = empty;
    item.blessing = blessing != kRollBlessing ? blessing : RollBlessing(kind, kindData);
    item.identified = identified;
    if (fresh == kMadeByGame) item.identified = IdentifiedWhenFound(kindData.type) ? kIdentified : kNotIdentified;
    item.durability = durability != kRollDurability ? durability : RollDurability(kindData);
    item.quantity = 1;
    // Game-made ammunition comes as a bundle of 5 to 29.
    if (kindData.type == kItemAmmunition && fresh == kMadeByGame) {
        const int32_t extra = rng.Random(25);
        item.quantity = extra + 5;
    }
    item.prefix = prefix != kRollPrefix ? prefix : RollPrefix(kindData);
    items.push_back(item);
}

char Tile::FirstItemGlyph() const {
    // items must not be empty here, because front() has no element to return. RefreshTopItem
    // checks this before calling.
    const int32_t kind = items.front().kind;
    return IsItemKindIndex(kind) ? static_cast<char>(itemKinds[kind].glyph) : kUnknownItemGlyph;
}

// Unidentified-looking things show the colour of their appearance.
ColourCode Tile::FirstItemColour() const {
    const int32_t kind = items.front().kind;
    if (!IsItemKindIndex(kind)) return kDarkGrey;
    // Potions, wands and accessories are coloured by the per-kind appearance, so the colour does
    // not give away the kind.
    switch (itemKinds[kind].type) {
        case kItemPotion: return PotionAppearanceColor(kind);
        case kItemWand: return WandAppearanceColor(kind);
        case kItemAccessory: return AccessoryAppearanceColor(kind);
        default: return itemKinds[kind].colour;
    }
}

// Priority goes items first, then gold, then the tile's own glyph in the remembered colour.
void Tile::RefreshTopItem() {
    if (!items.empty()) {
        topGlyph = FirstItemGlyph();
        topColour = FirstItemColour();
    } else if (gold > 0) {
        topGlyph = kGoldGlyph;
        topColour = kGoldColour;
    } else {
        topGlyph = glyph;
        topColour = kRememberedColour;
    }
}

// Tiles out of view keep what they had: what the player remembers.
void RefreshTopItems() {
    // Without a valid current floor number nothing is refreshed.
    if (!IsFloorNumber(player.currentFloor)) return;
    for (Tile& tile : CurrentFloor()->tiles)
        if (tile.visibleNow) tile.RefreshTopItem();
}
