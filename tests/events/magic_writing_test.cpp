// Magic writing: one reading, then a blank scroll; the effects at their edges.
#include "events/feature_fixture.h"
#include "events/magic_writing.h"
#include "world/floor_feeling.h"

namespace {

using namespace conditions;
using namespace features;
using fight::SeedFor;

// Reads a fresh writing whose effect draw gives `effect` first.
void ReadWriting(int32_t effect) {
    // Places a writing that has not been read yet.
    PlaceFeature(kWritingGlyph, kFeatureUnused);
    // Only the first effect draw is fixed. The effects themselves may draw more.
    SeedFor([effect](RandomMother& r) { return r.Random(kWritingEffectCount) == effect; });
    EXPECT_EQ(player.UseDungeonFeature(), 1);
}

// Reading the writing takes 8 gold down to 6. The tile keeps its glyph but is spent, and the
// blank-scroll sentence comes before the effect's own message.
TEST_F(FeatureTest, AWritingIsReadOnceAndStaysABlankScroll) {
    player.gold = 8;
    ReadWriting(kWritingPurseLighter);
    EXPECT_EQ(player.gold, 6);
    EXPECT_EQ(Here().glyph, kWritingGlyph);
    EXPECT_EQ(Here().featureState, kFeatureSpent);
    EXPECT_TRUE(Says("Now there is only a blank scroll in front of you. Your purse feels lighter!"));
}

// While a killer is predicted, a drawn deal is skipped and a second effect is drawn. Here that
// effect takes experience from 0 to 1, and the held prediction stays 'r'.
TEST_F(FeatureTest, ThePredictionDealIsNotOfferedWhileOneIsHeld) {
    player.predictedKiller = 'r';
    PlaceFeature(kWritingGlyph, kFeatureUnused);
    // The first draw offers the deal again; the next one gives more experience.
    SeedFor([](RandomMother& r) {
        return r.Random(kWritingEffectCount) == kWritingPredictionDeal &&
               r.Random(kWritingEffectCount) == kWritingExperienceUp;
    });
    player.UseDungeonFeature();
    EXPECT_EQ(player.predictedKiller, 'r');
    EXPECT_EQ(player.experience, 1);
}

TEST_F(FeatureTest, ThePredictionDealTakesTheFirstLowerCaseLetter) {
    // The upper-case A and the digit 7 are passed over, and q is the first lower-case letter.
    Type("A7q");
    ReadWriting(kWritingPredictionDeal);
    EXPECT_EQ(player.predictedKiller, 'q');
    EXPECT_TRUE(Says("Enter a lower case letter. (Affects both cases) \"So be it.\""));
}

// On a confusing floor, the forgetting spell fizzles. The remembered tile at (30, 5) stays
// remembered, and no "Suddenly" text appears.
TEST_F(FeatureTest, TheMapSpellsFizzleOnAConfusingFloor) {
    floorArray[0].feeling = kFeelingConfusing;
    floorArray[0].At(30, 5).remembered = 1;
    ReadWriting(kWritingMapForgotten);
    EXPECT_EQ(floorArray[0].At(30, 5).remembered, 1);
    EXPECT_TRUE(Says("blank scroll in front of you. The spell fizzles!"));
    EXPECT_FALSE(Says("Suddenly"));
}

// The gas takes 7 hit points down to 4, while 1 stays 1 for the character and the rat alike. The
// monster on floor 1 keeps its 10.
TEST_F(FeatureTest, ToxicGasHalvesEveryonesHealthButKillsNobody) {
    Monster* rat = AddMonster(30, 5, 0);
    rat->hp = 1;
    Monster* elsewhere = AddMonster(30, 5, 1);
    // Runs the gas twice on the same floor, once at the lowest hit points and once at an odd
    // value.
    for (int32_t hp : {1, 7}) {
        player.hp = hp;
        PoisonFloorWithGas();
        EXPECT_EQ(player.hp, hp == 1 ? 1 : 4);
    }
    EXPECT_EQ(rat->hp, 1);
    EXPECT_EQ(elsewhere->hp, 10);
}

TEST_F(FeatureTest, PurseAndExperienceEffectsAtTheirEdges) {
    struct Case {
        const char* name;
        void (*effect)();
        int32_t gold;
        int64_t experience;
        int32_t goldAfter;
        int64_t experienceAfter;
        const char* said;
    };
    // Worked values: lighter from 3 gold leaves 3, heavier takes 10 to 14, and more experience
    // takes 30 to 39 and 40 to 41. Less experience takes 20 to 17 and 1 to 0. From 0 gold, lighter
    // says "Nothing happens." while heavier still reports a heavier purse. From 0 experience, less
    // also says "Nothing happens."
    const Case cases[] = {
        {"lighter, 3 gold", LightenPurse, 3, 0, 3, 0, "Your purse feels lighter!"},
        {"lighter, no gold", LightenPurse, 0, 0, 0, 0, "Nothing happens."},
        {"heavier, no gold", HeavierPurse, 0, 0, 0, 0, "Your purse feels heavier!"},
        {"heavier, 10 gold", HeavierPurse, 10, 0, 14, 0, "Your purse feels heavier!"},
        {"more, from 0", RaiseExperience, 0, 0, 0, 1, "You feel more experienced."},
        {"more, from 30", RaiseExperience, 0, 30, 0, 39, "You feel more experienced."},
        {"more, below the threshold", RaiseExperience, 0, 40, 0, 41, "You feel more experienced."},
        {"less, from 1", LowerExperience, 0, 1, 0, 0, "You feel less experienced."},
        {"less, from 20", LowerExperience, 0, 20, 0, 17, "You feel less experienced."},
        {"less, from 0", LowerExperience, 0, 0, 0, 0, "Nothing happens."},
    };
    for (const Case& c : cases) {
        ResetGameState();
        // The threshold of 42 is what the case name "below the threshold" refers to: the
        // experience starts at 40.
        player.levelThreshold = 42;
        player.gold = c.gold;
        player.experience = c.experience;
        c.effect();
        EXPECT_EQ(player.gold, c.goldAfter) << c.name;
        EXPECT_EQ(player.experience, c.experienceAfter) << c.name;
        EXPECT_EQ(Messages(), c.said) << c.name;
    }
}

// On floor 0, piety moves from 100 to 210 and from 1000 to 1500. On floor 13, lowering it from 0
// gives -220.
TEST_F(FeatureTest, PietyMovesByTheTierOfTheFloor) {
    player.currentFloor = 0;
    player.piety = 100;
    RaisePiety();  // tier 1: half of 220
    EXPECT_EQ(player.piety, 210);
    player.piety = 1000;
    RaisePiety();
    EXPECT_EQ(player.piety, 1500);
    player.currentFloor = 13;
    player.piety = 0;
    LowerPiety();  // tier 3: a third of 660
    EXPECT_EQ(player.piety, -220);
}

// With no kind known, forgetting says "Nothing happens." After potion kind 40 is defined,
// identifying sets its flag and forgetting clears it again.
TEST_F(FeatureTest, KindsAreIdentifiedAndForgotten) {
    ForgetRandomKind();
    EXPECT_EQ(Messages(), "Nothing happens.");
    DefineKind(40, kItemPotion, 0, "potion of warmth");
    IdentifyRandomKind();
    EXPECT_EQ(player.identifiedKinds[40], 1);
    ForgetRandomKind();
    EXPECT_EQ(player.identifiedKinds[40], 0);
    EXPECT_TRUE(Says("Some item has been unidentified."));
}

// Walled in, the character has no open neighbour, so the summon places nothing and says "Nothing
// happens."
TEST_F(FeatureTest, MonstersAppearOnlyOnOpenTilesAroundTheCharacter) {
    WallIn();
    SummonMonstersAround();
    EXPECT_EQ(Messages(), "Nothing happens.");
    EXPECT_EQ(MonsterCount(), 0);
}

// The hidden trap at (20, 5) is removed. The trap at (21, 5) shows the found glyph, so it is left
// alone.
TEST_F(FeatureTest, TrapSpellsChangeOnlyHiddenTrapsAndTheShockwaveKeepsTheBorder) {
    floorArray[0].At(20, 5).trapKind = kTrapSpikePit;
    floorArray[0].At(21, 5).trapKind = kTrapIceDart;
    floorArray[0].At(21, 5).glyph = kFoundTrapGlyph;
    DestroyHiddenTraps();
    EXPECT_EQ(floorArray[0].At(20, 5).trapKind, kNoTrap);
    EXPECT_EQ(floorArray[0].At(21, 5).trapKind, kTrapIceDart);

    AddTraps();
    int32_t traps = 0;
    // Counts only traps still under a floor glyph, meaning hidden ones. The found trap at (21, 5)
    // is excluded, so only new traps are counted.
    for (const Tile& tile : floorArray[0].tiles) traps += tile.trapKind > 0 && tile.glyph == kFloorGlyph;
    EXPECT_GE(traps, 1);
    EXPECT_LE(traps, 5);

    // An inner wall turns to ice. The wall at x 0 and the one on the last row stay walls, and the
    // character is left with 10 turns of dizziness.
    floorArray[0].At(40, 9).glyph = kWallGlyph;
    SendShockwave();
    EXPECT_EQ(floorArray[0].At(40, 9).glyph, kIceBlockGlyph);
    EXPECT_EQ(floorArray[0].At(0, 9).glyph, kWallGlyph);
    EXPECT_EQ(floorArray[0].At(40, kFloorHeight - 1).glyph, kWallGlyph);
    EXPECT_EQ(player.dizziness, 10);
    DestroyIceBlocks();
    EXPECT_EQ(floorArray[0].At(40, 9).glyph, kFloorGlyph);
}

// Every pile is a multiple of 6 and none lies on the floor's outer border.
TEST_F(FeatureTest, NewItemsLieOutOfSightOrTurnIntoGold) {
    // With no item kinds in play every find is gold: 6 to 6 + 3k on floor 0.
    AddItems();
    int32_t piles = 0;
    for (int32_t x = 0; x < kFloorWidth; ++x) {
        for (int32_t y = 0; y < kFloorHeight; ++y) {
            const Tile& tile = floorArray[0].At(x, y);
            if (tile.gold == 0) continue;
            ++piles;
            EXPECT_EQ(tile.gold % 6, 0);
            EXPECT_TRUE(x > 0 && y > 0 && x < kFloorWidth - 1 && y < kFloorHeight - 1);
        }
    }
    EXPECT_GE(piles, 1);
}

TEST_F(FeatureScreenTest, SensedTrapsAreShownAndBecomeKnown) {
    floorArray[0].At(20, 5).trapKind = kTrapLava;
    floorArray[0].At(21, 5).trapKind = kTrapLava;
    floorArray[0].At(21, 5).glyph = kIceBlockGlyph;  // buried under ice
    Type(" ");
    // Runs SenseTraps until it waits for a key after the queued space. The trap at (20, 5) is then
    // drawn as a light red ^, and the tile becomes a found trap. The trap under the ice block
    // keeps the block's glyph.
    ASSERT_TRUE(RunUntilItWaitsForAKey([] { SenseTraps(); }));
    EXPECT_EQ(CharAt(5, 20), '^');
    EXPECT_EQ(ColourAt(5, 20), kLightRed);
    EXPECT_EQ(TextAt(23, 33, 12), "Press space.");
    EXPECT_EQ(floorArray[0].At(20, 5).glyph, kFoundTrapGlyph);
    EXPECT_EQ(floorArray[0].At(20, 5).colour, kLightRed);
    EXPECT_EQ(floorArray[0].At(21, 5).glyph, kIceBlockGlyph);
}

}  // namespace
