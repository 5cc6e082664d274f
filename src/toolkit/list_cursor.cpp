/*
 * Keeps the cursor as a page and a row on it, so Index() is page × 20 + row, and asks count_ for
 * the list's size on every move so a shrinking list is followed. MoveTo redraws the whole page
 * through Show when the entry lies on another page, and otherwise only the two rows;
 * MoveListCursor maps keys onto the four moves.
 */
#include "toolkit/list_cursor.h"

#include <utility>

#include "toolkit/terminal.h"

ListCursor::ListCursor(CountEntries count, DrawPage drawPage, DrawRow drawRow)
    : count_(std::move(count)), drawPage_(std::move(drawPage)), drawRow_(std::move(drawRow)) {}

void ListCursor::Down() {
    const int32_t last = count_() - 1;
    if (Index() < last) {
        MoveTo(Index() + 1);
    } else if (Index() == last && last > 0) {
        MoveTo(0);
    }
}

void ListCursor::Up() {
    const int32_t last = count_() - 1;
    if (Index() > 0) {
        MoveTo(Index() - 1);
    } else if (last > 0) {
        MoveTo(last);
    }
}

void ListCursor::NextPage() {
    // With 41 entries on page 1, (1 + 1) × 20 = 40 < 41, so page 2 opens holding entry 40 alone.
    if ((page_ + 1) * kListRowsPerPage < count_()) Show(page_ + 1, 0);
}

void ListCursor::PreviousPage() {
    if (page_ > 0) Show(page_ - 1, 0);
}

void ListCursor::Show(int32_t page, int32_t row) {
    page_ = page;
    drawPage_(page_);
    Highlight(row);
}

// Within one page only the two rows concerned are drawn again.
void ListCursor::MoveTo(int32_t entry) {
    const int32_t page = entry / kListRowsPerPage;
    const int32_t row = entry % kListRowsPerPage;
    if (page != page_) {
        Show(page, row);
        return;
    }
    // Drawn before Highlight changes row_, so Index() still names the old entry.
    drawRow_(false, kListFirstRow + row_, Index());
    Highlight(row);
}

void ListCursor::Highlight(int32_t row) {
    row_ = row;
    drawRow_(true, kListFirstRow + row_, Index());
}

bool MoveListCursor(ListCursor& cursor, int key) {
    if (key == '2' || key == kKeyDown) {
        cursor.Down();
    } else if (key == '8' || key == kKeyUp) {
        cursor.Up();
    } else if (key == '+' || key == kKeyPageDown) {
        cursor.NextPage();
    } else if (key == '-' || key == kKeyPageUp) {
        cursor.PreviousPage();
    } else {
        return false;
    }
    return true;
}
