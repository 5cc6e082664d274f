/*
 * Draws single skill records into the right-hand information window and reads the screen back to
 * check text, alignment and colours. Tests change the player or a record's learned flag before
 * drawing, so each draw reflects the state just set.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/screen_test.h"
#include "world/player.h"
#include "world/skill_def.h"

namespace {

class SkillInfoWindow : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        InitSkillTable();
    }

    // The window's part of a row, without trailing blanks.
    std::string Window(int row) const {
        // Columns 41 to 79, 39 characters in all, make up the window.
        const std::string text = TextAt(row, 41, 39);
        const size_t end = text.find_last_not_of(' ');
        // A row with no non-space character gives npos, which becomes the empty string that the
        // blank-line checks compare against.
        return end == std::string::npos ? "" : text.substr(0, end + 1);
    }
};

TEST_F(SkillInfoWindow, RequirementLinesLineUpWhateverTheNumberOfDigits) {
    skillTable[0].DrawSkillInfo();  // "Accurate strike": Str 14, Dex 10, Agi 11, level 3
    // The "now" half starts 22 characters into the window whatever the digits: "Strength req: 14"
    // is 16 characters plus 6 blanks, and "Level req: 3" is 12 plus 10.
    EXPECT_EQ(Window(4), "Strength req: 14      Strength now: 12");
    EXPECT_EQ(Window(5), "Vitality req: 0       Vitality now: 11");
    EXPECT_EQ(Window(6), "Dexterity req: 10     Dexterity now: 9");
    EXPECT_EQ(Window(7), "Agility req: 11       Agility now: 9");
    EXPECT_EQ(Window(8), "Stamina req: 0        Stamina now: 9");
    EXPECT_EQ(Window(9), "Level req: 3          Level now: 1");
    EXPECT_EQ(Window(11), "You have a skill point to learn this");
    EXPECT_EQ(Window(13), "SP consumption: 10");
    EXPECT_EQ(Window(15), "Tier 1 offensive skill.");
    EXPECT_EQ(Window(16), "");
    EXPECT_EQ(Window(17), "Your next normal strike has an");
    EXPECT_EQ(Window(21), "Preparing this doesn't consume a turn.");
}

TEST_F(SkillInfoWindow, UnmetRequirementsAreRedMetOnesGreen) {
    skillTable[0].DrawSkillInfo();
    const int expected[] = {12, 10, 12, 12, 10, 12};  // rows 4 to 9
    // 12 marks an unmet row and 10 a met one. Strength 14 against 12, Dexterity 10 against 9,
    // Agility 11 against 9 and level 3 against 1 are unmet, while Vitality and Stamina need 0.
    for (int row = 4; row <= 9; ++row) EXPECT_EQ(ColourAt(row, 41), expected[row - 4]) << Window(row);
    EXPECT_EQ(ColourAt(11, 41), 10);
    EXPECT_EQ(ColourAt(13, 41), 11);
    EXPECT_EQ(ColourAt(15, 41), 3);
}

TEST_F(SkillInfoWindow, LearnStateAndCostLinesFollowTheRecord) {
    player.skillPoints = 0;
    player.stamina = 14;
    player.vitality = 14;
    player.level = 6;
    // Meeting every requirement is not enough: with no skill points the learn line gets the same
    // code 12 as an unmet requirement.
    skillTable[30].DrawSkillInfo();  // "Wild regeneration": every requirement met
    EXPECT_EQ(Window(11), "No skill points to learn this");
    EXPECT_EQ(ColourAt(11, 41), 12);
    for (int row = 4; row <= 9; ++row) EXPECT_EQ(ColourAt(row, 41), 10) << Window(row);
    EXPECT_EQ(Window(13), "SP consumption: Variable");

    skillTable[43].learned = 1;  // "Passive: Enhanced speed"
    skillTable[43].DrawSkillInfo();
    EXPECT_EQ(Window(11), "You know this skill");
    EXPECT_EQ(Window(13), "SP consumption: No cost, passive effect");
    // Row 19 would keep text from the previous draw if the window were not blanked before each
    // one.
    EXPECT_EQ(Window(19), "") << "the window is cleared before the shorter description";
}

// "Yell" has a description line of 40 characters, one more than the window holds.
TEST_F(SkillInfoWindow, DescriptionStopsAtTheLastColumn) {
    skillTable[32].DrawSkillInfo();
    EXPECT_EQ(Window(19), "monsters. The skill isn't 100% reliable");
    // The 40th character, the final period, must not spill onto the next screen row at column 0.
    EXPECT_EQ(CharAt(20, 0), ' ');
}

}  // namespace
