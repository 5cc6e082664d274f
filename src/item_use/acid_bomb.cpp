// The acid bomb: a potion that bursts over the 3 by 3 squares around where it
// lands, thrown at a monster by one who knows it, opened in the hand by one who does not.
#include "item_use/acid_bomb.h"

#include <string>

#include "item_use/aiming.h"
#include "item_use/item_use_redraws.h"
#include "item_use/ranged_attack.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

// Row where the bomb's throw prompt is drawn; ranged attacks in general draw theirs on kPromptRow
// instead.
constexpr int32_t kBombPromptRow = 21;

// The burst, column by column from the left, each column from the top.
void Burst(Player& p, int32_t centreX, int32_t centreY, bool thrown) {
    // Off a numbered floor nothing happens at all: no star is drawn and neither the character nor
    // any monster takes damage.
    if (!IsFloorNumber(p.currentFloor)) return;
    Floor& floor = *CurrentFloor();
    for (int32_t x = centreX - 1; x <= centreX + 1; ++x) {
        for (int32_t y = centreY - 1; y <= centreY + 1; ++y) {
            // Squares off the map are skipped, so a bomb landing at the map's edge covers fewer
            // than nine squares.
            if (!Floor::OnMap(x, y)) continue;
            const Tile& tile = floor.At(x, y);
            // The star only marks squares seen right now that are not wall or ice block; the
            // damage below reaches every on-map square whether drawn or not.
            if (tile.glyph != kWallGlyph && tile.glyph != kIceBlockGlyph && tile.visibleNow != 0) {
                DrawChar('*', x, y, kLightGreen);
                RefreshScreen();
            }
            if (p.x == x && p.y == y) {
                PrintWords("The acid burns you. ");
                // A level 5 character loses 15 hit points; its own square is visited once, so it
                // is hit at most once per burst.
                p.hp -= 3 * p.level;
                p.CheckPlayerDeath("HE melted in an acidic explosion.", kDungeonKiller);
            }
            if (Monster* monster = FindMonsterAt(x, y, p.currentFloor)) {
                PrintWords("The acid burns ");
                PrintMonsterName("", *monster, false, thrown ? ". " : " ");
                if (!thrown) PrintWords("too! ");
                // Unique demons lose 4 times the character's level; any other monster loses half
                // its maximum, e.g. maxHp 30 loses 15, and integer division makes maxHp 1 lose
                // nothing.
                monster->hp -= IsUniqueDemon(monster->name) ? 4 * p.level : monster->maxHp / 2;
                monster->KillMonster();
            }
            // Each on-map square adds a 50 ms pause, so a full burst waits about 450 ms.
            WaitMilliseconds(50);
        }
    }
}

void ThrowBomb(Player& p) {
    PrintWords("This potion is actually a bomb. ");
    FullRedraw();
    DrawRangedPrompt("throw", kBombPromptRow);
    SetCursorVeryVisible();
    Monster* chosen = p.SelectTarget(false, true);
    RestoreCursorVisibility();
    BlankMessageRows(kPromptRow, kLastCursorRow);
    // Cancelling the selection throws nothing, yet the potion stays gone: DrinkPotion used it up
    // before this effect ran.
    if (chosen == nullptr) return;
    // Only the chosen monster's square is used; the bomb is not stored as the character's target.
    const int32_t centreX = chosen->x;
    const int32_t centreY = chosen->y;
    Burst(p, centreX, centreY, true);
}

void ExplodeInHand(Player& p, bool shifted) {
    // Half the maximum goes first, then the burst takes 3 times the level more on the character's
    // own square: maxHp 40, hp 25, level 3 gives 5, then -4.
    p.hp -= p.maxHp / 2;
    // When the first half already kills, the burst is skipped and control goes straight to the
    // death text below.
    if (p.hp > 0) {
        if (!shifted) FullRedraw();
        PrintWords("You open the unknown bottle's top rather carelessly as always, but this time it's a mistake. The "
                   "potion explodes and acidic fluids splash all over you. ");
        Burst(p, p.x, p.y, false);
        // If the burst took the rest, control falls through to the second redraw, text and death
        // check below.
        if (p.hp > 0) {
            if (!shifted) PrintWords("Next time you'll know that this potion is actually a throwing weapon. ");
            return;
        }
    }
    if (!shifted) FullRedraw();
    PrintWords("You open the bottle top rather carelessly as always, but this time it's a mistake. The potion "
               "explodes and acidic fluids splash all over you. ");
    p.CheckPlayerDeath("A potion exploded on HIS face.", kDungeonKiller);
}

}  // namespace

// A shift always opens the bomb in hand, even for a kind known before the drink.
void UseAcidBomb(Player& p, bool knownBefore, bool shifted) {
    if (knownBefore && !shifted) {
        ThrowBomb(p);
    } else {
        ExplodeInHand(p, shifted);
    }
}
