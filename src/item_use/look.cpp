// The look command: a cursor over the map that tells what lies under it, and
// opens a monster's examination or the character's pages from there.
#include "floors/map_view.h"
#include "item_use/aiming.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/terminal.h"
#include "world/floor.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

// Column 72 of the last cursor row; it is drawn again after every step, right after
// DescribeSquare.
void DrawExitHint() { DrawText("z = exit", 72, kLastCursorRow, kLightCyan); }

// Records why the loop ended, so the examination or character pages open only after the cursor and
// description are put back.
enum class LookEnd { kNothing, kExamineMonster, kCharacterInfo };

}  // namespace

void Player::Look() {
    XY cursor{x, y};
    BlankMessageRows(kPromptRow, kLastCursorRow);
    // Its result is not kept: until the cursor moves, remembered stays nullptr, so 'e' on the
    // starting square opens the character's pages instead.
    DescribeSquare(cursor.x, cursor.y);
    Monster* remembered = nullptr;
    DrawExitHint();
    SetCursorVeryVisible();
    LookEnd end = LookEnd::kNothing;
    for (;;) {
        MoveCursor(cursor.x, cursor.y);
        // Enter becomes 'e', and Escape or backtick become 'z'.
        const int key = TranslateCursorKey(ReadKey(), 'e');
        XY step;
        if (CursorStep(key, step)) {
            cursor.x += step.x;
            cursor.y += step.y;
            // The cursor is not clamped here, and every step replaces the remembered monster with
            // whatever DescribeSquare returns for the new square.
            remembered = DescribeSquare(cursor.x, cursor.y);
            DrawExitHint();
            continue;
        }
        if (key == 'e' || key == 'E' || key == 'l' || key == 'L') {
            if (remembered != nullptr) {
                end = LookEnd::kExamineMonster;
                break;
            }
            if (cursor.x == x && cursor.y == y) {
                end = LookEnd::kCharacterInfo;
                break;
            }
            // Pressing 'e' on an empty square that is not the character's keeps the cursor loop
            // running.
            continue;
        }
        if (key == 'z' || key == 'Z') break;
    }
    RestoreCursorVisibility();
    DescribeSquare(-1, -1);
    MoveCursorToPlayer();
    if (end == LookEnd::kExamineMonster) remembered->ShowMonsterExamination("");
    if (end == LookEnd::kCharacterInfo) ShowCharacterInfo();
}
