#pragma once
// The cursor of a paged list screen: page p, row r on it, 20 entries a page on
// screen rows 4 to 23. Moving it draws the old row plain and the new one
// highlighted; turning a page draws the page, then highlights the row on it.
// What the entries are and how a page and a row look is the screen's own.
#include <cstdint>
#include <functional>

constexpr int32_t kListRowsPerPage = 20;
constexpr int32_t kListFirstRow = 4;

class ListCursor {
public:
    // How many entries the list holds now (it may shrink while the list is open).
    using CountEntries = std::function<int32_t()>;
    // Draws a whole page, every entry on it plain.
    using DrawPage = std::function<void(int32_t page)>;
    // Draws one entry on its screen row, highlighted or plain.
    using DrawRow = std::function<void(bool highlighted, int32_t screenRow, int32_t entry)>;

    ListCursor(CountEntries count, DrawPage drawPage, DrawRow drawRow);

    int32_t Index() const { return page_ * kListRowsPerPage + row_; }
    int32_t Page() const { return page_; }
    int32_t Row() const { return row_; }

    // Down from the last entry wraps to the first, up from the first to the
    // last; a list of one entry never moves.
    void Down();
    void Up();
    // A page key turns only to a page that holds entries, onto its first row.
    void NextPage();
    void PreviousPage();
    // Draws the page and highlights the row on it.
    void Show(int32_t page, int32_t row);

private:
    void MoveTo(int32_t entry);
    void Highlight(int32_t row);

    CountEntries count_;
    DrawPage drawPage_;
    DrawRow drawRow_;
    int32_t page_ = 0;
    int32_t row_ = 0;
};

// Moves the cursor by one of the list keys ('2', '8', '+', '-', the arrows and
// the page keys); false when the key is none of them.
bool MoveListCursor(ListCursor& cursor, int key);
