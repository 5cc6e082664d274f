// The traps that move the character, or its gold.
#include <algorithm>

#include "events/trap_effects.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/floor.h"
#include "world/player.h"

void TeleportPlayer() {
    SayTrapStepped("Suddenly you stand elsewhere. ");
    XY spot;
    if (FindFreeTile(player.currentFloor, spot)) MovePlayerTo(player.currentFloor, spot);
}

void FallThroughFloor() {
    Player& p = player;
    // Traps laid by magic can lie on the deepest floor, which has nothing below it.
    if (p.currentFloor >= kLastFloor) {
        SayTrapStepped("The floor below you cracks, but there is nothing deeper to fall into. ");
        return;
    }
    SayTrapStepped("You fall through the floor. Press space. ");
    messageLog.WaitForSpaceUnderPrompt(true);
    p.UpdateSightRadius(+1);
    const int32_t left = p.currentFloor;
    p.currentFloor += 1;
    p.target = nullptr;
    XY spot{p.x, p.y};
    FindFreeTile(p.currentFloor, spot);
    MovePlayerTo(left, spot);
    p.ArriveOnFloor(+1);
}

void FirePurseRay(Tile& tile) {
    Player& p = player;
    SayTrapStepped("A teleportation ray shoots out at your gold purse. ");
    if (p.gold > 0) {
        PrintWords("Your purse feels lighter! ");
        // On floor 0 the ray's range is empty; it takes the one coin every floor takes at least.
        const int32_t range = 2 * static_cast<int32_t>(1.43 * p.currentFloor);
        int32_t loss = 1;
        if (range > 0) loss += rng.Random(range);
        p.gold = std::max(p.gold - loss, 0);
    } else {
        PrintWords("Luckily nothing seems to happen. ");
    }
    VanishTrap(tile);
}
