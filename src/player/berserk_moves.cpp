// A berserk character only moves to close in on a monster it can see.
#include "toolkit/message_log.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

int32_t Distance(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    const int32_t dx = toX - fromX;
    const int32_t dy = toY - fromY;
    // This is the Manhattan distance: from (0,0) to (3,-2) it is 5.
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

}  // namespace

bool Player::IsBerserkMoveAllowed(int32_t dx, int32_t dy) {
    // Any boon value below kBoonStronger lets every move through unchecked.
    if (berserkBoon < kBoonStronger) return true;
    const Floor* floor = CurrentFloor();
    bool anyInView = false;
    if (floor != nullptr) {
        const int32_t r = sightRadius;
        for (int32_t i = -r; i <= r; ++i) {
            for (int32_t j = -r; j <= r; ++j) {
                const int32_t mx = x + i;
                const int32_t my = y + j;
                if (!Floor::OnMap(mx, my) || floor->At(mx, my).visibleNow == 0) continue;
                if (!IsMonsterAt(mx, my, currentFloor)) continue;
                anyInView = true;
                // A move is allowed as soon as it brings the character closer to any one visible
                // monster. For example, with a monster 3 tiles east, a step east gives 2 < 3.
                if (Distance(x + dx, y + dy, mx, my) < Distance(x, y, mx, my)) return true;
            }
        }
    }
    // When no monster is in view, the rage does not restrict movement at all.
    if (!anyInView) return true;
    PrintWords("You can only move to attack while berserking! ");
    messageLog.FlushMessages(false);
    return false;
}
