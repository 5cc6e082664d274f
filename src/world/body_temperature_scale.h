#pragma once
// The body-temperature scale. A character starts at 6000 and in normal play stays
// between 0 and 10000: below 0 the cold bites, above 10000 the body boils. The
// scale falls into seven bands, each holding the temperatures above the top of
// the band before it, up to and including its own top; the last has no top.
#include <cstdint>

#include "toolkit/colour.h"

constexpr int32_t kStartingBodyTemperature = 6000;

constexpr int32_t kFreezingUpTo = 0;
constexpr int32_t kColdUpTo = 2000;
constexpr int32_t kCoolUpTo = 4000;
constexpr int32_t kNormalUpTo = 6000;
constexpr int32_t kWarmUpTo = 8000;
constexpr int32_t kHotUpTo = 10000;

enum TemperatureBand : int32_t {
    kTemperatureFreezing = 0,
    kTemperatureCold = 1,
    kTemperatureCool = 2,
    kTemperatureNormal = 3,
    kTemperatureWarm = 4,
    kTemperatureHot = 5,
    kTemperatureBoiling = 6,
};
constexpr int32_t kTemperatureBandCount = 7;

constexpr TemperatureBand TemperatureBandOf(int32_t temperature) {
    if (temperature <= kFreezingUpTo) return kTemperatureFreezing;
    if (temperature <= kColdUpTo) return kTemperatureCold;
    if (temperature <= kCoolUpTo) return kTemperatureCool;
    if (temperature <= kNormalUpTo) return kTemperatureNormal;
    if (temperature <= kWarmUpTo) return kTemperatureWarm;
    if (temperature <= kHotUpTo) return kTemperatureHot;
    return kTemperatureBoiling;
}

// A fever feels hot whatever the body temperature: the character's '@' and the
// status panel show this band.
constexpr TemperatureBand FeltTemperatureBand(int32_t temperature, int32_t fever) {
    return fever > 0 ? kTemperatureHot : TemperatureBandOf(temperature);
}

// The colour every screen shows a band in: the character's '@', the status
// panel's word and the character sheet's.
constexpr ColourCode TemperatureBandColour(TemperatureBand band) {
    constexpr ColourCode kColours[kTemperatureBandCount] = {kCyan,   kLightCyan, kWhite,  kBrown,
                                                            kYellow, kLightRed,  kRed};
    return kColours[band];
}
