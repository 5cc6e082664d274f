// The aiming cursor of shooting, throwing and the acid bomb, the choose-target
// command, and an archer's shot at an ice block from the aiming cursor.
#include <cstdio>
#include <string>

#include "floors/map_view.h"
#include "item_use/aiming.h"
#include "item_use/missiles.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "toolkit/terminal.h"
#include "world/command_keys.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/item_kind.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

// A monster name is padded to this width so a shorter name covers a longer one shown before it on
// the name row.
constexpr int32_t kNameWidth = 70;

// The floor tile is only read after the square and floor number are checked, so an off-map cursor
// simply counts as out of view.
bool InView(const Player& p, int32_t x, int32_t y) {
    if (!Floor::OnMap(x, y) || !IsFloorNumber(p.currentFloor)) return false;
    return CurrentFloor()->At(x, y).visibleNow != 0;
}

// Where both cursors start: on the stored target while it is in view, else on the nearest monster in view.
XY StartSquare(Player& p) {
    XY square;
    if (IsTargetInView(p)) {
        square = {p.target->x, p.target->y};
    } else {
        // With no monster in view, this yields the player's own square and moves the cursor there.
        p.FindNearestVisibleMonster(square.x, square.y);
    }
    return square;
}

// Moves the cursor and shows what stands there; true when a name is on row 20.
bool MoveTargetCursor(Player& p, XY& cursor, XY step) {
    // The cursor isn't clamped to the map; on an off-map square InView fails, so no name is shown
    // and the row is blanked.
    cursor.x += step.x;
    cursor.y += step.y;
    const bool named = p.ShowTargetMonsterName(cursor.x, cursor.y);
    if (!named) DrawText(messageLog.blank, 0, kNameRow, kBlack);
    MoveCursor(cursor.x, cursor.y);
    return named;
}

// The threshold below which a Random(20) crumbles an ice block: hard snow holds, slush gives.
int32_t CrumbleThreshold(int32_t feeling) {
    // Example: on hard snow only rolls 0 to 2 crumble the block (3 in 20), on slush 0 to 18 (19 in
    // 20), and elsewhere 0 to 14 (15 in 20).
    if (feeling == kFeelingHardSnow) return 3;
    if (feeling == kFeelingSlushy) return 19;
    return 15;
}

// An archer's arrow at an ice block: spent either way, and on success it lies on the freed square.
void ShootIceBlock(Player& p, Floor& floor, int32_t x, int32_t y) {
    // The shot counts as confirmed whether or not the block crumbles.
    p.targetConfirmed = 1;
    const int32_t roll = rng.Random(20);
    const int32_t threshold = CrumbleThreshold(floor.feeling);
    SpendOneArrow(p);
    if (roll < threshold) {
        PrintWords("You successfully crumble the block! ");
        // Only the glyph turns to floor; LandMissile then puts the spent arrow on the freed
        // square.
        floor.At(x, y).glyph = kFloorGlyph;
        p.LandMissile(x, y, arrowKindIndex, true);
    } else {
        PrintWords("You fail to crumble the block. ");
    }
}

// True only when crumbling was asked for, the player trains as an archer, the square is on the
// map, the floor number is valid and the tile shows an ice block.
bool IsIceBlockForArcher(const Player& p, bool crumbleIce, int32_t x, int32_t y) {
    if (!crumbleIce || p.training != kTrainingArcher || !Floor::OnMap(x, y)) return false;
    if (!IsFloorNumber(p.currentFloor)) return false;
    return CurrentFloor()->At(x, y).glyph == kIceBlockGlyph;
}

}  // namespace

// Scans square rings of growing radius up to sightRadius, so the first monster found is among the
// nearest by the larger of the two offsets; within a ring the scan runs column by column from the
// top-left corner. Inner squares are checked again on each ring, and the player's square is the
// fallback.
void Player::FindNearestVisibleMonster(int32_t& outX, int32_t& outY) {
    for (int32_t ring = 1; ring <= sightRadius; ++ring) {
        for (int32_t dx = -ring; dx <= ring; ++dx) {
            for (int32_t dy = -ring; dy <= ring; ++dy) {
                const int32_t squareX = x + dx;
                const int32_t squareY = y + dy;
                if (!InView(*this, squareX, squareY)) continue;
                if (MonsterOnPlayersFloor(squareX, squareY) == nullptr) continue;
                outX = squareX;
                outY = squareY;
                return;
            }
        }
    }
    outX = x;
    outY = y;
    MoveCursorToPlayer();
}

// Returns true only for a square in view with a monster on the player's floor; otherwise it draws
// nothing and leaves clearing the row to the caller.
bool Player::ShowTargetMonsterName(int32_t squareX, int32_t squareY) {
    if (!InView(*this, squareX, squareY)) return false;
    const Monster* monster = MonsterOnPlayersFloor(squareX, squareY);
    if (monster == nullptr) return false;
    std::string line = monster->name;
    if (static_cast<int32_t>(line.size()) < kNameWidth) line.resize(kNameWidth, ' ');
    DrawText(line, 0, kNameRow, kLightCyan);
    return true;
}

// Returns the chosen monster, or null on exit, on a cancel at the player's own square, or after an
// ice block shot. Confirming on any other empty square keeps the loop waiting.
Monster* Player::SelectTarget(bool crumbleIce, bool ignoreSelfConfirm) {
    XY cursor = StartSquare(*this);
    bool named = ShowTargetMonsterName(cursor.x, cursor.y);
    MoveCursor(cursor.x, cursor.y);
    for (;;) {
        const int key = TranslateCursorKey(ReadKey(), keyTable[kCommandShoot]);
        if (IsBoundKey(key, kCommandShoot) || IsBoundKey(key, kCommandThrow)) {
            // With ignoreSelfConfirm set, a confirm on the player's own square goes on to the
            // monster and ice block checks instead of cancelling.
            if (cursor.x == x && cursor.y == y && !ignoreSelfConfirm) {
                MoveCursorToPlayer();
                return nullptr;
            }
            // named only says a monster was shown when the cursor last stopped; the monster is
            // looked up again to get the pointer that is returned.
            if (named) {
                if (Monster* chosen = MonsterOnPlayersFloor(cursor.x, cursor.y)) return chosen;
            }
            if (IsIceBlockForArcher(*this, crumbleIce, cursor.x, cursor.y)) {
                ShootIceBlock(*this, floorArray[currentFloor], cursor.x, cursor.y);
                return nullptr;
            }
            continue;
        }
        if (key == 'Z' || key == 'z') {
            MoveCursorToPlayer();
            return nullptr;
        }
        XY step;
        if (CursorStep(key, step)) named = MoveTargetCursor(*this, cursor, step);
    }
}

// Unlike SelectTarget, a confirm on a square with no monster is ignored, and the loop ends only
// through confirm or Z.
void Player::ChooseTarget() {
    BlankMessageRows(kPromptRow, kLastCursorRow);
    char prompt[80];
    // snprintf keeps the prompt within the 80-byte buffer, terminator included.
    std::snprintf(prompt, sizeof prompt, "Select a target, Z = exit, %c = confirm target", KeyLabel(kCommandTarget));
    DrawText(prompt, 0, kPromptRow, kLightCyan);
    SetCursorVeryVisible();
    XY cursor = StartSquare(*this);
    bool named = ShowTargetMonsterName(cursor.x, cursor.y);
    MoveCursor(cursor.x, cursor.y);
    for (;;) {
        const int key = TranslateCursorKey(ReadKey(), keyTable[kCommandTarget]);
        if (IsBoundKey(key, kCommandTarget)) {
            if (named) break;
            continue;
        }
        if (key == 'Z' || key == 'z') {
            MoveCursorToPlayer();
            break;
        }
        XY step;
        if (CursorStep(key, step)) named = MoveTargetCursor(*this, cursor, step);
    }
    // Leaving on an empty square forgets the target.
    target = MonsterOnPlayersFloor(cursor.x, cursor.y);
    RestoreCursorVisibility();
    BlankMessageRows(kPromptRow, kNameRow);
    // Both rows were blanked just before, so with no target set the rows stay empty.
    if (target != nullptr) {
        std::string line = std::string("Current target: ") + target->name;
        DrawText(line, 0, kPromptRow, kLightCyan);
    }
}
