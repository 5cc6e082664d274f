#pragma once
// What a wand does: the power value of a wand kind, as the item data file numbers it.
#include <cstdint>

enum WandEffect : int32_t {
    kWandLightningBolt = 1,
    kWandFrostBolt = 2,
    kWandFireBolt = 3,
    kWandSeaOfFire = 4,
    kWandBlizzard = 5,
    kWandWildMagic = 6,
    kWandAcidRain = 7,
    kWandSummonWildMonster = 8,
    kWandSummonMonster = 9,
    kWandTeleport = 10,
    kWandDetection = 11,
    kWandDigging = 12,
    kWandColdRain = 13,
    kWandCreation = 14,
    kWandWarmthDrain = 15,
    kWandHealthToEnergy = 16,
    kWandSqueeze = 17,
    kWandLifeDrain = 18,
    kWandCampfire = 19,
    kWandBloodRain = 20,
    kWandFourRays = 21,
    kWandIdentify = 22,
    kWandPersuasion = 23,
    kWandDetectCurses = 24,
    kWandSlowBolt = 25,
    kWandDemonicFlames = 26,
};
constexpr int32_t kWandEffectCount = 26;
