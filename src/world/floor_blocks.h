#pragma once
// The dungeon's 35 floors stand in five blocks of seven. The last floor of each
// block is a unique demon's, and the Goddess's prayer tier rises on it.
#include <cstdint>

constexpr int32_t kFloorCount = 35;
constexpr int32_t kLastFloor = kFloorCount - 1;
constexpr int32_t kFloorsPerBlock = 7;
constexpr int32_t kBlockCount = kFloorCount / kFloorsPerBlock;
constexpr int32_t kLastBlock = kBlockCount - 1;
static_assert(kFloorCount % kFloorsPerBlock == 0, "the floors fill whole blocks");

// The block of a floor number, 0 to 4; the surface (-1) counts with the first.
constexpr int32_t BlockOf(int32_t floor) { return floor / kFloorsPerBlock; }
// The block of any number at all, for a table with a row a block: above the
// first block counts with the first, below the last with the last.
constexpr int32_t ClampedBlockOf(int32_t floor) {
    const int32_t block = BlockOf(floor);
    if (block < 0) return 0;
    if (block > kLastBlock) return kLastBlock;
    return block;
}
constexpr int32_t FirstFloorOfBlock(int32_t block) { return block * kFloorsPerBlock; }
// The last floor of a block, its demon's.
constexpr int32_t DemonFloorOfBlock(int32_t block) { return FirstFloorOfBlock(block) + kFloorsPerBlock - 1; }
// True for the five demons' floors, 6, 13, 20, 27 and 34.
constexpr bool IsDemonFloor(int32_t floor) {
    return floor >= 0 && floor < kFloorCount && (floor + 1) % kFloorsPerBlock == 0;
}
// How many demons' floors lie from the top down to this floor, itself included.
constexpr int32_t DemonFloorsDownTo(int32_t floor) { return (floor + 1) / kFloorsPerBlock; }
// The depth tier of a floor: 1 above the first demon's floor, one more from each
// demon's floor down, 6 on the last.
constexpr int32_t DepthTier(int32_t floor) { return DemonFloorsDownTo(floor) + 1; }
// The tier past every demon: the last floor's, which the Goddess keeps once the final demon is slain.
constexpr int32_t kDeepestTier = DepthTier(kLastFloor);

// The shortcut skips the first block: the game starts on the next one's first floor.
constexpr int32_t kShortcutTopFloor = FirstFloorOfBlock(1);
