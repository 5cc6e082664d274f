// What the duel table's rows say: each character level once, every figure
// naming whose share it is, no share shown as all or nothing that was not,
// and the most dangerous kinds only among those that won a fight.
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

TEST(DuelRows, AShareIsAllOrNothingOnlyWhenItWas) {
    const struct {
        int32_t won;
        int32_t fights;
        int32_t shown;
    } cases[] = {
        {0, 400, 0},   {1, 400, 1},  {2, 400, 1},    {200, 400, 50}, {201, 400, 50}, {398, 400, 99},
        {399, 400, 99}, {400, 400, 100}, {1, 2, 50}, {0, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownPercent(c.won, c.fights), c.shown) << c.won << " of " << c.fights;
}

DuelTally Tally(int32_t characterWon, int32_t kindWon, int32_t fights, int32_t hp = 10) {
    DuelTally tally;
    for (int32_t n = 0; n < fights; ++n) tally.Add(n < characterWon, n >= fights - kindWon, hp);
    return tally;
}

TEST(DuelRows, ARowSaysWhoseShareEachFigureIs) {
    // 199 of the 200 kind fights won (99.5 %), one lost to the wolf, one drawn with the rat.
    const std::vector<KindFights> kinds = {
        {"rat", 7, Tally(49, 0, 50)}, {"wolf", 8, Tally(49, 1, 50)}, {"bat", 8, Tally(50, 0, 50)}, {"bear", 9, Tally(50, 0, 50)}};
    EXPECT_EQ(DuelRowText(3, 40, true, Tally(399, 1, 400), kinds),
              "  level  3 ( 40 hp)*  demon: character won  99%, median hp  10 | all kinds: character won  99%; "
              "kinds that won most: wolf 2%");
    EXPECT_EQ(DuelKindLine(kinds[0]), "      rat                      L7   character won  98%, kind won   0%, median hp 10");
    EXPECT_EQ(DuelKindLine(kinds[1]), "      wolf                     L8   character won  98%, kind won   2%, median hp 10");
    EXPECT_EQ(DuelRowText(1, 20, false, Tally(0, 400, 400), {}),
              "  level  1 ( 20 hp)   demon: character won   0%, median hp   0 | no ordinary kind on the floor");
    EXPECT_EQ(DuelTableHeading(100, 20), "Fights at each character level: 100 against the floor's demon, 20 against each ordinary kind of the floor.\n");
}

TEST(DuelRows, TheMostDangerousKindsAreThoseThatWonMost) {
    struct Case {
        const char* what;
        std::vector<int32_t> kindWon;  // of 50 fights each, for rat, wolf, bat, bear
        const char* said;
    };
    const Case cases[] = {
        {"four kinds that won", {5, 20, 1, 15}, "kinds that won most: wolf 40%, bear 30%, rat 10%"},
        {"only some won", {0, 25, 0, 0}, "kinds that won most: wolf 50%"},
        {"two that won as much, in the floor's order", {10, 10, 0, 0}, "kinds that won most: rat 20%, wolf 20%"},
        {"none won", {0, 0, 0, 0}, "no kind won a fight"},
    };
    const char* const names[] = {"rat", "wolf", "bat", "bear"};
    for (const Case& c : cases) {
        std::vector<KindFights> kinds;
        for (size_t k = 0; k < c.kindWon.size(); ++k) kinds.push_back({names[k], 5, Tally(50 - c.kindWon[k], c.kindWon[k], 50)});
        const std::string row = DuelRowText(5, 50, false, Tally(400, 0, 400), kinds);
        EXPECT_EQ(row.substr(row.find("; ") + 2), c.said) << c.what;
    }
}

}  // namespace
