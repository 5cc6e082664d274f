/*
 * Holds the deep smith's rules, computed from the item kind table and the gold paid. They decide
 * whether a material can be worked, and the depth level, prefix and durability of the thing made
 * from the material's power. They also scan itemKinds for the kind to make and for the materials
 * to trade into. A caller gets a depth from CraftedDepthLevel and passes it to FindCraftedKind.
 * Nothing here changes state.
 */
#include "folk/crafting_rules.h"

#include <algorithm>

#include "world/item_data.h"

bool IsCraftableMaterial(const ItemKind& kind) {
    return kind.power >= 1 && kind.secondValue >= kCraftArmour && kind.secondValue <= kHighestCraftClass;
}

int32_t CraftedDepthLevel(const CraftWish& wish, int32_t power, int32_t paid) {
    // The 64-bit product keeps 100 x power from overflowing. For example, a weapon of power 2
    // needs 200 gold or more for depth 15; otherwise it comes from depth 10.
    const bool deeper = wish.type == kItemArmour || static_cast<int64_t>(paid) >= 100LL * power;
    return deeper ? DeeperCraftedDepth(power) : ShallowerCraftedDepth(power);
}

int32_t CraftedPrefix(int32_t power, int32_t paid) {
    // Below 75 gold per point of power the item is poor, and at 200 or more it is high. For
    // example, at power 3, under 225 gold is poor and 600 or more is high.
    if (static_cast<int64_t>(paid) < 75LL * power) return kPrefixPoorQuality;
    if (static_cast<int64_t>(paid) >= 200LL * power) return kPrefixHighQuality;
    return kNoPrefix;
}

int32_t CraftedDurability(int32_t roll, int32_t power, int32_t paid) {
    // Paying 200 x power adds 30. For example, roll 3, power 2 and 400 paid give 1 + 3 + 30 = 34,
    // which is cut to 30.
    const int64_t durability = 1 + roll + (30LL * paid) / (200LL * power);
    return static_cast<int32_t>(std::min<int64_t>(durability, 30));
}

bool IsCraftedKind(const ItemKind& kind, const CraftWish& wish, int32_t depthLevel) {
    return kind.inUse != 0 && kind.special == 0 && kind.type == wish.type && kind.subtype == wish.subtype &&
           kind.depthLevel == depthLevel;
}

int32_t FindCraftedKind(const CraftWish& wish, int32_t depthLevel) {
    for (int32_t kind = 0; kind < kItemKindCount; ++kind) {
        if (IsCraftedKind(itemKinds[kind], wish, depthLevel)) return kind;
    }
    return kNoItemKind;
}

std::vector<int32_t> ExchangeCandidates(int32_t material) {
    std::vector<int32_t> candidates;
    const int32_t power = itemKinds[material].power;
    for (int32_t kind = 0; kind < kItemKindCount; ++kind) {
        const ItemKind& k = itemKinds[kind];
        if (kind != material && k.inUse != 0 && k.type == kItemMaterial && k.power == power) candidates.push_back(kind);
    }
    return candidates;
}
