// The features used in place: the dispatcher, the mirror, the blood stand, the
// spirit veil, the snowman and the icy pool.
#include "events/feature_fixture.h"
#include "events/world_events.h"
#include "items/item_prefixes.h"

namespace {

using namespace conditions;
using namespace features;
using fight::SeedFor;

// Expects UseDungeonFeature to return 0, meaning no turn is spent, and to log nothing when the
// character's tile holds no feature.
TEST_F(FeatureTest, PlainFloorIsNoFeatureAndTakesNoTurn) {
    EXPECT_EQ(player.UseDungeonFeature(), 0);
    EXPECT_EQ(Messages(), "");
}

// A position that a damaged save or a stray move could leave is no feature:
// nothing is read or written beside the map.
TEST_F(FeatureTest, OffTheMapOrOffTheFloorsIsNoFeature) {
    struct Case {
        int32_t floor, x, y;
    };
    // Each case lies one step past exactly one bound, with the other two values in range: x at -1
    // and at kFloorWidth, y at -1 and at kFloorHeight, and the floor at -1 and at kFloorCount.
    // This way every bound is tested on its own.
    const Case cases[] = {{0, -1, 5}, {0, kFloorWidth, 5}, {0, 5, -1}, {0, 5, kFloorHeight}, {-1, 5, 5},
                          {kFloorCount, 5, 5}};
    for (const Case& c : cases) {
        player.currentFloor = c.floor;
        player.x = c.x;
        player.y = c.y;
        // The streamed floor and coordinates name the failing case in the test output.
        EXPECT_EQ(player.UseDungeonFeature(), 0) << c.floor << " " << c.x << "," << c.y;
    }
    // The log is never cleared inside the loop, so one empty check here covers all six positions.
    EXPECT_EQ(Messages(), "");
}

// A spent feature still returns 1, so the turn is used, and it prints its own refusal. Each case
// also checks that no random number is drawn.
TEST_F(FeatureTest, SpentFeaturesRefuseAndStillTakeTheTurn) {
    struct Case {
        char glyph;
        int32_t state;
        ColourCode colour;
        const char* refusal;
    };
    const Case cases[] = {
        {kMirrorGlyph, kFeatureSpent, kMirrorColour, "You can't see your reflection."},
        {kBloodStandGlyph, kFeatureSpent, kDriedBlood, "This stand has used up its charge already."},
        {kVeilSpiritGlyph, kFeatureSpent, kWhite,
         "You take a look behind the spirit veil. You only see the dungeon wall in front of you."},
        {kPoolGlyph, kFeatureSpent, kBlue, "The pool is frozen solid."},
        {kSnowmanGlyph, kFeatureSpent, kWhite, "It is only a heap of snow."},
        {kWritingGlyph, kFeatureSpent, kWhite, "This scroll is blank."},
        {kBagGlyph, kFeatureSpent, kBrown, "It has already been looted."},
    };
    // Each case starts from a fresh game, fresh conditions and a stone-walled floor 0, so nothing
    // placed by one case is seen by the next.
    for (const Case& c : cases) {
        ResetGameState();
        PrepareConditions();
        PrepareFeatureFloor(0, kStoneWalls);
        PlaceFeature(c.glyph, c.state, c.colour);
        // Saves the generator's four state words before the use. The check below compares the
        // first of them.
        const uint32_t before[4] = {rng.x[0], rng.x[1], rng.x[2], rng.x[3]};
        EXPECT_EQ(player.UseDungeonFeature(), 1) << c.glyph;
        EXPECT_EQ(Messages(), c.refusal) << c.glyph;
        EXPECT_EQ(rng.x[0], before[0]) << c.glyph << ": a spent feature draws nothing";
    }
}

// Each case gives the first two draws, Random(3) for the sign and Random(5) for the attribute.
// Rolls 1 and 2 raise the stat and 0 lowers it. Attributes 0 to 4 select strength, vitality,
// agility, dexterity and stamina. For example, {0, 0} takes strength down by 1 and says "weak!".
TEST_F(FeatureTest, TheMirrorChangesOneAttributeByOneAndIsSpent) {
    struct Case {
        int32_t signRoll;
        int32_t attribute;
        // A pointer to a Player member, read through player.*c.field, so one loop covers all five
        // attributes.
        int32_t Player::* field;
        int32_t change;
        const char* word;
    };
    const Case cases[] = {
        {1, 0, &Player::strength, 1, "strong!"},   {0, 0, &Player::strength, -1, "weak!"},
        {2, 1, &Player::vitality, 1, "healthy!"},  {0, 2, &Player::agility, -1, "slow!"},
        {1, 3, &Player::dexterity, 1, "dextrous!"}, {0, 4, &Player::stamina, -1, "tired!"},
    };
    for (const Case& c : cases) {
        ResetGameState();
        PrepareConditions();
        PrepareFeatureFloor(0, kStoneWalls);
        PlaceFeature(kMirrorGlyph, kFeatureUnused, kMirrorColour);
        const int32_t before = player.*c.field;
        // The predicate lists the draws in the order the mirror makes them: first the sign, then
        // the attribute.
        SeedFor([&c](RandomMother& r) { return r.Random(3) == c.signRoll && r.Random(5) == c.attribute; });
        player.UseDungeonFeature();
        EXPECT_EQ(player.*c.field, before + c.change) << c.word;
        // The message is a fixed opening, the case's word and a fixed close. A wrong word
        // therefore fails here even when the stat moved correctly.
        EXPECT_EQ(Messages(), std::string("You look at your twisted image. You look, and actually feel, ") + c.word +
                                  " You can't see yourself anymore in the mirror.");
        // One look is all a mirror gives.
        EXPECT_EQ(Here().featureState, kFeatureSpent);
    }
}

// Both stands are placed with state 0, so the text depends only on the colour. Fresh blood gives
// the engraving hint and the use key, and dried blood says the engravings are gone. A tile that is
// not a stand gets no text at all.
TEST_F(FeatureTest, TheBloodStandDescribesItselfByItsColour) {
    PlaceFeature(kBloodStandGlyph, 0, kFreshBlood);
    DescribeBloodStand();
    EXPECT_EQ(Messages(),
              "You see a stand covered in fresh blood here. The engravings seem to indicate that a weapon or a piece "
              "of armor could be placed here. (Press 'u' to use.)");
    // Resets the game between parts, so the previous stand and its message do not carry over.
    ResetGameState();
    PrepareFeatureFloor(0, kStoneWalls);
    PlaceFeature(kBloodStandGlyph, 0, kDriedBlood);
    DescribeBloodStand();
    EXPECT_EQ(Messages(), "You see a stand covered in dried blood here. The engravings have disappeared.");
    ResetGameState();
    PrepareFeatureFloor(0, kStoneWalls);
    PlaceFeature(kMirrorGlyph, kFeatureUnused, kMirrorColour);
    DescribeBloodStand();
    EXPECT_EQ(Messages(), "");
}

TEST_F(FeatureTest, TheBloodStandBrandsAWornWeaponOnce) {
    // Wear returns the sword's index in the inventory, which is used below to read its prefix.
    const int32_t sword = Wear(kSlotMainWeapon, kWeaponKind, kPrefixHeavy);
    PlaceFeature(kBloodStandGlyph, 0, kFreshBlood);
    // Leaving the list keeps the stand fresh.
    Type(" z");
    EXPECT_EQ(player.UseDungeonFeature(), 1);
    EXPECT_EQ(Here().colour, kFreshBlood);
    EXPECT_EQ(player.inventory[sword].prefix, kPrefixHeavy);

    // This second use chooses an item from the list, and AnswerPrompts handles the questions that
    // follow.
    Type(" s");
    AnswerPrompts();
    // The new prefix is Random(25) + 7, which lies between 7 and 31. The seed rules out the draw
    // that would give Heavy again, so the inequality below cannot fail by chance.
    SeedFor([](RandomMother& r) { return r.Random(25) + 7 != kPrefixHeavy; });
    EXPECT_EQ(player.UseDungeonFeature(), 1);
    // The stand's colour is its only record of use: dried blood means it is spent.
    EXPECT_EQ(Here().colour, kDriedBlood);
    EXPECT_GE(player.inventory[sword].prefix, 7);
    EXPECT_LE(player.inventory[sword].prefix, 31);
    EXPECT_NE(player.inventory[sword].prefix, kPrefixHeavy);
    EXPECT_TRUE(Says("You take the newly branded item back from the stand."));
}

// Draw order: Random(6) picks the effect (5 is a blessing), Random(11) sets the mood (4 or more is
// good), and Random(13) picks the slot (0 is the main weapon). The cursed sword becomes blessed
// and is identified.
TEST_F(FeatureTest, TheVeilSpiritBlessesEvenACursedItem) {
    PlaceFeature(kVeilSpiritGlyph, kFeatureUnused);
    const int32_t sword = Wear(kSlotMainWeapon, kWeaponKind, -1, kCursed);
    player.inventory[sword].identified = 0;
    // The blessing effect, in a good mood, and the first slot drawn is the main weapon.
    SeedFor([](RandomMother& r) { return r.Random(6) == 5 && r.Random(11) >= 4 && r.Random(13) == 0; });
    player.UseDungeonFeature();
    EXPECT_EQ(player.inventory[sword].blessing, kBlessed);
    EXPECT_EQ(player.inventory[sword].identified, 1);
    EXPECT_EQ(Here().featureState, kFeatureSpent);
    EXPECT_TRUE(Says("You see a quick golden flash of blessing near your equipment."));
}

// An angry spirit moves a blessed item one step down, to uncursed, not all the way to cursed.
TEST_F(FeatureTest, TheAngryVeilSpiritOnlyTakesABlessingAway) {
    PlaceFeature(kVeilSpiritGlyph, kFeatureUnused);
    const int32_t sword = Wear(kSlotMainWeapon, kWeaponKind, -1, kBlessed);
    SeedFor([](RandomMother& r) { return r.Random(6) == 5 && r.Random(11) < 4 && r.Random(13) == 0; });
    player.UseDungeonFeature();
    EXPECT_EQ(player.inventory[sword].blessing, kUncursed);
    EXPECT_TRUE(Says("You see a quick sickly reddish flash of cursing near your equipment."));
}

// Effect 3 is the wands. With no wand carried, a second effect and mood are drawn: 2 in a bad mood
// is the cold wind. The wind takes body temperature from 6000 to 4000.
TEST_F(FeatureTest, WithoutAWandTheVeilSpiritDrawsAnotherEffect) {
    PlaceFeature(kVeilSpiritGlyph, kFeatureUnused);
    player.bodyTemperature = 6000;
    // First the wands, which find none, then the cold wind.
    SeedFor([](RandomMother& r) {
        return r.Random(6) == 3 && r.Random(11) >= 4 && r.Random(6) == 2 && r.Random(11) < 4;
    });
    player.UseDungeonFeature();
    EXPECT_EQ(Messages(),
              "You take a look behind the spirit veil. Suddenly a cold wind blows through your clothes. You feel "
              "colder.");
    EXPECT_EQ(player.bodyTemperature, 4000);
}

// On floor 14, a good mood raises the peak from 30 to 42 and lifts hit points from 10 to the new
// peak. Later, a bad mood lowers the peak from 42 to 36, and hit points follow it.
TEST_F(FeatureTest, TheVeilSpiritRaisesOrLowersPeakHealthByTheFloorGroup) {
    PrepareFeatureFloor(14, kStoneWalls);  // group 2
    PlaceFeature(kVeilSpiritGlyph, kFeatureUnused);
    player.maxHp = 30;
    player.hp = 10;
    SeedFor([](RandomMother& r) { return r.Random(6) == 0 && r.Random(11) >= 4; });
    player.UseDungeonFeature();
    EXPECT_EQ(player.maxHp, 42);
    EXPECT_EQ(player.hp, 42);

    // The first use spent the veil, so a fresh one is placed before the second use.
    PlaceFeature(kVeilSpiritGlyph, kFeatureUnused);
    player.level = 1;
    SeedFor([](RandomMother& r) { return r.Random(6) == 0 && r.Random(11) < 4 && r.Random(6) == 5; });
    player.UseDungeonFeature();
    EXPECT_EQ(player.maxHp, 36);
    EXPECT_EQ(player.hp, 36);
    EXPECT_TRUE(Says("Your peak health feels worse."));
}

// A lowered peak is a peak: the hit points above it are cut to it, and the
// special points' peak stops at 0.
TEST_F(FeatureTest, TheAngryVeilSpiritLeavesNoPointsAboveTheirPeak) {
    // Hit points that were at the old peak of 30 are cut to the new peak of 24, not left above it.
    PrepareFeatureFloor(14, kStoneWalls);  // group 2: peaks fall by 6
    PlaceFeature(kVeilSpiritGlyph, kFeatureUnused);
    player.level = 1;
    player.maxHp = 30;
    player.hp = 30;
    // Peak health in a bad mood, and the smallest wound.
    SeedFor([](RandomMother& r) { return r.Random(6) == 0 && r.Random(11) < 4 && r.Random(6) == 0; });
    player.UseDungeonFeature();
    EXPECT_EQ(player.maxHp, 24);
    EXPECT_EQ(player.hp, 24);

    // Effect 1 in a bad mood lowers the special-point peak. Taking 6 from 4 would give -2, but
    // both the peak and the points stop at 0.
    PlaceFeature(kVeilSpiritGlyph, kFeatureUnused);
    player.maxSp = 4;
    player.sp = 4;
    SeedFor([](RandomMother& r) { return r.Random(6) == 1 && r.Random(11) < 4; });
    player.UseDungeonFeature();
    EXPECT_EQ(player.maxSp, 0);
    EXPECT_EQ(player.sp, 0);
    EXPECT_TRUE(Says("Your peak energy feels worse."));
}

// The bad mood takes the last charge, leaving 0. The good mood then sets the charges to 3 and
// clears the empty flag.
TEST_F(FeatureTest, TheVeilSpiritRechargesWands) {
    // Defines a wand kind in the slot after the fixture's weapon kind, so the spirit finds a wand
    // to act on.
    DefineKind(kWeaponKind + 1, kItemWand, 0, "wand of frost");
    const int32_t wand = Carry(kWeaponKind + 1);
    player.inventory[wand].durability = 1;
    player.inventory[wand].empty = 1;
    PlaceFeature(kVeilSpiritGlyph, kFeatureUnused);
    SeedFor([](RandomMother& r) { return r.Random(6) == 3 && r.Random(11) < 4; });
    player.UseDungeonFeature();
    EXPECT_EQ(player.inventory[wand].durability, 0);
    PlaceFeature(kVeilSpiritGlyph, kFeatureUnused);
    SeedFor([](RandomMother& r) { return r.Random(6) == 3 && r.Random(11) >= 4; });
    player.UseDungeonFeature();
    EXPECT_EQ(player.inventory[wand].durability, 3);
    EXPECT_EQ(player.inventory[wand].empty, 0);
}

// With the tile already full, the snowman's loot is gold between 36 and 66. The spent state shows
// one kick breaks it.
TEST_F(FeatureTest, TheSnowmanGivesMoneyWhenItsTileIsFullAndMayHideAMonster) {
    PlaceFeature(kSnowmanGlyph, kFeatureUnused);
    // Filling the tile to kMaxTileItems leaves no room for an item on it.
    Here().items.resize(kMaxTileItems);
    // Loot, and an ambush on the first open tile in column order.
    SeedFor([](RandomMother& r) { return r.Random(4) != 0; });
    player.UseDungeonFeature();
    EXPECT_GE(Here().gold, 36);
    EXPECT_LE(Here().gold, 66);
    EXPECT_TRUE(Says("it shatters into a heap of snow. There was some money inside the snowman!"));
    EXPECT_EQ(Here().featureState, kFeatureSpent);
}

// The first draw gives no loot and the second would send an ambush. With every neighbour walled
// in, no monster is placed, the message is only the kick, and no gold appears.
TEST_F(FeatureTest, AWalledInSnowmanHidesNoMonster) {
    PlaceFeature(kSnowmanGlyph, kFeatureUnused);
    WallIn();
    SeedFor([](RandomMother& r) { return r.Random(4) == 0 && r.Random(3) != 0; });
    player.UseDungeonFeature();
    EXPECT_EQ(Messages(), "You kick the snowman and it shatters into a heap of snow.");
    EXPECT_EQ(Here().gold, 0);
}

// Each case gives the pool depth (its state), the body heat before the dive, whether the item is
// hauled, and the heat after. A dive costs state × 1000: depth 8 from 9000 leaves 1000. Depth 4
// from 3999 leaves -1 and hauls nothing. Frostbite comes only with a haul, and every pool is spent
// afterwards.
TEST_F(FeatureTest, ADiveCostsBodyHeatByThePoolsDepth) {
    struct Case {
        int32_t state;
        int32_t temperature;
        bool hauled;
        int32_t after;
    };
    const Case cases[] = {
        {4, 4000, true, 0}, {4, 3999, false, -1}, {6, 6000, true, 0}, {8, 7999, false, -1}, {8, 9000, true, 1000},
    };
    for (const Case& c : cases) {
        ResetGameState();
        PrepareConditions();
        PrepareFeatureFloor(0, kStoneWalls);
        PlaceFeature(kPoolGlyph, c.state, kBlue);
        player.bodyTemperature = c.temperature;
        player.UseDungeonFeature();
        EXPECT_EQ(player.bodyTemperature, c.after) << c.state << " " << c.temperature;
        EXPECT_EQ(Says("You manage to haul the item"), c.hauled) << c.state << " " << c.temperature;
        EXPECT_EQ(player.frostbite > 0, c.hauled);
        EXPECT_EQ(Here().featureState, kFeatureSpent);
    }
}

// A depth-8 dive from 9000 leaves 700 frostbite and takes the peak from 50 to 40 and hit points
// from 40 to 36. A second dive, at depth 4, raises frostbite to 1000 and leaves the peak at 40.
TEST_F(FeatureTest, ADiveFrostbitesOrLengthensTheFrostbite) {
    PlaceFeature(kPoolGlyph, 8, kBlue);
    player.bodyTemperature = 9000;
    player.maxHp = 50;
    player.hp = 40;
    Here().items.resize(kMaxTileItems);  // the prize turns into gold
    player.UseDungeonFeature();
    EXPECT_EQ(player.frostbite, 700);
    EXPECT_EQ(player.maxHp, 40);
    EXPECT_EQ(player.hp, 36);
    EXPECT_GE(Here().gold, 6 + 45);
    EXPECT_LE(Here().gold, 6 + 90);

    PlaceFeature(kPoolGlyph, 4, kBlue);
    player.bodyTemperature = 9000;
    player.UseDungeonFeature();
    EXPECT_EQ(player.frostbite, 1000);
    EXPECT_EQ(player.maxHp, 40);
}

// At 0 body heat, the dive is refused but still takes the turn. The pool keeps its depth of 4.
TEST_F(FeatureTest, NobodyDivesWhileFreezing) {
    PlaceFeature(kPoolGlyph, 4, kBlue);
    player.bodyTemperature = 0;
    EXPECT_EQ(player.UseDungeonFeature(), 1);
    EXPECT_EQ(Messages(), "It would be foolish to dive, you're already cold enough!");
    EXPECT_EQ(Here().featureState, 4);
}

}  // namespace
