// The damage ranges, the armour value and the burden percentage that the
// character pages show and the fights use.
#include <string>

#include "items/armour_value.h"
#include "items/item_prefixes.h"
#include "player/condition_fixture.h"

namespace {

using namespace conditions;

// The kind numbers start at 20, above the fixture's cloth, weapon and first accessory kinds (10 to
// 12). WearAccessory below uses kinds 12 + property - 1, so properties 19, 20 and 26 land on kinds
// 30, 31 and 37.
constexpr int32_t kOneHanded = 20;
constexpr int32_t kTwoHanded = 21;
constexpr int32_t kBow = 22;
constexpr int32_t kDart = 23;
constexpr int32_t kChest = 24;
constexpr int32_t kLeggings = 25;
constexpr int32_t kShield = 26;
constexpr int32_t kPack = 27;

class CombatFigures : public ConditionTest {
protected:
    // The base SetUp resets the game state and lays out the floor, so these kinds are defined
    // after it. The weapon arguments are the subtype (0 one-handed, 1 two-handed, 2 ranged), then
    // the low and high damage.
    void SetUp() override {
        ConditionTest::SetUp();
        DefineWeapon(kOneHanded, 0, 3, 6);
        DefineWeapon(kTwoHanded, 1, 4, 9);
        DefineWeapon(kBow, 2, 2, 8);
        DefineWeapon(kDart, 0, 2, 4);
        DefineKind(kChest, kItemArmour, 5, "chest");
        DefineKind(kLeggings, kItemArmour, 3, "leggings");
        DefineKind(kShield, kItemArmour, 3, "shield");
        DefineKind(kPack, kItemValuable, 0, "pack");
    }

    // Both helpers pass an optional pointer that receives the upper end as a number; the default
    // nullptr is for tests that only read the text.
    static std::string Melee(int32_t* high = nullptr) { return player.FormatMeleeDamageRange(high); }
    static std::string Thrown(int32_t* high = nullptr) { return player.FormatRangedDamageRange(high); }
};

TEST_F(CombatFigures, BareHandsRangeFromTheLevelToTheReducedStrength) {
    struct Case {
        int32_t strength;
        int32_t fever;
        const char* shown;
    };
    // Strength above 20 counts two fifths, then 85 %, then 90 % in a fever.
    for (const Case& c : {Case{12, 0, "1-10"}, Case{25, 0, "1-18"}, Case{25, 3, "1-16"}, Case{0, 0, "0-1"}}) {
        // Worked: strength 25 counts as 20 + 5 × 2/5 = 22, times 0.85 is 18.7, shown 18. A fever
        // gives 18.7 × 0.9 = 16.83, shown 16. Strength 12 gives 10.2, shown 10. The low end is the
        // level, 1.
        SCOPED_TRACE(c.strength);
        player.strength = c.strength;
        player.fever = c.fever;
        // The -1 start makes the check below fail if the formatter never writes the upper end.
        int32_t high = -1;
        EXPECT_EQ(Melee(&high), c.shown);  // (strength 0: the pair 1 and 0 is put in order)
        // This parses the number after the '-' in the expected text, so the returned upper end
        // must match the displayed one.
        EXPECT_EQ(high, std::stoi(std::string(c.shown).substr(std::string(c.shown).find('-') + 1)));
    }
}

TEST_F(CombatFigures, WeaponsAddTheirDamageBlessingQualityAndProficiency) {
    player.profTwoHanded = 2;
    Wear(kSlotMainWeapon, kTwoHanded, 11, 1);  // blessed, high quality
    int32_t high = 0;
    EXPECT_EQ(Melee(&high), "9-27");  // 1+4+1+1+2 .. 10+9+3+3+2
    EXPECT_EQ(high, 27);

    player.inventory.clear();
    player.level = 2;
    player.profOneHanded = 5;  // not used beside a second weapon
    player.profTwoWeapon = 1;
    Wear(kSlotMainWeapon, kOneHanded, 12);        // poor quality
    Wear(kSlotSecondWeapon, kTwoHanded, -1, -1);  // cursed
    EXPECT_EQ(Melee(&high), "5-15/6-17");         // 2+3-1+1 .. 10+6-2+1 / 2+4-1+1 .. 10+9-3+1
    // With two ranges shown, the returned upper end is the main hand's 15, not the second weapon's
    // 17.
    EXPECT_EQ(high, 15);
}

TEST_F(CombatFigures, TheSecondHandAloneStillShowsTwoRanges) {
    // With an empty main hand the text is still two ranges, each the bare-hands range 1-10.
    Wear(kSlotSecondWeapon, kOneHanded);
    EXPECT_EQ(Melee(), "1-10/1-10");
}

TEST_F(CombatFigures, ABowUsesDexterityAndTheRangedProficiency) {
    player.dexterity = 15;
    player.profRanged = 4;
    Wear(kSlotMainWeapon, kBow);
    EXPECT_EQ(Melee(), "7-24");
    player.fightingStyle = kStyleAggressive;  // an eighth more with a bow, not a quarter
    EXPECT_EQ(Melee(), "7-27");
}

TEST_F(CombatFigures, RingsRageStylesAndFloorsScaleBothEnds) {
    player.level = 4;
    player.strength = 24;  // 20 + 1, then 17
    struct Case {
        const char* name;
        int32_t ring;
        int32_t boon;
        int32_t style;
        int32_t feeling;
        const char* shown;
    };
    const Case cases[] = {
        {"plain", 0, 0, kStyleNormal, 0, "4-17"},
        {"ring of damage", 19, 0, kStyleNormal, 0, "4-19"},
        {"stronger rage", 0, kBoonStronger, kStyleNormal, 0, "5-21"},
        {"weakening ring", 20, 0, kStyleNormal, 0, "3-13"},
        {"aggressive", 0, 0, kStyleAggressive, 0, "5-21"},
        {"aggressive with the style ring", 26, 0, kStyleAggressive, 0, "5-24"},
        {"defensive", 0, 0, kStyleDefensive, 0, "3-12"},
        {"provocative floor", 0, 0, kStyleNormal, 10, "5-22"},
        {"calm floor", 0, 0, kStyleNormal, 11, "3-12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inventory and the ring slot are cleared for each case, so a ring from an earlier
        // case can't carry over. The slot is set to -1 by hand because clearing the inventory
        // leaves the old index in it.
        player.inventory.clear();
        player.equipSlots[kSlotRightRing] = -1;
        if (c.ring != 0) WearAccessory(kSlotRightRing, c.ring);
        player.berserkBoon = c.boon;
        player.fightingStyle = c.style;
        // The feeling of floor 0 is set in every case, so the zero of most cases undoes the floor
        // cases.
        floorArray[0].feeling = c.feeling;
        EXPECT_EQ(Melee(), c.shown);
    }
}

TEST_F(CombatFigures, AWeakCharacterOfAHighLevelHasItsEndsPutInOrder) {
    player.level = 12;
    player.strength = 5;  // 4
    // Strength 5 × 0.85 = 4.25 gives 4, below the level 12, so the pair 12 and 4 comes out as
    // 4-12.
    EXPECT_EQ(Melee(), "4-12");
}

TEST_F(CombatFigures, TheThrownRangeNeedsAThrownWeapon) {
    int32_t high = -1;
    // With no thrown weapon the text is a lone dash and the upper end is 0.
    EXPECT_EQ(Thrown(&high), "-");
    EXPECT_EQ(high, 0);

    player.level = 4;
    player.profThrown = 1;
    player.traits[kTraitThrownDamage] = 2;
    Wear(kSlotThrownWeapon, kDart);
    // Strength and dexterity averaged: (12 + 9) / 2 = 10, then 8.
    EXPECT_EQ(Thrown(&high), "9-15");
    EXPECT_EQ(high, 15);
    // The table is filled before entry 44 is marked. At level 4 the extra is 2 at each end: 9-15
    // becomes 11-17.
    InitSkillTable();
    skillTable[44].learned = 1;  // thrown weapon expertise: level / 2 more
    EXPECT_EQ(Thrown(), "11-17");
    player.fightingStyle = kStyleAggressive;
    EXPECT_EQ(Thrown(), "12-19");
}

TEST_F(CombatFigures, ArmourCountsPiecesShieldAndPrefixes) {
    player.profShield = 2;
    Wear(kSlotChest, kChest, -1, 1);         // 5, blessed
    Wear(kSlotLeggings, kLeggings, 1, -1);  // 3, cursed, target painted
    Wear(kSlotShield, kShield, 0);           // 2/3 + 1.5, deflecting
    // 5+1 + 3-1 + 0.667+1.5 = 10.17 against blows; deflection and the painted target only count against missiles.
    EXPECT_EQ(player.ComputeArmourValue(false), 10);
    EXPECT_EQ(player.ComputeArmourValue(true), 10);
    // Entry 0 is the chest, the first piece worn above.
    player.inventory[0].prefix = 11;  // high quality counts both ways
    EXPECT_EQ(player.ComputeArmourValue(false), 11);
    EXPECT_EQ(player.ComputeArmourValue(true), 11);

    player.fightingStyle = kStyleDefensive;  // + a fifth of 11.17
    EXPECT_EQ(player.ComputeArmourValue(false), 13);
    WearAccessory(kSlotLeftRing, 26);  // + a tenth more
    EXPECT_EQ(player.ComputeArmourValue(false), 14);
    player.fightingStyle = kStyleAggressive;  // - 3.35
    EXPECT_EQ(player.ComputeArmourValue(false), 8);
}

TEST(ArmourCap, ArmourAboveTheLevelsCapCountsOneThird) {
    struct Case {
        int32_t armour;
        int32_t level;
        int32_t counted;
    };
    // Caps: level 1 16, 2 12, 3 11, 10 27, 20 53 (2.65 in single precision).
    const Case cases[] = {{20, 1, 17}, {16, 1, 16}, {15, 2, 13}, {14, 3, 12}, {20, 10, 20}, {60, 20, 55}};
    // Worked: 20 at level 1, cap 16, counts 16 + 4/3 = 17.33, so 17. 60 at level 20, cap 53,
    // counts 53 + 7/3, so 55. 20 at level 10 is under the cap of 27 and counts whole.
    for (const Case& c : cases) {
        EXPECT_EQ(CapArmourForLevel(c.armour, c.level), c.counted) << c.armour << " at level " << c.level;
    }
}

TEST_F(CombatFigures, BurdenIsTheCarriedShareOfTheCapacity) {
    // The prefix table is filled so that the heavy and anti-weight prefixes used below take
    // effect.
    InitPrefixTable();
    itemKinds[kPack].weight = 10;
    itemKinds[kChest].weight = 10;
    const int32_t pack = Carry(kPack);
    player.inventory[pack].quantity = 3;
    EXPECT_EQ(player.ComputeBurdenPercent(), 10);  // 30 of 300

    const int32_t chest = Carry(kChest, 7);  // heavy: six pieces' weight, whatever the quantity
    player.inventory[chest].quantity = 4;
    // Worked: 6 × 10 for the chest plus 30 for the packs is 90 of 300, which is 30 %.
    EXPECT_EQ(player.ComputeBurdenPercent(), 30);
    player.inventory[chest].prefix = 8;  // anti-weight: nothing, and 25 more capacity when worn
    EXPECT_EQ(player.ComputeBurdenPercent(), 10);
    player.equipSlots[kSlotChest] = chest;
    EXPECT_EQ(player.ComputeBurdenPercent(), 9);  // 30 of 325

    player.traits[kTraitCarryingCapacity] = 3;  // 400
    player.fever = 1;                           // 320
    EXPECT_EQ(player.ComputeBurdenPercent(), 9);
    player.traits[kTraitCarryingCapacity] = 0;
    player.fever = 0;
    player.equipSlots[kSlotChest] = -1;
    WearAccessory(kSlotRightRing, 11);  // 12 × 33 = 396
    // The percentage is cut, not rounded: 30 of 396 is 7.6 %, shown 7. Likewise 30 of 320 above is
    // 9.4 %, shown 9.
    EXPECT_EQ(player.ComputeBurdenPercent(), 7);
}

TEST_F(CombatFigures, NoStrengthLeftStillGivesABurden) {
    player.strength = 0;
    itemKinds[kPack].weight = 2;
    Carry(kPack);
    // A weight of 2 gives 200 %, the percentage of a capacity of 1.
    EXPECT_EQ(player.ComputeBurdenPercent(), 200);
}

}  // namespace
