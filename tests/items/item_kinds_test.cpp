/*
 * Checks the item-kind data file loader. Each test builds a binary file with FieldWriter and
 * WriteItemKindRecord: a version word, then one record for each of the kItemKindCount slots. The
 * file is written into the test's own directory and read back through
 * ItemKindTable::ReadItemKinds. Tests check the result code, where each field sits in a record,
 * how MapItemColours gives colours, what a cut-short file leaves behind, and the range checks that
 * leave a bad kind unused. The last test loads the shipped file into the global itemKinds and puts
 * the saved table back at the end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "items/item_kinds.h"
#include "support/working_directory.h"
#include "world/item_kind.h"

namespace {

namespace fs = std::filesystem;

class ItemKindFile : public ::testing::Test {
protected:
    // Every call writes the same items.hmd, replacing the last one. The stream is a temporary, so
    // it is closed and flushed at the end of the statement, before the loader opens the path.
    std::string Write(const std::vector<uint8_t>& bytes) const {
        const std::string path = (directory.Path() / "items.hmd").string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    // Every record is `kind`; the version as given.
    static std::vector<uint8_t> FileOf(const ItemKind& kind, int32_t version = 106) {
        // Version 106 is the one the loader accepts, and the shipped file carries it. Tests pass
        // 107 to get kWrongVersion.
        FieldWriter writer;
        writer.Write(version);
        for (int32_t i = 0; i < kItemKindCount; ++i) WriteItemKindRecord(writer, kind);
        return writer.bytes;
    }

    // A weapon the range checks keep, as the "as it is" case shows. The name is zero-filled first,
    // so the bytes after "iron dagger" are zero in the record. The weight 0x01020304 has four
    // different bytes, so the offset test and the short-file test can tell which byte went where.
    static ItemKind Dagger() {
        ItemKind kind;
        std::memset(kind.name, 0, sizeof kind.name);
        std::strcpy(kind.name, "iron dagger");
        kind.inUse = 1;
        kind.colourIndex = 14;
        kind.type = kItemWeapon;
        kind.subtype = 0;  // one-handed
        kind.power = 3;
        kind.secondValue = 8;
        kind.depthLevel = 12;
        kind.weight = 0x01020304;
        kind.baseValue = 40;
        kind.glyph = ')';
        kind.maxDurability = 24;
        return kind;
    }

    // Each test's files go under this directory's Path().
    ScopedWorkingDirectory directory;
};

// Later tests rely on these defaults to spot fields the file never reached: name "Default", type
// and depth -1, colour 192.
TEST_F(ItemKindFile, ConstructedKindsHaveTheirDefaults) {
    const ItemKind kind;
    EXPECT_STREQ(kind.name, "Default");
    EXPECT_EQ(kind.depthLevel, -1);
    EXPECT_EQ(kind.type, -1);
    EXPECT_EQ(kind.colour, 192);
    EXPECT_EQ(kind.inUse, 0);
    EXPECT_EQ(kind.subtype, 0);
}

TEST_F(ItemKindFile, RecordFieldsLieAtTheirFileOffsets) {
    ItemKind kind = Dagger();
    kind.special = 1;
    FieldWriter writer;
    WriteItemKindRecord(writer, kind);
    const std::vector<uint8_t>& b = writer.bytes;
    ASSERT_EQ(b.size(), static_cast<size_t>(kItemKindRecordSize));
    // Colour index at 0, max durability at 4, power at 8, second value at 12, name from 16 to 79,
    // glyph at 80, base value at 81, depth at 85, subtype at 89, inUse at 98. Offsets 93 and 97
    // hold the type and special, both 1 here. The weight runs from 99 to 102, low byte first, so
    // 99 holds 0x04 and 102 holds 0x01.
    const std::pair<size_t, int> firstBytes[] = {{0, 14}, {4, 24}, {8, 3},  {12, 8},   {80, ')'}, {81, 40},
                                                 {85, 12}, {89, 0}, {93, 1}, {97, 1},  {98, 1},   {99, 0x04},
                                                 {102, 0x01}};
    for (const auto& [offset, value] : firstBytes) EXPECT_EQ(b[offset], value) << "offset " << offset;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[16])), "iron dagger");
}

TEST_F(ItemKindFile, ColoursAreGivenOnlyToKindsInUse) {
    auto table = std::make_unique<ItemKindTable>();
    ItemKind unused;
    unused.colourIndex = 5;
    (*table)[0] = unused;
    // Pairs of colour index and expected colour. The out-of-range indexes 99 and -2 give 8, the
    // same as index 3. Slot 0 has index 5 but is not in use, so it keeps 192.
    const std::pair<int32_t, ColourCode> cases[] = {{0, 4}, {3, 8}, {6, 3}, {12, 11}, {13, 15}, {14, 7}, {99, 8}, {-2, 8}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        ItemKind kind = Dagger();
        kind.colourIndex = cases[i].first;
        (*table)[static_cast<int32_t>(i) + 1] = kind;
    }
    table->MapItemColours();
    EXPECT_EQ((*table)[0].colour, 192);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ((*table)[static_cast<int32_t>(i) + 1].colour, cases[i].second) << "index " << cases[i].first;
    }
}

// A missing file leaves version at 0. A readable file with the wrong version stores that version
// but no kinds.
TEST_F(ItemKindFile, MissingFileAndWrongVersionChangeNoKind) {
    auto table = std::make_unique<ItemKindTable>();
    EXPECT_EQ(table->ReadItemKinds((directory.Path() / "none.hmd").string()), DataFileResult::kCannotOpen);
    EXPECT_EQ(table->version, 0);
    EXPECT_EQ(table->ReadItemKinds(Write(FileOf(Dagger(), 107))), DataFileResult::kWrongVersion);
    EXPECT_EQ(table->version, 107) << "the version read stays";
    EXPECT_STREQ((*table)[0].name, "Default");
}

TEST_F(ItemKindFile, AShortFileLeavesTheMissingFieldsAsTheyWere) {
    std::vector<uint8_t> bytes = FileOf(Dagger());
    // Record 249 ends two bytes into its weight; record 248 is whole.
    bytes.resize(bytes.size() - 2);
    auto table = std::make_unique<ItemKindTable>();
    (*table)[249].weight = 0x7F000000;
    ASSERT_EQ(table->ReadItemKinds(Write(bytes)), DataFileResult::kRead);
    EXPECT_EQ((*table)[248].weight, 0x01020304);
    EXPECT_EQ((*table)[249].weight, 0x7F000304) << "the two bytes that remain replace the low bytes";
    EXPECT_EQ((*table)[249].inUse, 1);

    // A file cut inside record 10's name: the rest keeps the constructor defaults.
    bytes.resize(4 + 10 * kItemKindRecordSize + 20);
    // A fresh table, so any field the cut file never reaches shows its constructor default.
    table = std::make_unique<ItemKindTable>();
    // The cut is 4 + 10 * size + 20 bytes: the version, ten whole records, and 20 bytes of record
    // 10. Those 20 bytes run 4 bytes into its name at offset 16, which turns "Default" into
    // "ironult". Offset 98 is never reached, so inUse stays 0.
    ASSERT_EQ(table->ReadItemKinds(Write(bytes)), DataFileResult::kRead);
    EXPECT_EQ((*table)[9].inUse, 1);
    EXPECT_EQ((*table)[10].inUse, 0);
    EXPECT_EQ((*table)[10].type, -1);
    EXPECT_STREQ((*table)[10].name, "ironult") << "four bytes of the name over \"Default\"";
    EXPECT_STREQ((*table)[11].name, "Default");
    EXPECT_EQ((*table)[11].depthLevel, -1);
}

TEST_F(ItemKindFile, ANameWithoutItsZeroIsCutToTheField) {
    ItemKind kind = Dagger();
    std::memset(kind.name, 'q', sizeof kind.name);
    auto table = std::make_unique<ItemKindTable>();
    ASSERT_EQ(table->ReadItemKinds(Write(FileOf(kind))), DataFileResult::kRead);
    // The 64-byte field is all 'q' with no zero. The loader keeps 63 characters, so the field's
    // last byte ends the string.
    EXPECT_EQ(std::strlen((*table)[0].name), 63u);
}

// A field the game uses as an index or a count, out of its range, leaves the kind
// unused, for the appearance tables as well (they go by type).
TEST_F(ItemKindFile, AKindOutOfRangeIsLeftUnused) {
    // spoil changes a Dagger before it is written. kept says whether the loader should still mark
    // it in use.
    struct Case {
        const char* what;
        void (*spoil)(ItemKind&);
        bool kept;
    };
    // The pairs mark the edges of each range: a ring of property 35 is kept but an amulet of 36 is
    // not; a wand of effect 26 is kept but 27 is not.
    const Case cases[] = {
        {"as it is", [](ItemKind&) {}, true},
        {"a type no item has", [](ItemKind& k) { k.type = 10; }, false},
        {"a weapon of an armour subtype", [](ItemKind& k) { k.subtype = 3; }, false},
        {"damage whose top is below its bottom", [](ItemKind& k) { k.secondValue = 2; }, false},
        {"negative damage", [](ItemKind& k) { k.power = -1; }, false},
        {"armour of a weapon subtype", [](ItemKind& k) { k.type = kItemArmour; k.subtype = 2; }, false},
        {"cloth shield", [](ItemKind& k) { k.type = kItemCloth; k.subtype = 3; }, false},
        {"an accessory neither ring nor amulet", [](ItemKind& k) { k.type = kItemAccessory; k.subtype = 8; k.power = 4; }, false},
        {"an amulet of property 36", [](ItemKind& k) { k.type = kItemAccessory; k.subtype = 10; k.power = 36; }, false},
        {"a ring of property 35", [](ItemKind& k) { k.type = kItemAccessory; k.subtype = 9; k.power = 35; }, true},
        {"a potion of effect 0", [](ItemKind& k) { k.type = kItemPotion; k.power = 0; }, false},
        {"a wand of effect 27", [](ItemKind& k) { k.type = kItemWand; k.power = 27; }, false},
        {"a wand of effect 26", [](ItemKind& k) { k.type = kItemWand; k.power = 26; }, true},
        {"a material of tier 6", [](ItemKind& k) { k.type = kItemMaterial; k.power = 6; k.secondValue = 1; }, false},
        {"a material of craft class 5", [](ItemKind& k) { k.type = kItemMaterial; k.power = 1; k.secondValue = 5; }, false},
        {"negative charges", [](ItemKind& k) { k.maxDurability = -1; }, false},
        {"negative weight", [](ItemKind& k) { k.weight = -5; }, false},
        {"a control character for a glyph", [](ItemKind& k) { k.glyph = 7; }, false},
        {"a blank glyph", [](ItemKind& k) { k.glyph = ' '; }, false},
        {"a glyph past ASCII", [](ItemKind& k) { k.glyph = 0xE9; }, false},
    };
    // Every record in the file is the spoiled kind, and only slot 0 is checked. A rejected kind
    // must also have type -1 and kUnusedItemColour after colour mapping, so no type-based table
    // picks it up.
    for (const Case& c : cases) {
        ItemKind kind = Dagger();
        c.spoil(kind);
        auto table = std::make_unique<ItemKindTable>();
        ASSERT_EQ(table->ReadItemKinds(Write(FileOf(kind))), DataFileResult::kRead);
        table->MapItemColours();
        const ItemKind& read = (*table)[0];
        EXPECT_EQ(read.inUse, c.kept ? 1 : 0) << c.what;
        if (!c.kept) {
            EXPECT_EQ(read.type, -1) << c.what;
            EXPECT_EQ(read.colour, kUnusedItemColour) << c.what;
        }
    }
}

TEST(ItemKinds, TheBuiltFileHoldsTheKindsTheGameLooksUp) {
    const std::string path = std::string(HOLLOWMERE_SHIPPED_DIR) + "/items.hmd";
    // The size check runs first, so a file of the wrong length fails here instead of loading part
    // of its records.
    ASSERT_EQ(fs::file_size(path), static_cast<uintmax_t>(kItemFileSize));
    const auto saved = std::make_unique<ItemKindTable>(itemKinds);
    ASSERT_EQ(itemKinds.ReadItemKinds(path), DataFileResult::kRead);
    itemKinds.MapItemColours();

    EXPECT_EQ(itemKinds.version, 106);
    auto find = [](const char* name) {
        for (int32_t i = 0; i < kItemKindCount; ++i) {
            if (std::strcmp(itemKinds[i].name, name) == 0) return i;
        }
        return -1;
    };
    const int32_t arrow = find("arrow");
    ASSERT_GE(arrow, 0);
    EXPECT_EQ(itemKinds[arrow].type, kItemAmmunition);
    EXPECT_EQ(itemKinds[arrow].weight, 0);
    // Kinds keep the file's order: the bow comes before the sword.
    EXPECT_LT(find("crude willow bow"), find("crude copper sword"));
    // The loader's range checks leave every kind of the shipped file in use.
    std::ifstream raw(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(raw), std::istreambuf_iterator<char>()};
    int32_t potions = 0;
    for (int32_t i = 0; i < kItemKindCount; ++i) {
        const ItemKind& kind = itemKinds[i];
        // Offset 98 of each raw record is the file's own inUse byte. Matching it shows the range
        // checks set no kind of the shipped file to unused.
        EXPECT_EQ(kind.inUse, bytes[static_cast<size_t>(4 + i * kItemKindRecordSize + 98)]) << i;
        if (kind.inUse == 0) {
            EXPECT_EQ(kind.type, -1) << i;
            EXPECT_EQ(kind.colour, 192) << i;
        } else {
            EXPECT_EQ(kind.colour, ColourFromIndex(kind.colourIndex)) << kind.name;
        }
        potions += kind.type == kItemPotion ? 1 : 0;
    }
    // The shipped file holds exactly 26 potion kinds.
    EXPECT_EQ(potions, 26);
    itemKinds = *saved;
}

}  // namespace
