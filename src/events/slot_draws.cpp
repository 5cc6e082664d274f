/*
 * Picks a random worn item. Up to draws times, it takes a random slot from table and returns that
 * slot's equipSlots entry if an item is worn there and fits accepts it; otherwise it returns -1.
 * AnyItem accepts every item.
 */
#include "events/slot_draws.h"

#include "toolkit/random_mother.h"
#include "world/player.h"

int32_t DrawWornItem(std::span<const int32_t> table, int32_t draws, bool (*fits)(const ItemData&)) {
    const Player& p = player;
    const int32_t size = static_cast<int32_t>(table.size());
    for (int32_t draw = 0; draw < draws; ++draw) {
        const int32_t slot = table[rng.Random(size)];
        const ItemData* item = p.EquippedItem(slot);
        if (item != nullptr && fits(*item)) return p.equipSlots[slot];
    }
    return -1;
}

bool AnyItem(const ItemData&) { return true; }
