/*
 * Runs the paged inventory list that item services open, and closes it back to the map.
 * RunOfferList owns the key loop. It handles cursor movement and the leave keys itself and passes
 * every other key to the service's handler. The handler returns kListStaysOpen to keep reading, or
 * a result that ends the list. GiveAwayOneUnit serves handlers that remove an item while the list
 * stays open and must then reposition the cursor.
 */
#include "folk/item_offer_list.h"

#include <algorithm>

#include "floors/map_view.h"
#include "folk/folk_prompts.h"
#include "items/item_list_cursor.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/terminal.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/game_hooks.h"
#include "world/player.h"

namespace {

int32_t InventorySize() { return static_cast<int32_t>(player.inventory.size()); }

}  // namespace

void CloseOfferList() {
    ClearScreen();
    // With no current floor, only the screen is cleared.
    if (Floor* floor = CurrentFloor(); floor != nullptr) floor->RedrawSeenTiles();
}

void CloseOfferListToMap() {
    ClearScreen();
    // The message lines stay pending: what was said while the list was open is
    // shown by the next flush with what follows, not flushed here and overwritten.
    if (RestoreMapView()) RedrawScreenQuiet();
}

int32_t RunOfferList(const char* firstKeys, const char* secondKeys, OfferKeyHandler handler) {
    if (player.inventory.empty()) {
        PrintWords("Your inventory is empty! ");
        MoveCursorToPlayer();
        // A leave key also returns -1, so callers see an empty inventory as nothing chosen.
        return -1;
    }
    ListCursor cursor = OpenItemList(firstKeys, secondKeys);
    for (;;) {
        const int key = ReadKey();
        // Keys that move the cursor are consumed here and never reach the leave check or the
        // handler.
        if (MoveListCursor(cursor, key)) continue;
        if (IsLeaveKey(key)) {
            CloseOfferList();
            return -1;
        }
        const int32_t result = handler(cursor, key);
        if (result != kListStaysOpen) return result;
    }
}

void RefuseOnNoticeRow(const std::string& text, int32_t column) {
    DrawText(messageLog.blank, 0, kNoticeRow, kBlack);
    DrawPrompt(text, kNoticeRow, column);
    // The wait blocks until space is pressed, and the row is then cleared again so the list above
    // is untouched.
    WaitForSpaceKey();
    DrawText(messageLog.blank, 0, kNoticeRow, kBlack);
}

int32_t GiveAwayOneUnit(ListCursor& cursor, const std::string& message, int32_t width) {
    const int32_t index = cursor.Index();
    const int32_t before = InventorySize();
    ItemData& item = player.inventory[static_cast<std::size_t>(index)];
    bool lastEntryWent = false;
    if (item.quantity == 1) {
        // This is computed before the removal. It is true only when the removed entry was the last
        // of two or more, which matters below when its row began a page.
        lastEntryWent = index == before - 1 && before >= 2;
        RemoveWholeEntry(index);
    } else {
        UseUpOneUnit(index);
    }
    // When the only remaining unit is given away, the list ends with -1 and the message goes to
    // the log instead of the notice row.
    if (player.inventory.empty()) {
        messageLog.PrintMessage(message);
        CloseOfferList();
        return -1;
    }
    int32_t page = cursor.Page();
    int32_t row = cursor.Row();
    if (row == 0) {
        // The last entry of a page of its own went: the page before it is shown.
        if (page > 0 && lastEntryWent) page -= 1;
    } else if (InventorySize() == index) {
        row -= 1;
    }
    cursor.Show(page, row);
    // The message is centred on the given width. For example, width 80 and a 40-character message
    // start at column 20.
    const int32_t column = (width - static_cast<int32_t>(message.size())) / 2;
    DrawPrompt(message, kNoticeRow, std::max(column, 0));
    return kListStaysOpen;
}
