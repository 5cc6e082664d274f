#pragma once
// What a kill is worth besides the monster's own experience: pack creatures
// come in numbers and not all of them count, and deeper blocks of floors give
// twice the experience more often.
#include <cstdint>
#include <iterator>

#include "world/floor_blocks.h"

// One pack creature in this many gives no experience.
constexpr int32_t kPackKillsPerEmptyOne = 3;
// The chance in percent, by block of floors, that a kill gives twice its experience.
constexpr int32_t kBonusExperiencePercent[] = {1, 6, 12, 19, 35};
static_assert(static_cast<int32_t>(std::size(kBonusExperiencePercent)) == kBlockCount, "a bonus chance for each block");
