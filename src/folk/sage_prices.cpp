/*
 * Turns a sage's price level into service prices by integer division or by scaling and truncating,
 * so level 100 gives healing 50, uncursing 90, potion identification 33 and five arrows 4;
 * resurrection ignores the level and grows with depth until the final demon is slain, then stays
 * at 2000.
 */
#include "folk/sage_prices.h"

#include "world/floor_blocks.h"
#include "world/player.h"
#include "world/unique_demon_names.h"

int32_t HealingPrice(int32_t level) { return level / 2; }
int32_t UncursingPrice(int32_t level) { return static_cast<int32_t>(level * 0.9); }
int32_t PotionIdentificationPrice(int32_t level) { return level / 3; }
int32_t OtherIdentificationPrice(int32_t level) { return static_cast<int32_t>(level * 0.75); }
int32_t FiveArrowsPrice(int32_t level) { return level / 25; }
int32_t TwentyFiveArrowsPrice(int32_t level) { return level / 5; }
int32_t FiftyArrowsPrice(int32_t level) { return static_cast<int32_t>(static_cast<float>(level) * 0.4f); }

int32_t ResurrectionPrice() {
    if (player.demonSlainFlags[kFinalDemon] != 0) return 2000;
    return 250 * (DemonFloorsDownTo(player.deepestFloor) + 2);
}
