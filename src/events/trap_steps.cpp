// The steps the trap effects share: wounds, the death check, moving the
// character, striking what stands around it and a trap's vanishing.
#include "events/bounded_draws.h"
#include "events/trap_effects.h"
#include "floors/field_of_view.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/current_floor.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

// A tile is free when it is plain floor, no sage or monster record stands on it and its own
// occupancy mark is clear; MovePlayerTo sets that mark for the character too.
bool IsFreeTile(int32_t floor, int32_t x, int32_t y) {
    const Tile& tile = floorArray[floor].At(x, y);
    return tile.glyph == kFloorGlyph && !IsSageAt(x, y, 0, 0, floor) && !IsMonsterAt(x, y, floor) &&
           tile.monsterPresent == 0;
}

}  // namespace


// The hit points are not floored at zero; the traps that wound follow with CheckTrapDeath.
void TakeTrapDamage() {
    const int32_t wound = rng.Random(3 * player.level + 3);
    player.hp -= 1 + wound;
}

void CheckTrapDeath(const std::string& cause) {
    Player& p = player;
    // Sight is computed only when the hit points are at or below zero, so a character who survives
    // costs nothing here.
    if (p.hp <= 0) ComputeFieldOfView(CurrentFloor(), p.x, p.y, p.sightRadius);
    p.CheckPlayerDeath(cause, kDungeonKiller);
}

// The value is half of 1 plus the truncated 1.43 x floor: on floor 10, 1.43 x 10 = 14.3 becomes
// 14, and (1 + 14) / 2 = 7.
int32_t DepthStep(int32_t floor) { return (1 + static_cast<int32_t>(1.43 * floor)) / 2; }

bool FindFreeTile(int32_t floor, XY& spot) {
    const auto free = [floor](int32_t x, int32_t y) { return IsFreeTile(floor, x, y); };
    // The draw covers the whole floor, from the corner (0, 0) to the full width and height.
    return DrawFittingTile(0, 0, kFloorWidth, kFloorHeight, free, spot);
}

void MovePlayerTo(int32_t leftFloor, XY spot) {
    Player& p = player;
    // The old tile is cleared on the floor that was left, using the old x and y, before they
    // change. The new tile is then marked on the current floor, so a floor change must update
    // currentFloor first.
    floorArray[leftFloor].At(p.x, p.y).monsterPresent = 0;
    p.x = spot.x;
    p.y = spot.y;
    CurrentFloor()->At(p.x, p.y).monsterPresent = 1;
}

void StrikeSurroundings() {
    const Player& p = player;
    for (Monster* monster = monsterListHead; monster != nullptr; monster = monster->next) {
        // A record marked dead only waits for the purge.
        if (monster->floor != p.currentFloor || monster->alive == 0) continue;
        if (monster->x < p.x - 1 || monster->x > p.x + 1 || monster->y < p.y - 1 || monster->y > p.y + 1) continue;
        // Integer division: a monster with 10 hit points loses 3, and one with 2 loses none.
        monster->hp -= monster->hp / 3;
        // The scream is printed once for each monster struck.
        PrintWords("It screams in pain. ");
    }
}

void VanishTrap(Tile& tile) {
    PrintWords("Having used its only charge, the trap evaporates. ");
    tile.trapKind = kNoTrap;
    tile.glyph = kFloorGlyph;
    // The floor's (0, 0) tile holds its wall scheme: icy walls give icy ground, and every other
    // scheme gives snowy ground.
    tile.colour = CurrentFloor()->At(0, 0).colour == kIcyWalls ? kIcyGround : kSnowyGround;
    WaitForSpace();
}

void SayTrapStepped(const std::string& rest) { PrintWords("You step on a trap! " + rest); }
