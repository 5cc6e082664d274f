// The paged item list that the inventory and every other item list screen
// draw: 20 entries a page on rows 4 to 23, the page number on row 3.
#include "items/inventory.h"
#include "items/item_rows.h"
#include "toolkit/drawing.h"
#include "toolkit/list_cursor.h"
#include "toolkit/text_format.h"
#include "world/player.h"

namespace {

// The row just below the twenty list rows; each full page draw blanks it.
constexpr int32_t kNoticeRow = 24;

}  // namespace

void Player::DrawItemRow(bool highlight, int32_t row, int32_t index) {
    // An index with no item draws nothing, so the row keeps whatever was on it.
    if (InventoryItem(index) == nullptr) return;
    DrawCodedText(ItemRowText(index).c_str(), 0, row, highlight ? kOnGreen : kOnBlack);
}

void Player::DrawInventoryPage(int32_t page, bool marksOnly) {
    const int32_t count = static_cast<int32_t>(inventory.size());
    // Only the equipped marks in column 0 are redrawn; names and page text stay, and rows past the
    // last item are not touched.
    if (marksOnly) {
        for (int32_t r = 0; r < kListRowsPerPage && page * kListRowsPerPage + r < count; ++r) {
            DrawChar(IsEquipped(page * kListRowsPerPage + r) ? '*' : ' ', 0, kListFirstRow + r, kLightCyan);
        }
        return;
    }
    // With 20 rows a page, 45 items give 44 / 20 + 1 = 3 pages and 40 give 2; an empty inventory
    // still shows 1.
    const int32_t pages = count < 1 ? 1 : (count - 1) / kListRowsPerPage + 1;
    const std::string pageText = FormatText("Page: %d/%d", page + 1, pages);
    // The page text always ends at column 77: "Page: 1/3" has 9 characters and starts at 69.
    DrawText(pageText, 78 - static_cast<int32_t>(pageText.size()), 3, kCyan);
    const std::string blank(80, ' ');
    DrawText(blank, 0, kNoticeRow, kBlack);
    // Every list row is blanked first, so a short last page leaves nothing of the page drawn
    // before it.
    for (int32_t row = kListFirstRow; row < kListFirstRow + kListRowsPerPage; ++row) DrawText(blank, 0, row, kBlack);
    for (int32_t r = 0; r < kListRowsPerPage; ++r) {
        const int32_t index = page * kListRowsPerPage + r;
        if (index > count - 1) break;
        DrawItemRow(false, kListFirstRow + r, index);
    }
}
