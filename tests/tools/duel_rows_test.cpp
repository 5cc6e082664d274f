// What the duel table's rows say beside their figures: each character level
// once, and the most dangerous kinds only among those that won a fight.
#include "duel_driver/duel_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Levels(int32_t usual) {
    std::string text;
    for (const DuelRowLevel& row : DuelRowLevels(usual)) text += std::to_string(row.level) + (row.usual ? "* " : " ");
    return text;
}

// Near level 1 the level below does not exist: no level is printed twice.
TEST(DuelRows, EachLevelHasOneRowAndTheUsualOneIsMarked) {
    EXPECT_EQ(Levels(8), "7 8* 9 ");
    EXPECT_EQ(Levels(2), "1 2* 3 ");
    EXPECT_EQ(Levels(1), "1* 2 ");
    EXPECT_EQ(Levels(0), "1* ");
}

TEST(DuelRows, TheMostDangerousKindsAreThoseThatWonMost) {
    struct Case {
        const char* what;
        std::vector<KindWins> kinds;
        const char* said;
    };
    const Case cases[] = {
        {"four kinds that won", {{"rat", 0.1}, {"wolf", 0.4}, {"bat", 0.02}, {"bear", 0.3}},
         "most dangerous: wolf 40%, bear 30%, rat 10%"},
        {"only some won", {{"rat", 0}, {"wolf", 0.5}, {"bat", 0}}, "most dangerous: wolf 50%"},
        {"two that won as much, in the floor's order", {{"rat", 0.2}, {"wolf", 0.2}}, "most dangerous: rat 20%, wolf 20%"},
        {"none won", {{"rat", 0}, {"wolf", 0}, {"bat", 0}, {"bear", 0}}, "no kind won a fight"},
        {"no kind on the floor", {}, "no kind won a fight"},
    };
    for (const Case& c : cases) EXPECT_EQ(MostDangerousKinds(c.kinds), c.said) << c.what;
}

}  // namespace
