// The shoot command and one arrow's flight.
#include <gtest/gtest.h>

#include <string>

#include "item_use/ranged_fixture.h"
#include "world/floor_feeling.h"
#include "world/monster_abilities.h"
#include "world/skill_def.h"

using namespace ranged;

namespace {

// A monster's dodge raises the to-hit threshold for the roll: far below any roll every
// arrow hits, far above every arrow misses or is dodged.
constexpr int32_t kSureHit = -5000;
constexpr int32_t kSureMiss = 5000;

using ShootingTest = RangedScreenTest;

// A rat of the hit points three squares east of the character, stored as the
// target, its dodge set; the character with a bow and the arrows.
Monster* AimAtRat(int32_t hp, int32_t dodge, int32_t arrows) {
    Monster* rat = fight::PlaceFighter(13, 10);
    rat->hp = rat->maxHp = hp;
    rat->dodge = dodge;
    ArmWithBow(arrows);
    player.target = rat;
    return rat;
}

// The ring case also carries a bow and arrows, so its refusal is shown to come before the checks
// for those two.
TEST_F(ShootingTest, RefusalsUseNoTurnAndShowNoCursor) {
    struct Case {
        const char* what;
        bool ring, bow, arrows;
        const char* message;
    };
    const Case cases[] = {
        {"melee-only ring", true, true, true, "Your ring glows. Only melee combat feels like an option!"},
        {"no bow", false, false, true, "Equip a ranged weapon."},
        {"no arrows", false, true, false, "You need more arrows."},
    };
    for (const Case& c : cases) {
        // Fixture setup runs once per test, so each case rebuilds the world itself; otherwise the
        // bow or arrows of one case would still be there for the next.
        ResetGameState();
        conditions::PrepareConditions();
        SeeFloor(0);
        DefineRangedKinds();
        if (c.ring) conditions::WearAccessory(kSlotRightRing, kPropertyNoRangedWeapons);
        if (c.bow) fight::WearSturdily(kSlotMainWeapon, kBowKind);
        if (c.arrows) Carry(kArrowKind);
        // A fighter stands in view, so the refusal, not the lack of a monster, is what stops the
        // shot.
        fight::PlaceFighter(12, 10);
        // Shoot returns the turns it used: 0 for each refusal here, 1 for a fired shot in the
        // tests below.
        EXPECT_EQ(player.Shoot(), 0) << c.what;
        EXPECT_NE(Messages().find(c.message), std::string::npos) << c.what << ": " << Messages();
        // A null target after the call shows that no aiming ran that could have stored one.
        EXPECT_EQ(player.target, nullptr) << c.what;
    }
}

TEST_F(ShootingTest, AStoredTargetInViewIsShotAtOnceAndTheLastArrowLeavesTheInventory) {
    Monster* rat = AimAtRat(100, kSureHit, 1);
    EXPECT_EQ(player.Shoot(), 1);
    EXPECT_EQ(CarriedArrows(), 0);
    EXPECT_EQ(player.inventory.size(), 1u);  // only the bow
    // Entry 0 is still the bow once the emptied arrow entry is gone, so the main-weapon slot keeps
    // naming it.
    EXPECT_EQ(player.equipSlots[kSlotMainWeapon], 0);
    EXPECT_LT(rat->hp, 100);
    // A find result of 0 means the shot's report opens the log, with nothing said before it.
    EXPECT_EQ(Messages().find("You shoot"), 0u) << Messages();
}

TEST_F(ShootingTest, WithoutATargetTheCursorAsksAndLeavingItUsesNoTurn) {
    fight::PlaceFighter(13, 10);
    ArmWithBow(3);
    // 'z' leaves the cursor: no turn is used and all three arrows stay.
    Type("z");
    EXPECT_EQ(player.Shoot(), 0);
    EXPECT_EQ(CarriedArrows(), 3);
    // 'f' confirms on the rat the cursor starts on; one arrow leaves, and the rat stays stored as
    // the target.
    Type("f");
    EXPECT_EQ(player.Shoot(), 1);
    EXPECT_EQ(CarriedArrows(), 2);
    EXPECT_NE(player.target, nullptr);
}

TEST_F(ShootingTest, ThePromptNamesTheShootAndThrowKeys) {
    fight::PlaceFighter(13, 10);
    ArmWithBow(3);
    // With no key typed, Shoot stops at the aiming prompt, so rows 19 and 20 can be read while it
    // waits.
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { player.Shoot(); }));
    EXPECT_EQ(TextAt(19, 0, 41), "Select a target, Z = exit, f or t = shoot");
    EXPECT_EQ(ColourAt(19, 0), kLightCyan);
    EXPECT_EQ(TextAt(20, 0, 3), "rat");
}

TEST_F(ShootingTest, AMissLandsTheArrowAndKeepsAPreparedShotButNotAnAccurateOne) {
    Monster* rat = fight::PlaceFighter(13, 10);
    ArmWithBow(10);
    rat->dodge = kSureMiss;
    player.target = rat;
    player.preparedSkill = kSkillBrutalShot;
    player.Shoot();
    // A brutal shot that misses stays prepared for the next shot.
    EXPECT_EQ(player.preparedSkill, kSkillBrutalShot);
    EXPECT_EQ(rat->hp, 10);
    // The missed arrow still leaves the inventory: ten carried, nine left.
    EXPECT_EQ(CarriedArrows(), 9);
    const std::string said = Messages();
    // The roll decides between a plain miss and a dodge, so either message passes.
    EXPECT_TRUE(said.find("You miss the rat.") != std::string::npos ||
                said.find("The rat dodges your attack.") != std::string::npos)
        << said;

    // An accurate shot that is not sure is used up all the same.
    player.preparedSkill = kSkillAccurateShot;
    // The seed's first Random(10) falls in 0 to 4, which the test treats as an accurate shot that
    // is not sure; against kSureMiss it misses, and the skill is still cleared.
    fight::SeedFor([](RandomMother& r) { return r.Random(10) <= 4; });
    player.Shoot();
    EXPECT_EQ(player.preparedSkill, 0);
    EXPECT_EQ(rat->hp, 10);
}

TEST_F(ShootingTest, ASureAccurateShotHitsWhateverTheRoll) {
    Monster* rat = AimAtRat(100, kSureMiss, 10);
    player.preparedSkill = kSkillAccurateShot;
    // Here the seed's first Random(10) falls in 5 to 9, which makes the accurate shot sure, so it
    // hits despite kSureMiss.
    fight::SeedFor([](RandomMother& r) { return r.Random(10) > 4; });
    player.Shoot();
    EXPECT_LT(rat->hp, 100);
    EXPECT_EQ(player.preparedSkill, 0);
}

TEST_F(ShootingTest, ADoubleShotStopsWhenArrowsRunOutOrTheTargetDies) {
    // With one arrow the double shot fires once, says there are not enough arrows, uses one turn
    // and clears the skill.
    AimAtRat(1000, kSureHit, 1);
    player.preparedSkill = kSkillDoubleShot;
    EXPECT_EQ(player.Shoot(), 1);
    EXPECT_NE(Messages().find("Not enough arrows."), std::string::npos) << Messages();
    EXPECT_EQ(player.preparedSkill, 0);

    // A kill with the first arrow clears the target: no second arrow leaves.
    Monster* weak = fight::PlaceFighter(11, 11);
    weak->hp = 1;
    weak->dodge = kSureHit;
    Carry(kArrowKind);
    // Five arrows mean a stop after one can only come from the kill: 5 to 4.
    player.inventory.back().quantity = 5;
    player.target = weak;
    player.preparedSkill = kSkillDoubleShot;
    const int32_t kills = player.kills;
    player.Shoot();
    EXPECT_EQ(CarriedArrows(), 4);
    EXPECT_EQ(weak->alive, 0);
    EXPECT_EQ(player.kills, kills + 1);
    EXPECT_EQ(player.target, nullptr);
}

TEST_F(ShootingTest, APenetratingShotSpendsAndLandsNoArrow) {
    Monster* rat = fight::PlaceFighter(13, 10);
    rat->hp = rat->maxHp = 100;
    ArmWithBow(4);
    rat->dodge = kSureHit;
    player.preparedSkill = kSkillPenetratingShot;
    // ResolveShot resolves one arrow against the given monster without Shoot's checks; a
    // penetrating shot leaves the carried count at 4 and no arrow on the rat's square.
    player.ResolveShot(rat);
    EXPECT_EQ(CarriedArrows(), 4);
    EXPECT_EQ(LyingOn(13, 10, kArrowKind), 0);
    EXPECT_LT(rat->hp, 100);
}

TEST_F(ShootingTest, ADeflectingMonsterTurnsArrowsAwayExceptWhereEveryoneIsStupid) {
    Monster* rat = fight::PlaceFighter(13, 10, "rat", kAbilityDeflectsMissiles);
    rat->hp = rat->maxHp = 100;
    ArmWithBow(10);
    rat->dodge = kSureHit;
    // The seed's first Random(10) is below 5, which lets the deflecting rat turn the arrow away,
    // so its hp stays 100.
    fight::SeedFor([](RandomMother& r) { return r.Random(10) < 5; });
    player.ResolveShot(rat);
    EXPECT_EQ(rat->hp, 100);
    EXPECT_NE(Messages().find("The monster deflects your arrow!"), std::string::npos);

    // The stupid feeling on floor 0 switches deflection off, so the same draw now lets the arrow
    // hit.
    floorArray[0].feeling = kFeelingStupid;
    fight::SeedFor([](RandomMother& r) { return r.Random(10) < 5; });
    player.ResolveShot(rat);
    EXPECT_LT(rat->hp, 100);
}

// Whatever stands on the line before it, a monster's name of two words is one piece.
TEST_F(ShootingTest, AMonstersNameIsNeverPartedByTheLineBreak) {
    Type(std::string(200, ' '));  // the -More- of a full page
    Monster* chameleon = fight::PlaceFighter(13, 10, "arctic chameleon");
    ArmWithBow(1000);
    struct Case {
        const char* what;
        int32_t threshold;
        int32_t dodge;
        const char* rest;
    };
    const Case cases[] = {
        {"hit", 0, kSureHit, "chameleon."},
        {"miss", kSureMiss, 0, "chameleon."},
        {"dodge", 0, kSureMiss, "chameleon dodges"},
    };
    for (const Case& c : cases) {
        const int32_t width = WidthThatPartsAName(
            [&] {
                // The lambda resets hp, dodge, threshold and bow durability each time it runs, so
                // repeated shots never kill the chameleon or break the bow.
                chameleon->hp = chameleon->maxHp = 100000;
                chameleon->dodge = c.dodge;
                // The miss case raises the character's threshold instead of the dodge, so the shot
                // fails as a plain miss; the dodge case keeps threshold 0 and uses a kSureMiss
                // dodge.
                player.toHitThreshold = c.threshold;
                player.inventory[static_cast<std::size_t>(player.equipSlots[kSlotMainWeapon])].durability = 100;
                player.ResolveShot(chameleon);
            },
            "arctic", c.rest);
        EXPECT_EQ(width, -1) << c.what << ": " << Messages();
    }
}

TEST_F(ShootingTest, TheHorrifiedCannotShootAtAFearsomeMonster) {
    Monster* ghost = fight::PlaceFighter(13, 10, "ghost", kAbilityFear);
    ArmWithBow(3);
    // A horror of 5 against a monster with the fear ability refuses the shot, costing no turn and
    // no arrow.
    player.horror = 5;
    player.target = ghost;
    EXPECT_EQ(player.Shoot(), 0);
    EXPECT_EQ(CarriedArrows(), 3);
    EXPECT_NE(Messages().find("You're too horrified to shoot at that monster!"), std::string::npos);
}

}  // namespace

namespace {

// A bow cut in half by the first arrow of a double shot fires no second one.
TEST_F(ShootingTest, ABowBrokenByTheFirstArrowEndsTheVolley) {
    bool broke = false;
    // Breaking depends on the roll, so seeds 1 to 2999 are tried until one cuts the bow with the
    // first arrow; the test fails if none does.
    for (uint32_t seed = 1; seed < 3000 && !broke; ++seed) {
        ResetGameState();
        conditions::PrepareConditions();
        SeeFloor(0);
        DefineRangedKinds();
        Monster* rat = fight::PlaceFighter(13, 10);
        rat->hp = rat->maxHp = 1000;
        rat->dodge = kSureHit;
        ArmWithBow(10);
        // Durability 1 lets the first wear event break the bow, which ArmWithBow puts at entry 0.
        player.inventory[0].durability = 1;
        player.target = rat;
        player.preparedSkill = kSkillDoubleShot;
        rng.RandomInit(seed);
        // The space answers the break's press-space prompt, which would otherwise wait for a key.
        Type(" ");  // "cut in half! Press space."
        EXPECT_EQ(player.Shoot(), 1);
        broke = player.equipSlots[kSlotMainWeapon] == -1;
        if (broke) {
            // Only the first of ten arrows left, so the broken bow fired no second arrow.
            EXPECT_EQ(CarriedArrows(), 9) << seed;
        }
    }
    EXPECT_TRUE(broke);
}

}  // namespace
