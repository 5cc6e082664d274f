#include "duel_projection.h"

#include <cstdio>
#include <vector>

#include "duel_floor_kinds.h"
#include "monsters/kill_experience.h"
#include "world/floor_blocks.h"
#include "world/monster_abilities.h"
#include "world/monster_kind.h"
#include "world/player.h"

namespace {

// The share of pack monsters that give their experience: all but one in so many.
constexpr double kPackShare =
    static_cast<double>(kPackKillsPerEmptyOne - 1) / static_cast<double>(kPackKillsPerEmptyOne);

// The chance of twice the experience on the floor, by the game's table of blocks.
double DoubleChance(int32_t floor) {
    return static_cast<double>(kBonusExperiencePercent[ClampedBlockOf(floor)]) / 100.0;
}

// An average kill on the floor: every kind the floor spawns is taken as often.
double ExperienceOfAKill(int32_t floor) {
    const std::vector<int32_t> kinds = KindsOfFloor(floor);
    if (kinds.empty()) return 0;
    double sum = 0;
    for (const int32_t k : kinds) {
        const MonsterKind& kind = monsterKinds[k];
        sum += static_cast<double>(kind.experience) * (kind.ability == kAbilityPack ? kPackShare : 1.0);
    }
    return sum / static_cast<double>(kinds.size()) * (1.0 + DoubleChance(floor));
}

}  // namespace

void PrintLevelProjection(double killsPerFloor, int32_t lastFloor) {
    // The thresholds as a new character has them; every level-up empties the
    // experience and doubles the threshold.
    const Player fresh;
    double threshold = static_cast<double>(fresh.levelThreshold);
    double experience = 0;
    double gathered = 0;
    int32_t level = fresh.level;
    std::printf("kills a floor %.1f\nfloor  exp a kill  gathered on arrival  level on arrival\n", killsPerFloor);
    for (int32_t floor = 0; floor <= lastFloor; ++floor) {
        std::printf("%5d  %10.0f  %19.0f  %16d\n", floor, ExperienceOfAKill(floor), gathered, level);
        // The floor's kills one at a time, as the game raises the level after each.
        const double perKill = ExperienceOfAKill(floor);
        for (double kill = 0; kill < killsPerFloor; kill += 1.0) {
            const double share = killsPerFloor - kill < 1.0 ? killsPerFloor - kill : 1.0;
            experience += perKill * share;
            gathered += perKill * share;
            if (experience >= threshold) {
                experience = 0;
                threshold *= 2;
                ++level;
            }
        }
    }
}
