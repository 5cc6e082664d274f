// Arriving on another floor, which the stairs and the trapdoor share.
#include <gtest/gtest.h>

#include "support/hand_made_world.h"
#include "support/screen_test.h"
#include "world/floor.h"
#include "world/player.h"

namespace {

using FloorArrival = ScreenTest;

// The link to the Goddess is spoken of only where the depth tier changes:
// going down onto a demon's floor, or up from one. Each piety lies in the band
// that hears of the link there.
TEST_F(FloorArrival, TheLinkIsReportedWhereTheDepthTierChanges) {
    struct Case {
        int32_t arrivedOn;
        int32_t floorStep;
        int32_t piety;
        const char* said;  // the start of what is said, or empty for nothing
    };
    const char* const kWeakens = "Your link to the Goddess weakens";
    const char* const kStrengthens = "You feel your link to the Goddess strengthening";
    const Case cases[] = {
        {5, +1, 300, ""},           {6, +1, 300, kWeakens}, {7, +1, 300, ""},
        {13, +1, 500, kWeakens},    {34, +1, 1200, kWeakens}, {5, -1, 300, kStrengthens},
        {6, -1, 300, ""},           {12, -1, 500, kStrengthens}, {0, -1, 300, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.arrivedOn << ", step " << c.floorStep);
        ResetGameState();
        player.currentFloor = c.arrivedOn;
        player.deepestFloor = c.arrivedOn + (c.floorStep < 0 ? 1 : 0);
        player.piety = c.piety;
        player.ArriveOnFloor(c.floorStep);
        const std::string said = Messages();
        EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
        EXPECT_EQ(said.empty(), *c.said == '\0') << said;
    }
}

TEST_F(FloorArrival, TheDeepestFloorOnlyGrows) {
    player.currentFloor = 4;
    player.deepestFloor = 3;
    player.ArriveOnFloor(+1);
    EXPECT_EQ(player.deepestFloor, 4);
    player.currentFloor = 2;
    player.ArriveOnFloor(-1);
    EXPECT_EQ(player.deepestFloor, 4);
}

}  // namespace
