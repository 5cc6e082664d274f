// The use-skill screen: the rows and their costs, moving through pages,
// marking the quick skill, and using a skill; the quick-skill keys.
#include <algorithm>
#include <string>
#include <vector>

#include "skills/skill_use_fixture.h"
#include "world/floor_feeling.h"

namespace {

using skilluse::Learn;
using skilluse::PositionOf;

// The quick-skill mark '*' stands in this column of a list row, and costs start at column 0.
constexpr int32_t kMarkColumn = 10;
// Skill names start here, and their colour tells whether the row is highlighted and affordable.
constexpr int32_t kNameColumn = 28;


// Learns the first `count` skills of the table.
void LearnFirst(int32_t count) {
    // Only sets flags, so records beyond count keep whatever learned flag they had.
    for (int32_t position = 0; position < count; ++position) skillTable[position].learned = 1;
}

using SkillRows = SkillScreenTest;

TEST_F(SkillRows, CostsMarksAndColoursKeepTheirColumns) {
    struct Case {
        const char* name;
        int32_t effect;
        int32_t level;
        int32_t sp;
        bool quick;
        const char* cost;
        ColourCode nameColour;
    };
    // Dash costs 8 and Accurate strike 10, so 9 SP gives the unaffordable colour. At level 4,
    // Warrior's strength shows a cost that follows the SP held: 0 SP shows 1, 5 shows 5, and 10 is
    // capped at 8.
    const Case cases[] = {
        {"one digit, affordable", kSkillDash, 1, 50, true, "8", kLightGreen},
        {"two digits", kSkillAccurateStrike, 1, 50, false, "10", kLightGreen},
        {"too dear", kSkillAccurateStrike, 1, 9, false, "10", kLightRed},
        {"boost with no points", kSkillWarriorsStrength, 4, 0, false, "1", kLightRed},
        {"boost below its price", kSkillWarriorsStrength, 4, 5, false, "5", kLightGreen},
        {"boost above its full price", kSkillWarriorsStrength, 4, 10, false, "8", kLightGreen},
        {"wild rage stays at 1", kSkillWildRage, 10, 50, false, "1", kLightGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t position = PositionOf(c.effect);
        player.level = c.level;
        player.sp = c.sp;
        player.quickSkill = c.quick ? position : -1;
        // Every case draws over the same row 4, so the checks also catch leftovers from the
        // previous case, such as the first case's '*' that the second must clear.
        player.DrawSkillRow(false, 4, position);
        const std::string cost = c.cost;
        // The extra blank catches a stale digit: "8" drawn over "10" must not read "80".
        EXPECT_EQ(TextAt(4, 0, static_cast<int>(cost.size()) + 1), cost + " ");
        EXPECT_EQ(CharAt(4, kMarkColumn), c.quick ? '*' : ' ');
        EXPECT_EQ(TextAt(4, kNameColumn, static_cast<int>(std::string(skillTable[position].name).size())),
                  skillTable[position].name);
        EXPECT_EQ(ColourAt(4, kNameColumn), c.nameColour);
    }
    const int32_t passive = PositionOf(kSkillEnhancedSpeed);
    player.quickSkill = passive;  // a passive skill shows neither cost nor mark
    // Drawn highlighted; a passive record leaves columns 0 to 27 blank, cost and mark included,
    // even as the quick skill.
    player.DrawSkillRow(true, 5, passive);
    EXPECT_EQ(TextAt(5, 0, kNameColumn), std::string(kNameColumn, ' '));
    EXPECT_EQ(TextAt(5, kNameColumn, 23), "Passive: Enhanced speed");
    EXPECT_EQ(ColourAt(5, kNameColumn), kLightBlue + kOnWhite);
}

using UseSkillScreen = SkillScreenTest;

TEST_F(UseSkillScreen, UpFromTheFirstEntryGoesToTheLastOrStays) {
    // 21 skills make two pages of 20 entries on screen rows 4 to 23, with entry 20 alone on the
    // second page.
    LearnFirst(21);
    // '8' moves up; from entry 0 it wraps to entry 20, which turns to the second page.
    Type("8");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { player.UseSkill(); }));
    EXPECT_EQ(TextAt(4, kNameColumn, 10), std::string(skillTable[20].name).substr(0, 10));
    EXPECT_TRUE(Highlighted(4));
    EXPECT_EQ(Row(5), std::string(80, ' '));

    // InitSkillTable keeps learned flags, so the state is reset first rather than just refilled.
    ResetGameState();
    InitSkillTable();
    LearnFirst(1);
    Type("8");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { player.UseSkill(); }));
    // With one skill, up has nowhere to go and the highlight stays on row 4.
    EXPECT_TRUE(Highlighted(4));
}

TEST_F(UseSkillScreen, DownFromTheLastOfTwentyWrapsToTheFirst) {
    LearnFirst(20);
    Type("8");  // to the last entry, row 19 of page 0
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { player.UseSkill(); }));
    EXPECT_TRUE(Highlighted(23));
    // Each UseSkill run starts on the first entry: '8' reaches row 23 again before '2' wraps to
    // row 4.
    Type("82");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { player.UseSkill(); }));
    EXPECT_TRUE(Highlighted(4));
    EXPECT_FALSE(Highlighted(23));
}

TEST_F(UseSkillScreen, EveryMoveLeavesOneRowHighlightedOnTheRightPage) {
    struct Case {
        int32_t learned;
        std::string keys;
        int32_t firstShown;  // the entry on the page's first row
        int row;
    };
    // '2' moves down, '8' up, '+' and '-' turn pages, and 's' marks the quick skill. For example,
    // "+8" with 21 skills shows entry 20, then steps up to entry 19 at the foot of the first page,
    // row 23.
    const Case cases[] = {
        {21, "", 0, 4},
        {21, std::string(19, '2'), 0, 23},
        {21, std::string(20, '2'), 20, 4},  // down from row 19 turns the page
        {21, std::string(21, '2'), 0, 4},   // down from the last wraps to the first page
        {21, "+8", 0, 23},                  // up from the top of page 2
        {21, "22+", 20, 4},                 // a new page starts on its first row
        {21, "22+-", 0, 4},
        {21, "22-", 0, 6},                  // no page before the first
        {21, "22s", 0, 6},                  // marking the quick skill keeps the place
        {3, "8", 0, 6},                     // up from the first wraps on the same page
        {3, "82", 0, 4},
        {1, "28+-", 0, 4},                  // one skill never moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.learned) + " learned, keys " + c.keys);
        // LearnFirst only sets flags, so the previous case's skills are cleared first.
        for (SkillDef& skill : skillTable) skill.learned = 0;
        LearnFirst(c.learned);
        Type(c.keys);
        EXPECT_TRUE(RunUntilItWaitsForAKey([] { player.UseSkill(); }));
        const std::string first = skillTable[c.firstShown].name;
        EXPECT_EQ(TextAt(4, kNameColumn, static_cast<int>(first.size())), first) << Dump();
        std::vector<int> highlighted;
        for (int row = 4; row <= 23; ++row) {
            // Rows with no colour code hold nothing drawn; exactly one drawn row may stand on
            // white.
            if (ColourAt(row, kNameColumn) != kNoColourCode && Highlighted(row)) highlighted.push_back(row);
        }
        EXPECT_EQ(highlighted, std::vector<int>{c.row}) << Dump();
    }
}

TEST_F(UseSkillScreen, PageKeysTurnOnlyToPagesThatHoldSkills) {
    LearnFirst(21);
    // '+' from the first page shows entry 20 on row 4 and moves the highlight there.
    Type("+");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { player.UseSkill(); }));
    EXPECT_TRUE(Highlighted(4));
    EXPECT_EQ(TextAt(4, kNameColumn, 10), std::string(skillTable[20].name).substr(0, 10));
    Type("+-+");  // no page 3: the second '+' does nothing
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { player.UseSkill(); }));
    EXPECT_EQ(TextAt(4, kNameColumn, 10), std::string(skillTable[20].name).substr(0, 10));
}

TEST_F(UseSkillScreen, SMarksTheQuickSkillButNeverAPassiveOne) {
    const int32_t dash = Learn(kSkillDash);
    const int32_t passive = Learn(kSkillEnhancedSpeed);
    const int32_t first = std::min(dash, passive);
    // The lower position is listed first, so '2' is needed only when the passive skill comes
    // before Dash.
    Type(dash == first ? "s" : "2s");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { player.UseSkill(); }));
    EXPECT_EQ(player.quickSkill, dash);
    EXPECT_EQ(CharAt(dash == first ? 4 : 5, kMarkColumn), '*');
    // 's' on the passive row must leave Dash as the quick skill; the trailing 'z' lets the call
    // return instead of waiting for keys.
    Type(passive == first ? "sz" : "2sz");
    EXPECT_EQ(player.UseSkill(), 0);
    EXPECT_EQ(player.quickSkill, dash);
}

TEST_F(UseSkillScreen, DUsesTheSkillUnlessItIsUnderWayOrTooDear) {
    Learn(kSkillCriticalStrike);
    Type("d");
    // Critical strike costs 10 here, so SP falls from 50 to 40.
    EXPECT_EQ(player.UseSkill(), 0);  // a preparation takes no turn
    EXPECT_EQ(player.preparedSkill, kSkillCriticalStrike);
    EXPECT_EQ(player.sp, 40);
    EXPECT_NE(Messages().find("Your eyes itch as you start looking for a weak spot."), std::string::npos);

    Type("dz");  // already prepared: ignored without a word
    EXPECT_EQ(player.UseSkill(), 0);
    EXPECT_EQ(player.sp, 40);
    player.preparedSkill = 0;
    // 9 SP is one short of the cost of 10, so the attempt leaves SP untouched.
    player.sp = 9;
    Type("\nz");
    EXPECT_EQ(player.UseSkill(), 0);
    EXPECT_EQ(player.sp, 9);

    Learn(kSkillDash);
    player.sp = 50;
    player.immobility = 2;
    // '2' relies on Dash standing below Critical strike in the list; the immobilised dash is
    // refused and costs no SP.
    Type("2dz");  // no dash while immobilised
    EXPECT_EQ(player.UseSkill(), 0);
    EXPECT_EQ(player.sp, 50);
}

TEST_F(UseSkillScreen, RefusalsComeInTheirOrder) {
    // Both the floor feeling and dizziness are set, so the refusal that appears shows which check
    // comes first.
    floorArray[0].feeling = kFeelingStupid;
    player.dizziness = 3;
    EXPECT_EQ(player.UseSkill(), 0);
    EXPECT_EQ(TextAt(19, 0, 52), "You feel too stupid to use any skills on this floor!");
    EXPECT_EQ(ColourAt(19, 0), kLightCyan);
    // The floor refusal is drawn on row 19 in its own colour and never reaches the message log,
    // unlike the confusion refusal below.
    EXPECT_EQ(Messages(), "");

    floorArray[0].feeling = kFeelingNone;
    EXPECT_EQ(player.UseSkill(), 0);
    EXPECT_EQ(Messages(), "You are too confused to use your skills.");
    player.dizziness = 0;
    EXPECT_EQ(player.UseSkill(), 0);
    // No skill is learned in this test, so once the other checks pass the empty list is refused.
    EXPECT_NE(Messages().find("You haven't learned any skills yet."), std::string::npos);
}

using QuickSkill = SkillScreenTest;

TEST_F(QuickSkill, RefusalsGoOntoRow19AndCostNothing) {
    struct Case {
        const char* text;
        int32_t feeling;
        bool quickSet;
        int32_t dizziness;
        int32_t sp;
        int32_t prepared;
        int32_t immobility;
    };
    // Each case passes every earlier check, so only its own refusal can fire. The missing quick
    // skill precedes dizziness, SP precedes the prepared check (7 SP, below Dash's 8, with Dash
    // prepared), and prepared precedes immobility.
    const Case cases[] = {
        {"You feel too stupid to use any skills on this floor!", kFeelingStupid, false, 0, 50, 0, 0},
        {"You haven't defined a quick skill. You can do that in the skill menu.", kFeelingNone, false, 2, 50, 0, 0},
        {"You are too confused to use your skills.", kFeelingNone, true, 2, 0, 0, 0},
        {"Not enough special points.", kFeelingNone, true, 0, 7, kSkillDash, 0},
        {"You have already prepared that.", kFeelingNone, true, 0, 8, kSkillDash, 3},
        {"You can't dash while you're immobilized.", kFeelingNone, true, 0, 8, 0, 3},
    };
    const int32_t dash = Learn(kSkillDash);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        floorArray[0].feeling = c.feeling;
        player.quickSkill = c.quickSet ? dash : -1;
        player.dizziness = c.dizziness;
        player.sp = c.sp;
        player.preparedSkill = c.prepared;
        player.immobility = c.immobility;
        EXPECT_EQ(player.UseQuickSkill(), 0);
        const std::string text = c.text;
        EXPECT_EQ(TextAt(19, 0, static_cast<int>(text.size())), text);
        // A refusal costs no SP and, with x still 10, no movement.
        EXPECT_EQ(player.sp, c.sp);
        EXPECT_EQ(player.x, 10);
    }
    // None of the refusals goes to the message log.
    EXPECT_EQ(Messages(), "");
}

TEST_F(QuickSkill, UsesTheSkillFromTheMap) {
    player.quickSkill = Learn(kSkillDash);
    Type("6");
    // 1 means a turn was used; dashing in direction '6' moves x from 10 to 12 and costs 8 SP.
    EXPECT_EQ(player.UseQuickSkill(), 1);
    EXPECT_EQ(player.x, 12);
    EXPECT_EQ(player.sp, 42);
}

TEST_F(QuickSkill, CyclingStartsFromTheFirstWhenNoneIsSetAndWraps) {
    // The positions are sorted because the cycle follows table order, not the order of learning.
    const std::vector<int32_t> learned = {Learn(kSkillDash), Learn(kSkillYell), Learn(kSkillTaunt)};
    Learn(kSkillEnhancedSpeed);  // passive skills are not cycled through
    std::vector<int32_t> order = learned;
    std::sort(order.begin(), order.end());
    player.quickSkill = -1;
    // From -1 the cycle starts at the lowest learned position and announces the choice in the log.
    player.CycleQuickSkill();
    EXPECT_EQ(player.quickSkill, order[0]);
    EXPECT_NE(Messages().find(std::string("Changed quick skill to: ") + skillTable[order[0]].name),
              std::string::npos);
    player.CycleQuickSkill();
    EXPECT_EQ(player.quickSkill, order[1]);
    player.quickSkill = order[2];
    // From the last learned position it wraps to the first.
    player.CycleQuickSkill();
    EXPECT_EQ(player.quickSkill, order[0]);
    // A quick skill outside the cycle, here the passive one, also restarts at the first.
    player.quickSkill = PositionOf(kSkillEnhancedSpeed);  // not among them: the first again
    player.CycleQuickSkill();
    EXPECT_EQ(player.quickSkill, order[0]);
}

}  // namespace
