#include "toolkit/list_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A list of `count` entries whose drawing is written down, one word a call:
// "page1", "plain23" or "lit4" (a row by its screen row).
struct DrawnList {
    explicit DrawnList(int32_t entries) : count(entries) {}

    ListCursor Cursor() {
        return ListCursor([this] { return count; },
                          [this](int32_t page) { drawn.push_back("page" + std::to_string(page)); },
                          [this](bool highlighted, int32_t screenRow, int32_t) {
                              drawn.push_back((highlighted ? "lit" : "plain") + std::to_string(screenRow));
                          });
    }

    int32_t count;
    std::vector<std::string> drawn;
};

using Drawn = std::vector<std::string>;

// The highlighted row is drawn last, so a screen that shows more of the
// highlighted entry beside the list (the learning screen's window) shows it.
TEST(ListCursor, DrawsTheOldRowPlainAndTheNewOneLastOrTheWholePageFirst) {
    DrawnList list(21);
    ListCursor cursor = list.Cursor();
    cursor.Show(0, 0);
    cursor.Down();
    cursor.Up();
    cursor.Up();    // from the first to the last, on page 1
    cursor.Down();  // and back
    cursor.NextPage();
    cursor.NextPage();  // no page 2
    EXPECT_EQ(list.drawn, (Drawn{"page0", "lit4", "plain4", "lit5", "plain5", "lit4", "page1", "lit4", "page0",
                                 "lit4", "page1", "lit4"}));
    EXPECT_EQ(cursor.Index(), 20);
}

}  // namespace
