#pragma once
// The soak's last line names the seeds it played and how many rounds each:
// a seed cut short by the end of the time, or by a finding, says so.
#include <cstdint>
#include <string>
#include <vector>

struct SeedPlayed {
    uint32_t seed = 0;
    uint64_t rounds = 0;  // rounds finished
};

// "4 rounds of each of the seeds 1 to 51, but 3 of seed 51", for the seeds in
// the order played; "no seed" when there is none.
std::string SeedsPlayedText(const std::vector<SeedPlayed>& seeds, int32_t roundsASeed);
