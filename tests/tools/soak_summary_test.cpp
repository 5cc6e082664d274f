#include "soak_driver/soak_summary.h"

#include <gtest/gtest.h>

namespace {

// The soak's summary tells the seeds as they were played: the last seed that
// the time cut short (or one a finding stopped) says how many rounds it had.
TEST(SoakSummary, NamesTheSeedsAsPlayed) {
    struct Case {
        std::vector<SeedPlayed> seeds;
        const char* text;
    };
    const Case cases[] = {
        {{}, "no seed"},
        {{{7, 4}}, "4 rounds of the seed 7"},
        {{{1, 4}, {2, 4}, {3, 4}}, "4 rounds of each of the seeds 1 to 3"},
        {{{1, 4}, {2, 4}, {3, 3}}, "4 rounds of each of the seeds 1 to 3, but 3 of seed 3"},
        {{{5, 1}, {6, 4}, {7, 0}}, "4 rounds of each of the seeds 5 to 7, but 1 of seed 5, 0 of seed 7"},
    };
    for (const Case& c : cases) EXPECT_EQ(SeedsPlayedText(c.seeds, 4), c.text);
}

}  // namespace
