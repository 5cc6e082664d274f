/*
 * Tests of the help screen and the quit-without-saving prompt: keys are typed ahead, the screen
 * function runs, and the drawn text and colours are read back by row and column. The help screen
 * prints each command's current key from keyTable, so tests rebind keys first. The quit tests
 * check that only a capital Y ends the program, and that the save removed is a "-name"
 * character's.
 */
#include <filesystem>
#include <fstream>

#include "shell/quitting.h"
#include "support/screen_test.h"
#include "support/named_game.h"
#include "support/working_directory.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "world/command_keys.h"
#include "world/player.h"

namespace {

class HelpScreen : public ScreenTest {};

TEST_F(HelpScreen, ListsEveryCommandWithItsBoundKey) {
    // Binding north to 'k' shows that the listed key comes from the table.
    keyTable[kCommandNorth] = 'k';
    ASSERT_TRUE(RunUntilItWaitsForAKey([] { player.ShowHelpScreen(); }));
    struct Case {
        int row;
        int column;
        const char* text;
        ColourCode colour;
    };
    const Case cases[] = {
        {0, 34, "Help Screen", 3},          {1, 1, "Movement:", 3},
        {3, 3, "k = Move/attack north", 11}, {10, 3, "5 = Rest one turn", 11},
        {13, 3, "w = Quick move/quick rest", 11}, {15, 8, "-Rest 50 turns or until healed", 3},
        {22, 3, "x = Swap to readied weapon(s)", 11}, {1, 41, "General:", 3},
        {8, 48, "-Includes sacrificing on altars", 3}, {15, 43, "? = This screen", 11},
        {17, 43, "Q = Quit without saving", 11}, {23, 43, "v = Cycle selected quick skill", 11},
        {24, 30, "Press a key to exit", 3},
    };
    // Each text is compared over its own length only, and its colour at its first cell.
    for (const Case& c : cases) {
        const int length = static_cast<int>(std::string(c.text).size());
        EXPECT_EQ(TextAt(c.row, c.column, length), c.text);
        EXPECT_EQ(ColourAt(c.row, c.column), c.colour) << c.text;
    }
    // Column 39 divides the two halves: rows 1 to 23 hold a '|' in colour 3.
    for (int row = 1; row <= 23; ++row) {
        EXPECT_EQ(CharAt(row, 39), '|') << row;
        EXPECT_EQ(ColourAt(row, 39), 3) << row;
    }
}

TEST_F(HelpScreen, AnUnboundCommandShowsABlankKey) {
    // A key of 0 shows as a blank before " = Pray".
    keyTable[kCommandPray] = 0;
    ASSERT_TRUE(RunUntilItWaitsForAKey([] { player.ShowHelpScreen(); }));
    EXPECT_EQ(TextAt(11, 43, 10), "  = Pray  ");
}

TEST_F(HelpScreen, AnyKeyLeavesForTheGameScreen) {
    // The key is typed before the call, so the screen closes at once and the game screen, with '@'
    // and "HP: ", is redrawn.
    Type("x");
    player.ShowHelpScreen();
    EXPECT_EQ(Row(0).find("Help Screen"), std::string::npos);
    EXPECT_EQ(CharAt(0, 0), '@');
    EXPECT_EQ(TextAt(23, 0, 4), "HP: ");
}

class QuitPrompt : public ScreenTest {};

TEST_F(QuitPrompt, OnlyCapitalYQuitsAndNLeavesTheRowsBlank) {
    DrawText("old message", 0, 19, 11);
    // None of these is a capital Y, so the call returns and rows 19 to 21 are blanked.
    Type("yqn");
    QuitWithoutSaving();
    for (int row = 19; row <= 21; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;

    Type("N");
    QuitWithoutSaving();
    Type("x");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { QuitWithoutSaving(); }));
    EXPECT_EQ(TextAt(20, 0, 49), "Do you really want to quit without saving? (Y/n) ");
    EXPECT_EQ(ColourAt(20, 0), 11);
}

TEST_F(QuitPrompt, CapitalYEndsTheProgramAndRemovesOnlyANamedCharactersSave) {
    const ScopedWorkingDirectory directory;
    std::filesystem::create_directories("Data/Tester");
    std::ofstream("Data/Tester/Tester.hmd") << "save";
    std::ofstream("Tester.hmd") << "save";
    std::snprintf(player.name, sizeof player.name, "%s", "Tester");

    Type("Y");
    // The exit runs in a child process; outside "-name" mode the folder's save stays.
    EXPECT_EXIT(QuitWithoutSaving(), ::testing::ExitedWithCode(1), "");
    EXPECT_TRUE(std::filesystem::exists("Data/Tester/Tester.hmd"));  // not in "-name" mode

    // With the character claimed, the quit removes only its own save.
    ASSERT_EQ(PlayNamedCharacter("Tester"), "");
    Type("Y");
    EXPECT_EXIT(QuitWithoutSaving(), ::testing::ExitedWithCode(1), "");
    EXPECT_FALSE(std::filesystem::exists("Data/Tester/Tester.hmd"));
    EXPECT_TRUE(std::filesystem::exists("Tester.hmd"));
}

}  // namespace
