// The kinds found by their exact name: the first or the last of two kinds that
// carry one name, and nothing for a name no kind carries.
#include <gtest/gtest.h>

#include <cstring>

#include "world/item_kind.h"

namespace {

TEST(ItemKindLookUp, TheTieRuleChoosesBetweenTwoKindsOfOneName) {
    std::strcpy(itemKinds[3].name, "arrow");
    std::strcpy(itemKinds[7].name, "arrow");
    std::strcpy(itemKinds[5].name, "arrows");
    std::strcpy(itemKinds[kItemKindCount - 1].name, "firemead");
    struct Case {
        const char* name;
        int32_t first;
        int32_t last;
    };
    const Case cases[] = {
        {"arrow", 3, 7},
        {"arrows", 5, 5},
        {"Arrow", kNoItemKind, kNoItemKind},
        {"arro", kNoItemKind, kNoItemKind},
        {"firemead", kItemKindCount - 1, kItemKindCount - 1},
        {"iceball", kNoItemKind, kNoItemKind},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemKindNamed(c.name), c.first) << c.name;
        EXPECT_EQ(ItemKindNamed(c.name, NameTie::kFirstKind), c.first) << c.name;
        EXPECT_EQ(ItemKindNamed(c.name, NameTie::kLastKind), c.last) << c.name;
    }
}

}  // namespace
