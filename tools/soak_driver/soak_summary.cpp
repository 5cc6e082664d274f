/*
 * Builds the soak's closing summary line: the full per-seed round count over the first-to-last
 * seed range, then each seed that finished fewer rounds.
 */
#include "soak_driver/soak_summary.h"

std::string SeedsPlayedText(const std::vector<SeedPlayed>& seeds, int32_t roundsASeed) {
    if (seeds.empty()) return "no seed";
    std::string text = std::to_string(roundsASeed) + " rounds of each of the seeds " + std::to_string(seeds.front().seed) +
                       " to " + std::to_string(seeds.back().seed);
    // One seed replaces the range wording with singular phrasing.
    if (seeds.size() == 1) text = std::to_string(roundsASeed) + " rounds of the seed " + std::to_string(seeds.front().seed);
    const char* joint = ", but ";
    for (const SeedPlayed& played : seeds) {
        // Seeds that reached the full count are left out; the first shortfall is introduced by ",
        // but " and later ones by ", ".
        if (played.rounds >= static_cast<uint64_t>(roundsASeed)) continue;
        text += joint + std::to_string(played.rounds) + " of seed " + std::to_string(played.seed);
        joint = ", ";
    }
    return text;
}
