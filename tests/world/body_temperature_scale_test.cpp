#include "world/body_temperature_scale.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Each band takes its own top and leaves the next temperature to the band above;
// the ends of the scale reach as far as an integer goes.
TEST(BodyTemperatureScale, EachBandHoldsItsTopAndTheNextTemperatureBelongsToTheBandAbove) {
    struct Case {
        int32_t temperature;
        TemperatureBand band;
    };
    const Case cases[] = {
        {INT32_MIN, kTemperatureFreezing}, {-1, kTemperatureFreezing},   {0, kTemperatureFreezing},
        {1, kTemperatureCold},             {2000, kTemperatureCold},     {2001, kTemperatureCool},
        {4000, kTemperatureCool},          {4001, kTemperatureNormal},   {6000, kTemperatureNormal},
        {6001, kTemperatureWarm},          {8000, kTemperatureWarm},     {8001, kTemperatureHot},
        {10000, kTemperatureHot},          {10001, kTemperatureBoiling}, {INT32_MAX, kTemperatureBoiling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temperature);
        EXPECT_EQ(TemperatureBandOf(c.temperature), c.band);
        EXPECT_EQ(FeltTemperatureBand(c.temperature, 0), c.band);
        EXPECT_EQ(FeltTemperatureBand(c.temperature, 1), kTemperatureHot) << "a fever feels hot";
    }
    EXPECT_EQ(TemperatureBandOf(kStartingBodyTemperature), kTemperatureNormal);
}

}  // namespace
