// The teleport wand sends the zapper, a monster or a sage to a random free
// square of the same floor.
#include <vector>

#include "item_use/zap_wand.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "toolkit/xy.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

// Random draws before the search gives up guessing and looks at every square.
constexpr int32_t kDestinationDraws = 100000;
// A sage needs room around him: this many floor tiles in his 3 by 3 block.
constexpr int32_t kSageRoom = 6;

// A square fits if IsFreeSquare accepts it and it is not the zapper's own square. For a sage, the
// radius-1 block around it must also count at least six floor tiles.
bool FitsDestination(int32_t x, int32_t y, bool forSage) {
    if (!IsFreeSquare(x, y) || (x == player.x && y == player.y)) return false;
    return !forSage || CurrentFloor()->CountGlyphAround(x, y, 1, kFloorGlyph) >= kSageRoom;
}

// A random square that fits; false on a floor that has none.
bool DrawDestination(bool forSage, XY& spot) {
    // Random guessing is tried first. Each draw picks x and y uniformly over the whole floor,
    // including squares that can never fit.
    for (int32_t draw = 0; draw < kDestinationDraws; ++draw) {
        const int32_t x = rng.Random(kFloorWidth);
        const int32_t y = rng.Random(kFloorHeight);
        if (FitsDestination(x, y, forSage)) {
            spot = {x, y};
            return true;
        }
    }
    // The fallback scan means a floor with only a few fitting squares still yields one, picked
    // uniformly from all of them. Only a floor with none returns false.
    std::vector<XY> fitting;
    for (int32_t x = 0; x < kFloorWidth; ++x) {
        for (int32_t y = 0; y < kFloorHeight; ++y) {
            if (FitsDestination(x, y, forSage)) fitting.push_back({x, y});
        }
    }
    if (fitting.empty()) return false;
    const int32_t pick = rng.Random(static_cast<int32_t>(fitting.size()));
    spot = fitting[static_cast<std::size_t>(pick)];
    return true;
}

// The coordinates are taken by reference, so the caller's position is rewritten. The old tile's
// occupancy flag is cleared before the new tile's flag is set.
void MoveOccupant(int32_t& x, int32_t& y, const XY& to) {
    Floor& floor = *CurrentFloor();
    floor.At(x, y).monsterPresent = 0;
    x = to.x;
    y = to.y;
    floor.At(x, y).monsterPresent = 1;
}

// Returns the sage that comes last in list order on this floor and square, or nullptr when there
// is none.
cSage* LastSageAt(int32_t x, int32_t y) {
    cSage* found = nullptr;
    for (cSage& sage : sages) {
        if (sage.floor == player.currentFloor && sage.x == x && sage.y == y) found = &sage;
    }
    return found;
}

}  // namespace

void ZapTeleport(int32_t kind, char direction) {
    XY destination;
    if (direction == '5') {
        PrintWords("You see a bright flash and your surroundings change. ");
        // The flash and the identification happen even when no destination exists and the zapper
        // stays put.
        FlashTile(player.x, player.y, kMagenta);
        IdentifyWand(kind);
        if (DrawDestination(false, destination)) MoveOccupant(player.x, player.y, destination);
        return;
    }
    const XY step = DirectionOfDigit(direction).step;
    const int32_t x = player.x + step.x;
    const int32_t y = player.y + step.y;
    if (!Floor::OnMap(x, y)) return;
    if (Monster* monster = MonsterOnPlayersFloor(x, y)) {
        PrintWords("The monster disappears. ");
        FlashTile(x, y, kMagenta);
        IdentifyWand(kind);
        if (DrawDestination(false, destination)) {
            // The monster's position is copied into a local pair. MoveOccupant moves the tile
            // flags and updates the copy, and PlaceMonster then applies the new position to the
            // monster.
            XY square = {monster->x, monster->y};
            MoveOccupant(square.x, square.y, destination);
            PlaceMonster(*monster, square.x, square.y);
        }
    } else if (cSage* sage = IsSageAt(x, y, 0, 0, player.currentFloor) ? LastSageAt(x, y) : nullptr) {
        PrintWords("The sage disappears. ");
        FlashTile(x, y, kMagenta);
        IdentifyWand(kind);
        if (DrawDestination(true, destination)) {
            MoveOccupant(sage->x, sage->y, destination);
            // Clearing seen makes the sage count as unseen again at his new square.
            sage->seen = 0;
        }
    } else if (CurrentFloor()->At(x, y).glyph == kFloorGlyph) {
        FlashTile(x, y, kMagenta);
    }
}
