// The inventory screen: the carried items in pages of 20, a highlight to move,
// and keys to use, drop and examine. The dead and the victorious may only look.
#include <string>

#include "floors/map_view.h"
#include "items/inventory.h"
#include "items/item_list_cursor.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/terminal.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/game_hooks.h"
#include "world/player.h"

namespace {

constexpr int32_t kNoticeRow = 24;
constexpr ColourCode kNoticeColour = kLightCyan;

// The two key lines above the list.
constexpr const char* kFirstKeys = "  8 = up     page up = previous page   u = use    d = drop 1   D = drop stack   ";
constexpr const char* kSecondKeys = "  2 = down   page down = next page     z = exit   e = examine item properties   ";

// A refusal on the notice row, there until the space bar is pressed.
void Refuse(const char* text, int32_t column) {
    DrawText(text, column, kNoticeRow, kNoticeColour);
    WaitForSpaceKey();
    DrawText(std::string(80, ' '), 0, kNoticeRow, kBlack);
}

// The map again after the screen, with its field of view and the status. The
// message lines are left pending: what was said while the screen was open (a
// lighter burden, the altar's hint) is shown by the turn's own redraw, which
// would otherwise blank the rows right after this one had flushed them.
void RedrawMap() {
    ClearScreen();
    RestoreMapView();
    RedrawScreenQuiet();
}

class InventoryVisit {
public:
    explicit InventoryVisit(Player& p) : p_(p) {}

    int32_t Run();

private:
    int32_t Visit();
    // Use and drop are for a living character in the dungeon.
    bool MayAct() const { return p_.hp >= 1 && p_.currentFloor != -1; }
    // Returns true when the screen ends; result_ then holds its result.
    bool Use(int32_t index);
    bool Drop(ListCursor& cursor, bool all);
    // Leaving: the map again unless dead or on the surface.
    int32_t Leave(int32_t result) {
        if (MayAct()) {
            RedrawMap();
        } else {
            ClearScreen();
        }
        return result;
    }

    Player& p_;
    bool dropped_ = false;
    bool hintPending_ = true;
    int32_t result_ = 0;
};

bool InventoryVisit::Use(int32_t index) {
    switch (UseOf(p_.inventory[static_cast<std::size_t>(index)])) {
        case InventoryUse::kUse:
            RedrawMap();
            p_.UseItem(index);
            p_.SortInventory();
            p_.RecomputePlayerStats();
            result_ = 1;
            return true;
        case InventoryUse::kEquip: Refuse("Use the equipment screen to equip items! (Press space)", 13); return false;
        case InventoryUse::kNone: return false;
    }
    return false;
}

bool InventoryVisit::Drop(ListCursor& cursor, bool all) {
    const int32_t index = cursor.Index();
    if (IsEquipped(index)) {
        Refuse("You can't drop equipped items! (Press space)", 17);
        return false;
    }
    const Tile* tile = PlayerTile();
    if (tile == nullptr || static_cast<int32_t>(tile->items.size()) >= kMaxTileItems) {
        RedrawMap();
        PrintWords("There are too many items here already! ");
        result_ = dropped_ ? 1 : 0;
        return true;
    }
    const std::string report = DropReport(p_.inventory[static_cast<std::size_t>(index)], all);
    const bool wasLastOfSeveral = p_.DropItem(index, all, hintPending_);
    dropped_ = true;
    hintPending_ = false;
    p_.RecomputePlayerStats();
    if (p_.inventory.empty()) {
        RedrawMap();
        messageLog.PrintMessage(report);
        result_ = 1;
        return true;
    }
    // The only entry of the last page gone: the page before, at its top; the
    // last entry of a page with others on it: the row above.
    int32_t page = cursor.Page();
    int32_t row = cursor.Row();
    if (row == 0 && page > 0 && wasLastOfSeveral) --page;
    if (row > 0 && static_cast<int32_t>(p_.inventory.size()) == index) --row;
    cursor.Show(page, row);
    // Centred; a report too long for the row starts at its left edge.
    const int32_t column = (79 - static_cast<int32_t>(report.size())) / 2;
    DrawText(report, column < 0 ? 0 : column, kNoticeRow, kNoticeColour);
    return false;
}

int32_t InventoryVisit::Run() {
    const int32_t result = Visit();
    // A visit that used no turn gets no end-of-turn redraw: what it said is shown now.
    if (result == 0 && messageLog.used[0]) {
        messageLog.FlushMessages(false);
        MoveCursorToPlayer();
    }
    return result;
}

int32_t InventoryVisit::Visit() {
    if (p_.inventory.empty()) {
        PrintWords("Your inventory is empty! ");
        messageLog.FlushMessages(false);
        MoveCursorToPlayer();
        return 0;
    }
    ListCursor cursor = OpenItemList(kFirstKeys, kSecondKeys);
    for (;;) {
        const int key = ReadKey();
        if (MoveListCursor(cursor, key)) continue;
        switch (key) {
            case 'u':
            case kKeyEnter:
                if (MayAct() && Use(cursor.Index())) return result_;
                break;
            case 'd':
                if (MayAct() && Drop(cursor, false)) return result_;
                break;
            case 'D':
                if (MayAct() && Drop(cursor, true)) return result_;
                break;
            case 'e': {
                const int32_t index = cursor.Index();
                Leave(1);
                ExamineItem(index);
                return 1;
            }
            case 'z':
            case 'Z':
            case kKeyEscape:
            case '`': return Leave(dropped_ ? 1 : 0);
            default: break;
        }
    }
}

}  // namespace

int32_t Player::InventoryScreen() { return InventoryVisit(*this).Run(); }
