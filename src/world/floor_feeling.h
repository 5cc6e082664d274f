#pragma once
// The feeling of a floor: the character some floors have, chosen when the floor
// is generated and kept in its record.
#include <cstdint>

enum FloorFeeling : int32_t {
    kFeelingNone = 0,
    kFeelingStalactites = 1,
    kFeelingWarm = 2,
    kFeelingCold = 3,
    kFeelingDark = 4,
    kFeelingBright = 5,
    kFeelingConfusing = 6,
    kFeelingPeaceful = 7,
    kFeelingHardSnow = 8,
    kFeelingSlushy = 9,
    kFeelingProvocative = 10,
    kFeelingCalm = 11,
    kFeelingThreatening = 12,
    kFeelingExciting = 13,
    kFeelingDull = 14,
    kFeelingWornOut = 15,
    kFeelingBloody = 16,
    kFeelingStupid = 17,
};
