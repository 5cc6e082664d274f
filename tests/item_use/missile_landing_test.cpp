// Where a shot or thrown missile comes down, and when it is lost.
#include <gtest/gtest.h>

#include "item_use/ranged_fixture.h"
#include "world/skill_def.h"

using namespace ranged;

namespace {

using MissileLandingTest = ConditionTest;

// The first seed whose first Random(n) is at least 2 (the missile survives) or below 2 (it breaks).
void SeedLanding(bool survives, int32_t n = 10) {
    // The predicate checks the draw that LandMissile makes first: Random(n) of 0 or 1 breaks the
    // missile. Comparing the check with `survives` lets one helper pick a seed for either outcome.
    // The default n of 10 is the draw made without the amulet.
    fight::SeedFor([&](RandomMother& r) { return (r.Random(n) >= 2) == survives; });
}

// The tile already holds a dart and then 10 arrows. A surviving arrow merges into the matching
// second entry, giving 11, instead of becoming a third entry.
TEST_F(MissileLandingTest, ASurvivingMissileJoinsItsKindOrStartsAnEntryAtTheEnd) {
    DefineRangedKinds();
    Tile& tile = floorArray[0].At(12, 10);
    tile.items.push_back(Lying(kDartKind, 1));
    tile.items.push_back(Lying(kArrowKind, 10));
    SeedLanding(true);
    player.LandMissile(12, 10, kArrowKind, false);
    EXPECT_EQ(tile.items.size(), 2u);
    EXPECT_EQ(tile.items[1].quantity, 11);

    // This square has no arrows yet, so the landed arrow gets a new entry appended after the dart.
    Tile& bare = floorArray[0].At(13, 10);
    bare.items.push_back(Lying(kDartKind, 1));
    SeedLanding(true);
    player.LandMissile(13, 10, kArrowKind, false);
    // ASSERT rather than EXPECT, because the lines below index entry 1.
    ASSERT_EQ(bare.items.size(), 2u);
    const ItemData& landed = bare.items[1];
    EXPECT_EQ(landed.kind, kArrowKind);
    EXPECT_EQ(landed.quantity, 1);
    EXPECT_EQ(landed.durability, kNoDurability);
    EXPECT_EQ(landed.prefix, kNoPrefix);
    EXPECT_EQ(landed.blessing, kUncursed);
    EXPECT_EQ(landed.identified, 0);
}

TEST_F(MissileLandingTest, ARollOfZeroOrOneBreaksItUnlessKept) {
    DefineRangedKinds();
    SeedLanding(false);
    player.LandMissile(12, 10, kArrowKind, false);
    EXPECT_EQ(LyingOn(12, 10, kArrowKind), 0);
    // The seed is the same failing roll again, but the last argument `true` keeps the arrow
    // anyway. The count is 1 because the first landing left nothing.
    SeedLanding(false);
    player.LandMissile(12, 10, kArrowKind, true);
    EXPECT_EQ(LyingOn(12, 10, kArrowKind), 1);
}

TEST_F(MissileLandingTest, TheLastingAmuletDrawsFromFifteen) {
    DefineRangedKinds();
    // With the lasting-arrows amulet the draw is Random(15), so the seed is chosen by a roll from
    // fifteen.
    conditions::WearAccessory(kSlotAmulet, kPropertyLastingArrows);
    // A roll of 10 to 14 exists only out of fifteen: the missile survives it.
    fight::SeedFor([](RandomMother& r) { return r.Random(15) >= 10; });
    player.LandMissile(12, 10, kArrowKind, false);
    EXPECT_EQ(LyingOn(12, 10, kArrowKind), 1);
}

TEST_F(MissileLandingTest, AFullSquareOrAPenetratingShotLosesIt) {
    DefineRangedKinds();
    Tile& tile = floorArray[0].At(12, 10);
    // kMaxTileItems - 1 darts leave exactly one free slot, and the first landing fills it.
    for (int32_t i = 0; i < kMaxTileItems - 1; ++i) tile.items.push_back(Lying(kDartKind, 1));
    SeedLanding(true);
    player.LandMissile(12, 10, kArrowKind, true);
    EXPECT_EQ(tile.items.size(), static_cast<size_t>(kMaxTileItems));
    // The square is now full, so this arrow is lost and the count stays at kMaxTileItems.
    player.LandMissile(12, 10, kArrowKind, true);
    EXPECT_EQ(tile.items.size(), static_cast<size_t>(kMaxTileItems));

    // Under a penetrating shot nothing is drawn at all.
    player.preparedSkill = kSkillPenetratingShot;
    // Both generators start from seed 7. If the next draws from each still match after
    // LandMissile, it took no number from rng.
    rng.RandomInit(7);
    RandomMother fresh;
    fresh.RandomInit(7);
    player.LandMissile(13, 10, kArrowKind, true);
    EXPECT_EQ(LyingOn(13, 10, kArrowKind), 0);
    EXPECT_EQ(rng.Random(1000), fresh.Random(1000));
}

}  // namespace
