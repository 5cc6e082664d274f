/*
 * Builds an item list's cursor from three callbacks over the global player's inventory (its size,
 * a page, a row), then clears the screen, shows page 0 and draws the frame and column header.
 */
#include "items/item_list_cursor.h"

#include "toolkit/drawing.h"
#include "toolkit/list_frame.h"
#include "world/player.h"

ListCursor OpenItemList(const char* firstKeys, const char* secondKeys) {
    ListCursor cursor([] { return static_cast<int32_t>(player.inventory.size()); },
                      [](int32_t page) { player.DrawInventoryPage(page); },
                      [](bool highlighted, int32_t screenRow, int32_t entry) {
                          player.DrawItemRow(highlighted, screenRow, entry);
                      });
    ClearScreen();
    cursor.Show(0, 0);
    DrawListFrame(firstKeys, secondKeys, 0);
    DrawText("Eq.  Qty.  Durab.  Base+  Weight  Name", 0, 3, kCyan);
    return cursor;
}
