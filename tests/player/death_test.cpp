// The death check: the cause with the character's pronouns, the three
// rescues, and the death with its screen and its end.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/game.h"
#include "monsters/monster_fight_fixture.h"
#include "player/cause_of_death.h"
#include "records/high_scores.h"
#include "records/save_game.h"
#include "support/named_game.h"
#include "support/working_directory.h"
#include "toolkit/message_log.h"
#include "toolkit/terminal.h"
#include "world/game_status.h"

namespace {

using namespace conditions;
using namespace fight;

TEST(CauseOfDeath, PronounsReplaceTheFirstOfEachPlaceholder) {
    struct Case {
        const char* pronoun;
        const char* cause;
        const char* text;
    };
    const Case cases[] = {
        {"She", "HE electrocuted HIMSELF with a lightning bolt.", "She electrocuted herself with a lightning bolt."},
        {"He", "A monster exploded on HIS face.", "A monster exploded on his face."},
        {"Xe", "A trap full of icy spikes shred HIM.", "A trap full of icy spikes shred xem."},
        {"It", "HE slipped on an icy floor and cracked HIS head.", "Xe slipped on an icy floor and cracked xir head."},
        {"He", "The cold took everything.", "The cold took everything."},
        {"She", "HE saw HE fall.", "She saw HE fall."},
    };
    for (const Case& c : cases) EXPECT_EQ(FillInPronouns(c.cause, c.pronoun), c.text) << c.cause;
}

// A rat whose every blow lands for 50 beside a character of 5 hit points out of 40, poisoned.
Monster* PrepareADeadlyBlow() {
    Monster* killer = PlaceFighter(11, 10, "rat");
    killer->toHitThreshold = 0;
    killer->damageBound1 = killer->damageBound2 = 50;
    killer->glyph = 'R';
    player.hp = 5;
    player.maxHp = 40;
    player.sp = 0;
    player.maxSp = 12;
    player.poison = 9;
    return killer;
}

class Death : public FightScreenTest {
protected:
    Monster* killer = nullptr;
    void SetUp() override {
        FightScreenTest::SetUp();
        killer = PrepareADeadlyBlow();
    }
    // A blow that lands, plainly.
    static void SeedForAPlainBlow() {
        SeedFor([](RandomMother& r) { return r.Random(1001) > 0 && r.Random(100) != 0 && r.Random(500) != 0 && r.Random(500) != 0; });
    }
};

TEST_F(Death, AliveIsAliveAndZeroIsDead) {
    player.hp = 1;
    player.CheckPlayerDeath("HE was killed by a rat.", 'r');  // nothing happens
    EXPECT_EQ(player.deathsAverted, 0);
    player.hp = 0;
    player.insured = 1;
    Type("  ");
    EXPECT_FALSE(RunUntilItWaitsForAKey([] { player.CheckPlayerDeath("HE was killed by a rat.", 'r'); }));
    EXPECT_EQ(player.deathsAverted, 1);
}

// The prediction goes first and spares the amulet; the amulet goes before the insurance.
TEST_F(Death, RescuesComeInTheirOrderAndAreUsedUp) {
    struct Case {
        const char* name;
        int32_t predicted;
        bool amulet;
        bool insured;
        int32_t temperature;
        int32_t hp;
        int32_t temperatureAfter;
        bool amuletAfter;
        bool insuredAfter;
        const char* words;
        const char* keys;  // the prediction's long words fill the window once: a -More-
    };
    const Case cases[] = {
        {"prediction", 'r', true, true, 200, 40, 5000, true, true, "\"Your prediction was accurate.", "   "},
        {"amulet", '-', true, true, 200, 40, 5000, false, true, "The shattered amulet grants you another chance.", "  "},
        {"insurance, cold", '-', false, true, 200, 20, 500, false, false, "True to the deal, the Sage heals and cures you",
         "  "},
        {"insurance, hot", '-', false, true, 9800, 20, 9500, false, false, "True to the deal", "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        PrepareConditions();
        SeeFloor(0);
        killer = PrepareADeadlyBlow();
        player.frostbite = 100;
        player.frostbiteMaxHpLoss = 8;
        player.maxHp = 32;
        player.predictedKiller = c.predicted;
        player.insured = c.insured ? 1 : 0;
        player.bodyTemperature = c.temperature;
        Wear(kSlotMainWeapon, kWeaponKind);
        if (c.amulet) WearAccessory(kSlotAmulet, kPropertyLifeSaving);
        WearSturdily(kSlotClothShirt, kClothKind);
        // The blow lands plainly; the shirt's wear roll comes before the rare blows.
        SeedFor([](RandomMother& r) {
            return r.Random(1001) > 0 && r.Random(100) != 0 && r.Random(17) >= 0 && r.Random(500) != 0 && r.Random(500) != 0;
        });
        Type(c.keys);
        EXPECT_FALSE(RunUntilItWaitsForAKey([this] { killer->MonsterMeleeAttack(); }));
        EXPECT_EQ(player.maxHp, 40);  // frostbite gave back what it took
        EXPECT_EQ(player.hp, c.hp);
        EXPECT_EQ(player.sp, 12);
        EXPECT_EQ(player.poison, 0);
        EXPECT_EQ(player.frostbite, 0);
        EXPECT_EQ(player.bodyTemperature, c.temperatureAfter);
        EXPECT_EQ(player.deathsAverted, 1);
        EXPECT_EQ(player.predictedKiller, '-');
        EXPECT_EQ(player.insured, c.insuredAfter ? 1 : 0);
        EXPECT_EQ(player.equipSlots[kSlotAmulet] >= 0, c.amuletAfter);
        // The shirt, carried after the amulet, keeps its slot through the renumbering.
        ASSERT_GE(player.equipSlots[kSlotClothShirt], 0);
        EXPECT_EQ(player.inventory[player.equipSlots[kSlotClothShirt]].kind, kClothKind);
        EXPECT_EQ(player.inventory[player.equipSlots[kSlotMainWeapon]].kind, kWeaponKind);
        EXPECT_EQ(player.inventory.size(), c.amuletAfter ? 3u : 2u);
        EXPECT_NE(Messages().find(c.words), std::string::npos) << Messages();
        EXPECT_EQ(Messages().find("You die... Press space."), Messages().find("You die"));
    }
}

// Without a rescue the death screen waits for space over the map.
TEST_F(Death, ADeathShowsTheDeathScreen) {
    SeedForAPlainBlow();
    EXPECT_TRUE(RunUntilItWaitsForAKey([this] { killer->MonsterMeleeAttack(); }));
    EXPECT_EQ(Row(19).substr(0, 52), "The rat hits you. You die... Press space.           ");
    EXPECT_EQ(CharAt(10, 11), 'R');  // the map is drawn with the killer on it
    EXPECT_EQ(gameInPlay, 0);         // nothing is saved from here on
}

// A score file that cannot be written is told once the death has been seen,
// and the notice waits for the space bar before the Hall of Fame, which then
// lists only what the file keeps.
TEST_F(Death, AScoreFileThatCannotBeWrittenIsReported) {
    const ScopedWorkingDirectory directory;
    std::filesystem::create_directory("scores.hmd");  // a folder where the file goes: the write fails
    for (const char* keys : {" ", "  "}) {
        SCOPED_TRACE(keys);
        ResetGameState();
        PrepareConditions();
        SeeFloor(0);
        floorArray[0].At(player.x, player.y).monsterPresent = 1;
        killer = PrepareADeadlyBlow();
        SeedForAPlainBlow();
        Type(keys);
        EXPECT_TRUE(RunUntilItWaitsForAKey([this] { killer->MonsterMeleeAttack(); }));
        if (std::string(keys) == " ") {
            EXPECT_NE(Messages().find("You die... Press space. The high score file couldn't be written, so this result "
                                      "is not kept."),
                      std::string::npos)
                << Messages();
            EXPECT_NE((Row(19) + Row(20)).find("as they were. Press space."), std::string::npos) << Row(19) << Row(20);
        } else {
            EXPECT_EQ(TextAt(10, 20, 42), "No high scores yet. Press a key to return.");
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory("scores.hmd"));
}

// The post-mortems in a folder, read whole.
std::vector<std::string> ReportsIn(const std::string& folder) {
    std::vector<std::string> reports;
    if (!std::filesystem::is_directory(folder)) return reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find("'s post-mortem (") == std::string::npos) continue;
        std::ifstream file(entry.path());
        reports.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return reports;
}

// A terminal closed at the first wait of the death ends the program there: the
// score and the post-mortem are written by then, and the post-mortem tells the
// blow that killed and the death's own words.
TEST_F(Death, ATerminalClosedAtTheDeathLosesNoRecord) {
    const ScopedWorkingDirectory directory;
    std::snprintf(player.name, sizeof player.name, "%s", "Tester");
    InstallToolkitHooks();
    SeedForAPlainBlow();
    EXPECT_EXIT(
        {
            pendingTerminationSignal = SIGHUP;
            killer->MonsterMeleeAttack();
        },
        ::testing::ExitedWithCode(1), "");
    highScores.LoadHighScores();
    EXPECT_STREQ(highScores.entries[0].name, "Tester");
    const std::vector<std::string> reports = ReportsIn("Mortems");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("The rat hits you. You die... Press space.\n"), std::string::npos) << reports[0];
}

// A hang-up at the edge of death in "-name" mode, at the "-More-" of the
// killing blow or at a rescue's own waits, waits for the death check: a due
// rescue is applied and the game saved; a death is recorded, then the save goes.
TEST_F(Death, AHangUpAtTheEdgeOfDeathNeverLosesTheCharacter) {
    struct Case {
        const char* name;
        bool insured;
    };
    for (const Case c : {Case{"insured", true}, Case{"uninsured", false}}) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        PrepareConditions();
        SeeFloor(0);
        floorArray[0].At(player.x, player.y).monsterPresent = 1;
        killer = PrepareADeadlyBlow();
        const ScopedWorkingDirectory directory;
        std::filesystem::create_directories("Data/Tester");
        std::ofstream("Data/Tester/Tester.hmd") << "the last save";
        ASSERT_EQ(PlayNamedCharacter("Tester"), "");
        std::snprintf(player.name, sizeof player.name, "%s", "Tester");
        player.insured = c.insured ? 1 : 0;
        InstallToolkitHooks();
        gameInPlay = 1;
        // The message rows are all but full: the killing blow's words need a "-More-".
        PrintWords(std::string(150, 'x') + " " + std::string(60, 'y') + " ");
        SeedForAPlainBlow();
        EXPECT_EXIT(
            {
                pendingTerminationSignal = SIGHUP;
                killer->MonsterMeleeAttack();
                ReadKey();  // where the game meets the signal, once the character lives again
            },
            ::testing::ExitedWithCode(1), "");
        highScores.LoadHighScores();
        const std::vector<std::string> reports = ReportsIn("Data/Tester");
        if (c.insured) {
            EXPECT_STRNE(highScores.entries[0].name, "Tester");
            EXPECT_TRUE(reports.empty());
            ResetGameState();
            ASSERT_TRUE(LoadGame());
            EXPECT_EQ(player.hp, 20);
            EXPECT_EQ(player.insured, 0);
        } else {
            EXPECT_STREQ(highScores.entries[0].name, "Tester");
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find("hits you. You die... Press space."), std::string::npos) << reports[0];
            EXPECT_FALSE(std::filesystem::exists("Data/Tester/Tester.hmd"));
        }
    }
}

// After the final screens the game ends; in "-name" mode the save goes first:
// the save of the command line's name, even when the character was copied
// from another one whose name it still holds.
TEST_F(Death, TheGameEndsAfterTheFinalScreensAndTheNamedSaveIsRemoved) {
    const ScopedWorkingDirectory directory;
    std::filesystem::create_directories("Data/Tester");
    std::filesystem::create_directories("Data/Bob");
    std::ofstream("Data/Tester/Tester.hmd") << "save";
    std::ofstream("Data/Bob/Bob.hmd") << "the original's save";
    ASSERT_EQ(PlayNamedCharacter("Tester"), "");
    std::snprintf(player.name, sizeof player.name, "%s", "Bob");
    SeedForAPlainBlow();
    // The death's space, a key for the hall of fame the score entered, then the inventory
    // (empty: it only says so), equipment and message screens close with z, and a key for
    // each of the character's pages.
    Type("  zz   ");
    EXPECT_EXIT(killer->MonsterMeleeAttack(), ::testing::ExitedWithCode(1), "");
    EXPECT_FALSE(std::filesystem::exists("Data/Tester/Tester.hmd"));
    EXPECT_TRUE(std::filesystem::exists("Data/Bob/Bob.hmd"));
    EXPECT_EQ(ReportsIn("Data/Bob").size(), 0u);
    EXPECT_EQ(ReportsIn("Data/Tester").size(), 1u);
}

}  // namespace
