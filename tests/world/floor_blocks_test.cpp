#include "world/floor_blocks.h"

#include <gtest/gtest.h>

namespace {

// The edges of the blocks: the surface above the first floor, the first
// block's last ordinary floor and its demon's floor, the next block's first
// floor, and the last floor.
TEST(FloorBlocks, TheBlockTheDemonFloorsAndTheDepthTierAtTheEdges) {
    struct Case {
        int32_t floor;
        int32_t block;
        bool demon;
        int32_t demonsDownTo;
        int32_t tier;
    };
    const Case cases[] = {
        {-1, 0, false, 0, 1}, {0, 0, false, 0, 1}, {5, 0, false, 0, 1},  {6, 0, true, 1, 2},
        {7, 1, false, 1, 2},  {13, 1, true, 2, 3}, {33, 4, false, 4, 5}, {34, 4, true, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        EXPECT_EQ(BlockOf(c.floor), c.block);
        EXPECT_EQ(IsDemonFloor(c.floor), c.demon);
        EXPECT_EQ(DemonFloorsDownTo(c.floor), c.demonsDownTo);
        EXPECT_EQ(DepthTier(c.floor), c.tier);
    }
    EXPECT_FALSE(IsDemonFloor(kFloorCount + 6));  // no floor past the last
    for (int32_t block = 0; block < kBlockCount; ++block) {
        EXPECT_EQ(BlockOf(FirstFloorOfBlock(block)), block);
        EXPECT_EQ(BlockOf(DemonFloorOfBlock(block)), block);
        EXPECT_TRUE(IsDemonFloor(DemonFloorOfBlock(block)));
    }
    EXPECT_EQ(DemonFloorOfBlock(kBlockCount - 1), kLastFloor);
}

// A table with a row a block is read at the nearest block for any number: far
// above the surface, on it, inside, and on and past the last floor.
TEST(FloorBlocks, TheClampedBlockStaysWithinTheFive) {
    const int32_t cases[][2] = {
        {-8, 0}, {-7, 0}, {-1, 0}, {0, 0}, {6, 0}, {7, 1}, {27, 3}, {28, 4}, {34, 4}, {35, 4}, {100, 4},
    };
    for (const auto& [floor, block] : cases) EXPECT_EQ(ClampedBlockOf(floor), block) << floor;
}

}  // namespace
