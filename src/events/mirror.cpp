// The ice mirror: one look changes an attribute by one point, mostly for the better.
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/current_floor.h"

namespace {

// Ties an attribute, through a pointer to member, to the words printed when it rises or when it
// falls.
struct MirrorLook {
    int32_t Player::* attribute;
    const char* better;
    const char* worse;
};

constexpr MirrorLook kLooks[] = {
    {&Player::strength, "strong! ", "weak! "},
    {&Player::vitality, "healthy! ", "unhealthy! "},
    {&Player::agility, "agile! ", "slow! "},
    {&Player::dexterity, "dextrous! ", "clumsy! "},
    {&Player::stamina, "energetic! ", "tired! "},
};
// The count is taken from the array itself, so adding a row needs no other change.
constexpr int32_t kLookCount = static_cast<int32_t>(sizeof kLooks / sizeof kLooks[0]);

}  // namespace

void Player::UseMirror() {
    Tile* here = PlayerTile();
    if (here == nullptr) return;
    Tile& tile = *here;
    // Only kFeatureSpent blocks a look; any other state allows one use.
    if (tile.featureState == kFeatureSpent) {
        PrintWords("You can't see your reflection. ");
        return;
    }
    tile.featureState = kFeatureSpent;
    PrintWords("You look at your twisted image. You look, and actually feel, ");
    // Random(3) gives 0, 1 or 2, and only 0 lowers, so a look helps two times in three.
    const int32_t signRoll = rng.Random(3);
    const int32_t sign = signRoll == 0 ? -1 : 1;
    const MirrorLook& look = kLooks[rng.Random(kLookCount)];
    // For example, drawn row 2 with sign -1 lowers agility by one and prints "slow! ".
    this->*look.attribute += sign;
    messageLog.PrintMessage(sign > 0 ? look.better : look.worse);
    PrintWords("You can't see yourself anymore in the mirror. ");
}
