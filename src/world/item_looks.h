#pragma once
// The unidentified looks there are of potions, wands, rings and amulets: so many
// kinds of each can be told apart before they are identified.
#include <cstdint>

constexpr int32_t kPotionLookCount = 30;
constexpr int32_t kWandLookCount = 30;
constexpr int32_t kRingLookCount = 23;
constexpr int32_t kAmuletLookCount = 12;
constexpr int32_t kAccessoryLookCount = kRingLookCount + kAmuletLookCount;
