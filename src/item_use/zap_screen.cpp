// What zapping draws: the map again around the effects, and their flashes.
#include "item_use/zap_wand.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/item_kind.h"
#include "world/monster.h"
#include "world/player.h"

// Each flash lasts one zap step, the same pause that the bolts wait between squares.
void FlashTile(int32_t x, int32_t y, ColourCode colour) {
    FlashCharacter(kFlashGlyph, x, y, colour, kZapStepMilliseconds);
}

// The screen is refreshed at once, so each square of a bolt appears before the caller's pause.
void ShowMark(char glyph, int32_t x, int32_t y, ColourCode colour) {
    DrawChar(glyph, x, y, colour);
    RefreshScreen();
}

void DrawSensedTraps() {
    const Floor& floor = *CurrentFloor();
    for (int32_t x = 0; x < kFloorWidth; ++x) {
        for (int32_t y = 0; y < kFloorHeight; ++y) {
            // Every trap kind above kNoTrap is drawn in light red, without the upper kind bound or
            // the per-kind colour that RevealTraps uses.
            if (floor.At(x, y).trapKind > kNoTrap) DrawChar(kFoundTrapGlyph, x, y, kLightRed);
        }
    }
}

void DrawSensedMonsters() {
    // Walks the whole monster list, drawing only living monsters on the zapper's floor.
    for (const Monster* monster = monsterListHead; monster != nullptr; monster = monster->next) {
        if (monster->floor == player.currentFloor && monster->alive != 0) {
            DrawChar(monster->glyph, monster->x, monster->y, monster->colour);
        }
    }
}

void DrawSensedItems() {
    const Floor& floor = *CurrentFloor();
    for (int32_t x = 0; x < kFloorWidth; ++x) {
        for (int32_t y = 0; y < kFloorHeight; ++y) {
            const Tile& tile = floor.At(x, y);
            // Only the first item's kind sets the glyph. An item with an invalid kind index draws
            // nothing, and gold is drawn only where no item lies.
            if (!tile.items.empty()) {
                const int32_t kind = tile.items.front().kind;
                if (IsItemKindIndex(kind)) DrawChar(static_cast<char>(itemKinds[kind].glyph), x, y, kLightRed);
            } else if (tile.gold > 0) {
                DrawChar(kGoldGlyph, x, y, kYellow);
            }
        }
    }
}

void DrawCreationMenu() {
    // Rows 19 to 21 are blanked first, so older messages do not show through the shorter menu
    // lines.
    BlankMessageRows(19, 21);
    DrawText("You can focus your mind on one of the following:", 0, 19, kLightCyan);
    DrawText("(W)eapon, (A)rmor, (C)loth, Amm(u)nition, (F)ood", 0, 20, kLightCyan);
    DrawText("(M)agical, (V)aluable or C(r)aftable material", 0, 21, kLightCyan);
}
