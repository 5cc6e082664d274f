/*
 * Tests the floor and tile model by changing the fixture's shared state directly (floorArray,
 * itemKinds, rng) and then checking what the model reports. The tests cover which places block,
 * how PutItemOnTile stacks, caps and rolls items, what RefreshTopItems shows on a tile, and when
 * FloorHasKnownLandmark answers true. Each TEST_F starts from a new fixture, so changes such as
 * the one to itemKinds below stay within that test.
 */
#include "floors/floor_fixtures.h"
#include "floors/map_drawing.h"
#include "world/sage.h"

namespace {

using TileModel = FloorTest;

TEST_F(TileModel, PlacesOffTheMapAreBlockedAndNeverMarked) {
    Floor& floor = floorArray[0];
    OpenArea(floor, 0, 0, kFloorWidth - 1, kFloorHeight - 1);
    // The last open place is (79, 18), so an x of 80 or a y of 19 lies one past the map. The
    // lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const XY outside[] = {{-1, 5}, {80, 0}, {0, 19}, {5, -1}, {-2147483647 - 1, 3}};
    for (const XY& place : outside) {
        EXPECT_TRUE(floor.IsBlocked(place.x, place.y)) << place.x << "," << place.y;
        // Marking an outside place must change nothing; the loop below checks that no tile picked
        // up a mark.
        floor.MarkSeen(place.x, place.y);
    }
    for (const Tile& tile : floor.tiles) ASSERT_EQ(tile.inViewMark, 0);

    // Of these three glyphs, only '#' and '\'' block; '+' lets movement through.
    floor.At(3, 3).glyph = '#';
    floor.At(4, 3).glyph = '\'';
    floor.At(5, 3).glyph = '+';
    EXPECT_TRUE(floor.IsBlocked(3, 3));
    EXPECT_TRUE(floor.IsBlocked(4, 3));
    EXPECT_FALSE(floor.IsBlocked(5, 3));
    EXPECT_FALSE(floor.IsBlocked(79, 18));
}

TEST_F(TileModel, StackableKindsGrowOneEntryOthersAppend) {
    Tile& tile = floorArray[0].At(5, 5);
    // Kind first, then the item's values; the fifth argument is 1 here and 0 for the dropped items
    // further down.
    tile.PutItemOnTile(kPotion, -1, -2, 0, 1, -2, 0);
    tile.PutItemOnTile(kPotion, 7, 1, 0, 0, 3, 1);  // joins the stack; its own values are ignored
    tile.PutItemOnTile(kSword, 10, 0, 0, 0, -1, 0);
    tile.PutItemOnTile(kSword, 10, 0, 0, 0, -1, 0);
    // A kind of -1 adds no item, so the tile still holds three entries.
    tile.PutItemOnTile(-1, -1, -2, 0, 1, -2, 0);
    ASSERT_EQ(tile.items.size(), 3u);
    EXPECT_EQ(tile.items[0].kind, kPotion);
    EXPECT_EQ(tile.items[0].quantity, 2);
    EXPECT_EQ(tile.items[0].blessing, 0);
    EXPECT_EQ(tile.items[1].kind, kSword);
    EXPECT_EQ(tile.items[2].kind, kSword);
}

TEST_F(TileModel, TwentyThirdItemIsLostEvenWhenItWouldStack) {
    Tile& tile = floorArray[0].At(5, 5);
    tile.PutItemOnTile(kPotion, -1, 0, 0, 0, -1, 0);
    // The potion plus 21 swords fill the tile to 22 entries, one per call, because swords never
    // merge.
    for (int i = 1; i < kMaxTileItems; ++i) tile.PutItemOnTile(kSword, 5, 0, 0, 0, -1, 0);
    ASSERT_EQ(tile.items.size(), 22u);
    // On a full tile even a potion that would only raise the quantity of entry 0 is lost, so the
    // capacity check comes before stacking.
    tile.PutItemOnTile(kPotion, -1, 0, 0, 0, -1, 0);
    tile.PutItemOnTile(kSword, 5, 0, 0, 0, -1, 0);
    EXPECT_EQ(tile.items.size(), 22u);
    EXPECT_EQ(tile.items[0].quantity, 1);
}

TEST_F(TileModel, FreshItemsAreIdentifiedByTypeAndRollTheirValues) {
    Tile& tile = floorArray[0].At(5, 5);
    tile.PutItemOnTile(kPotion, -1, -2, 0, 1, -2, 0);
    tile.PutItemOnTile(kSword, -1, -2, 1, 1, -2, 0);
    tile.PutItemOnTile(kArrows, -1, -2, 0, 1, -2, 0);
    tile.PutItemOnTile(kWand, -1, -2, 0, 1, -2, 0);
    ASSERT_EQ(tile.items.size(), 4u);
    EXPECT_EQ(tile.items[0].identified, 1);
    EXPECT_EQ(tile.items[1].identified, 0);
    // 40 less Random(20) gives 20 when 20 is drawn and 40 when 0 is drawn.
    EXPECT_GE(tile.items[1].durability, 20);  // 40 less Random(20)
    EXPECT_LE(tile.items[1].durability, 40);
    EXPECT_GE(tile.items[2].quantity, 5);
    EXPECT_LE(tile.items[2].quantity, 29);
    EXPECT_GE(tile.items[3].durability, 5);  // 10 less Random(6) charges
    EXPECT_LE(tile.items[3].durability, 10);
    for (const ItemData& item : tile.items) EXPECT_EQ(item.prefix, -1) << item.kind;

    // Not fresh (a dropped item): one of it, identified as given.
    Tile dropped;
    // With the fifth argument 0, the arrows get a quantity of 1 and take identified from the
    // fourth argument.
    dropped.PutItemOnTile(kArrows, -1, -2, 1, 0, -2, 0);
    dropped.PutItemOnTile(kPotion, -1, -2, 0, 0, -2, 0);
    EXPECT_EQ(dropped.items[0].quantity, 1);
    EXPECT_EQ(dropped.items[0].identified, 1);
    EXPECT_EQ(dropped.items[1].identified, 0);
}

TEST_F(TileModel, BlessingRollsFollowTheirOddsAndSpecialKindsStayNormal) {
    int cursed = 0;
    int blessed = 0;
    constexpr int kRolls = 4000;
    for (int i = 0; i < kRolls; ++i) {
        Tile tile;
        tile.PutItemOnTile(kSword, 5, -2, 0, 0, -1, 0);
        cursed += tile.items[0].blessing == -1;
        blessed += tile.items[0].blessing == 1;
        Tile special;
        special.PutItemOnTile(kSpecialSword, 5, -2, 0, 0, -1, 0);
        ASSERT_EQ(special.items[0].blessing, 0);
    }
    // At 4000 rolls the standard deviation of a 12% rate is about sqrt(0.12*0.88/4000), roughly
    // 0.005, so the 0.02 margin is about four of them; for 8% it is about 0.0043.
    EXPECT_NEAR(cursed / double(kRolls), 0.12, 0.02);
    EXPECT_NEAR(blessed / double(kRolls), 0.08, 0.02);
}

// A weapon of maximum durability 1 loses Random(0) in the game's rule; nothing
// may be drawn for it and the item keeps at least 1.
TEST_F(TileModel, HalfOfNothingDrawsNothing) {
    // A copy of the generator taken before the call; if both give the same next value, the
    // placement drew nothing.
    RandomMother expected = rng;
    Tile tile;
    tile.PutItemOnTile(kFlimsyArmour, -1, 0, 0, 0, -1, 0);
    ASSERT_EQ(tile.items.size(), 1u);
    EXPECT_EQ(tile.items[0].durability, 1);
    EXPECT_EQ(rng.BRandom(), expected.BRandom());

    // With a maximum durability of 0 the item still gets 1, the least any item keeps.
    itemKinds[kFlimsyArmour].maxDurability = 0;
    tile.PutItemOnTile(kFlimsyArmour, -1, 0, 0, 0, -1, 0);
    EXPECT_EQ(tile.items[1].durability, 1);
}

TEST_F(TileModel, TopItemShowsFirstItemThenGoldThenDimmedTerrain) {
    Floor& floor = floorArray[0];
    OpenArea(floor, 1, 1, 5, 5);
    Tile& withBoth = floor.At(1, 1);
    withBoth.gold = 30;
    withBoth.PutItemOnTile(kSword, 5, 0, 0, 0, -1, 0);
    withBoth.PutItemOnTile(kPotion, 5, 0, 0, 0, -1, 0);
    floor.At(2, 1).gold = 12;
    Tile& outOfView = floor.At(3, 1);
    outOfView.gold = 5;
    outOfView.topGlyph = 'x';
    // Places 1, 2 and 4 of row 1 are in view and place 3 is not, so only place 3 keeps its old top
    // glyph.
    for (int x = 1; x <= 2; ++x) floor.At(x, 1).visibleNow = 1;
    floor.At(4, 1).visibleNow = 1;

    RefreshTopItems();
    // The first item (the sword) wins over the later potion and over the gold.
    EXPECT_EQ(withBoth.topGlyph, '/');
    EXPECT_EQ(withBoth.topColour, 7);
    EXPECT_EQ(floor.At(2, 1).topGlyph, '$');
    EXPECT_EQ(floor.At(2, 1).topColour, 14);
    // An empty place in view shows its terrain in colour 8.
    EXPECT_EQ(floor.At(4, 1).topGlyph, '.');
    EXPECT_EQ(floor.At(4, 1).topColour, 8);
    EXPECT_EQ(outOfView.topGlyph, 'x');
}

TEST_F(TileModel, KnownLandmarks) {
    Floor& floor = floorArray[3];
    // Floor 3 starts with nothing a character could recognise.
    EXPECT_FALSE(FloorHasKnownLandmark(3));
    floor.At(10, 10).glyph = '_';
    floor.At(10, 10).colour = 7;
    EXPECT_FALSE(FloorHasKnownLandmark(3)) << "an altar nobody has seen";
    floor.At(10, 10).remembered = 1;
    EXPECT_TRUE(FloorHasKnownLandmark(3));
    floor.At(10, 10).colour = 12;
    EXPECT_FALSE(FloorHasKnownLandmark(3)) << "only an altar in colour 7 counts";
    floor.At(20, 5).glyph = '@';
    floor.At(20, 5).remembered = 1;
    EXPECT_TRUE(FloorHasKnownLandmark(3));
    floor.feeling = 6;
    EXPECT_FALSE(FloorHasKnownLandmark(3)) << "a confusing floor";
    // Floor numbers outside the array (35, -1) answer false rather than being read.
    EXPECT_FALSE(FloorHasKnownLandmark(35));
    EXPECT_FALSE(FloorHasKnownLandmark(-1));
}

}  // namespace
