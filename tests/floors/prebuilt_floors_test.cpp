/*
 * Tests hand-made floors: finding a map by index in '!'-separated text, turning legend characters
 * into terrain, traps, monsters, gold and landmarks, the monster budget, distance rules for
 * landmarks, the change made to the floor above, reading malformed maps, choosing five distinct
 * maps out of fifty, checking that a text holds every map, and the screen shown when the floors
 * file fails. Maps are built as text by MapRows and Text and loaded with LoadPrebuiltFloor(text,
 * map index, floor number), which writes into floorArray and the global monster and sage lists.
 * The fixture resets game state and adds a monster kind per level, so 'm' and 's' cells have kinds
 * to make monsters from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "floors/floor_fixtures.h"
#include "floors/prebuilt_floors.h"
#include "support/screen_test.h"
#include "support/working_directory.h"
#include "toolkit/drawing.h"
#include "toolkit/run_length.h"

namespace {

class PrebuiltFloors : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        AddMonsterKindPerLevel();
    }
    void TearDown() override { ResetGameState(); }
};

// A walled map of open floor; `cells` are put on it, left to right, from (1, 1) on.
std::vector<std::string> MapRows(const std::string& cells = "") {
    std::vector<std::string> rows(kFloorHeight, std::string(kFloorWidth, '.'));
    rows.front() = rows.back() = std::string(kFloorWidth, '#');
    for (std::string& row : rows) row.front() = row.back() = '#';
    // There are 78 inner cells per row, so the cells wrap: cell 0 lands at (1, 1), cell 77 at (78,
    // 1), and cell 78 at (1, 2).
    for (size_t i = 0; i < cells.size(); ++i) rows[1 + i / 78][1 + i % 78] = cells[i];
    return rows;
}

// The separator goes only between maps; none comes before the first map or after the last.
std::string Text(const std::vector<std::vector<std::string>>& maps, const std::string& separator = "!\n") {
    std::string text;
    for (size_t m = 0; m < maps.size(); ++m) {
        if (m > 0) text += separator;
        for (const std::string& row : maps[m]) text += row + "\n";
    }
    return text;
}

TEST_F(PrebuiltFloors, MapsAreFoundAfterTheirSeparators) {
    std::vector<std::vector<std::string>> maps;
    for (char mark : {'0', '1', '2', '3'}) maps.push_back(MapRows(std::string(1, mark)));
    // Blank lines and blanks before the '!' are passed over; the rest of a separator line is ignored.
    const std::string text = Text(maps, "\n  \t! the next map, with a '#' and a '!' in its comment\n");
    for (int32_t m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        // Clearing floor 9 between loads keeps a glyph left by the previous map from passing the
        // checks.
        floorArray[9] = Floor{};
        floorArray[9].LoadPrebuiltFloor(text, m, 9);
        // Map m carries '0' + m at (1, 1), so this shows that index m picks the map after the m-th
        // separator, counting from 0.
        EXPECT_EQ(floorArray[9].At(1, 1).glyph, '0' + m);
        EXPECT_EQ(floorArray[9].At(2, 1).glyph, '.');
        EXPECT_EQ(floorArray[9].layoutType, kLayoutPrebuilt);
    }
}

TEST_F(PrebuiltFloors, LegendMakesTerrainTrapsAndMonsters) {
    for (int32_t seed = 1; seed <= 30; ++seed) {
        ResetGameState(static_cast<uint32_t>(seed));
        AddMonsterKindPerLevel();
        // The cells land from x = 1: ',' at 1, traps at 2 to 4, 'm' at 5, '.' at 6, 's' at 7, and
        // "<>_~'" at 8 to 12.
        floorArray[10].LoadPrebuiltFloor(Text({MapRows(",^^^m.s<>_~'")}), 0, 10);
        const Floor& floor = floorArray[10];
        EXPECT_EQ(floor.At(1, 1).glyph, ',');
        EXPECT_EQ(floor.At(1, 1).colour, 5);
        for (int32_t x = 2; x <= 4; ++x) {
            EXPECT_EQ(floor.At(x, 1).glyph, '.');
            // Trap cells get a kind from 1 to 18, but never 6 or 11.
            EXPECT_TRUE(floor.At(x, 1).trapKind >= 1 && floor.At(x, 1).trapKind <= 18);
            EXPECT_NE(floor.At(x, 1).trapKind, 6);
            EXPECT_NE(floor.At(x, 1).trapKind, 11);
        }
        const std::string kept = "<>_~'";
        for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(floor.At(8 + static_cast<int32_t>(i), 1).glyph, kept[i]);

        const Monster* plain = FindMonsterAt(5, 1, 10);
        const Monster* strong = FindMonsterAt(7, 1, 10);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(strong, nullptr);
        // A monster cell is left as plain floor under the monster.
        EXPECT_EQ(floor.At(5, 1).glyph, '.');
        EXPECT_EQ(std::strchr(plain->name, ' '), std::strrchr(plain->name, ' '));  // "beast N": no variant word
        EXPECT_NE(std::strchr(strong->name, ' '), std::strrchr(strong->name, ' '));
        EXPECT_GE(strong->colour, 16);  // a variant's mark
    }
}

TEST_F(PrebuiltFloors, MonsterBudgetDecidesTheExtraMonsters) {
    struct Case {
        int32_t plain;
        int32_t strong;
        int32_t extraMin;
        int32_t extraMax;
    };
    // Budget 23 - m - 2s: above 0 that many more, 0 or -1 one to four more, -2 or less none.
    const Case cases[] = {{23, 0, 1, 4}, {0, 12, 1, 4}, {1, 12, 0, 0}, {5, 3, 12, 12}, {0, 0, 23, 23}, {30, 0, 0, 0}};
    // Worked through the budget: 5 m and 3 s give 23 - 5 - 6 = 12, so exactly 12 extra; 0 m and 12
    // s give -1, so one to four; 1 m and 12 s give -2, so none.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plain) + " m, " + std::to_string(c.strong) + " s");
        for (int32_t seed = 1; seed <= 10; ++seed) {
            ResetGameState(static_cast<uint32_t>(seed));
            AddMonsterKindPerLevel();
            const std::string cells = std::string(static_cast<size_t>(c.plain), 'm') + std::string(static_cast<size_t>(c.strong), 's');
            floorArray[16].LoadPrebuiltFloor(Text({MapRows(cells)}), 0, 16);
            // MonsterCount counts every monster on floor 16, map-placed ones included, so those
            // are subtracted.
            const int32_t extra = MonsterCount(16) - c.plain - c.strong;
            EXPECT_GE(extra, c.extraMin);
            EXPECT_LE(extra, c.extraMax);
        }
    }
}

TEST_F(PrebuiltFloors, SpecialSpotsPlaceEachLandmarkOnceAtMost) {
    // 234 'A' cells fill inner rows 1 to 3 with special spots.
    const std::string text = Text({MapRows(std::string(78 * 3, 'A'))});
    std::set<char> seenLandmarks;
    for (int32_t seed = 1; seed <= 30; ++seed) {
        ResetGameState(static_cast<uint32_t>(seed));
        AddMonsterKindPerLevel();
        floorArray[9].LoadPrebuiltFloor(text, 0, 9);
        // However many spots there are, each landmark (smith '@', altar '_', sage) appears at most
        // once.
        EXPECT_LE(CountGlyph(floorArray[9], '@'), 1);
        EXPECT_LE(CountGlyph(floorArray[9], '_'), 1);
        EXPECT_LE(sages.size(), 1u);
        if (CountGlyph(floorArray[9], '@') == 1) seenLandmarks.insert('@');
        if (CountGlyph(floorArray[9], '_') == 1) seenLandmarks.insert('_');
        if (!sages.empty()) {
            seenLandmarks.insert('s');
            // A sage placed here gets price level 170, is recorded on floor 9 and marks its tile
            // as holding a monster.
            EXPECT_EQ(sages[0].priceLevel, 170);
            EXPECT_EQ(sages[0].floor, 9);
            EXPECT_EQ(floorArray[9].At(sages[0].x, sages[0].y).monsterPresent, 1);
        }
        // Without item kinds, every treasure of a special spot is gold: Random(2) + 40 + 5 x 2 at floor 9's n = 12.
        for (const Tile& tile : floorArray[9].tiles) {
            // Treasure gold on this floor falls from 100 to 111.
            EXPECT_TRUE(tile.gold == 0 || (tile.gold >= 100 && tile.gold < 112)) << tile.gold;
        }
    }
    // Over the 30 seeds, all three landmarks appear at least once.
    EXPECT_EQ(seenLandmarks.size(), 3u);
}

TEST_F(PrebuiltFloors, LandmarksNeedDistanceFromTheLastOfTheirKind) {
    struct Case {
        int32_t sageFloor;
        int32_t altarFloor;
        int32_t smithFloor;
        bool sage;
        bool altar;
        bool smith;
    };
    // On floor 10: a sage needs the highest sage 6 floors up, an altar or a smith 8 floors up.
    const Case cases[] = {{4, 2, 2, true, true, true}, {5, 3, 3, false, false, false}};
    const std::string text = Text({MapRows(std::string(78 * 17, 'A'))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sageFloor);
        ResetGameState();
        AddMonsterKindPerLevel();
        cSage sage;
        sage.floor = c.sageFloor;
        sages.push_back(sage);
        // Earlier landmarks are found by their glyphs on the floors above; sages are found through
        // the sage list.
        floorArray[c.altarFloor].At(3, 3).glyph = '_';
        floorArray[c.smithFloor].At(4, 4).glyph = '@';
        floorArray[10].LoadPrebuiltFloor(text, 0, 10);
        // The sage list already holds the seeded sage, so a new one makes it 2.
        EXPECT_EQ(sages.size(), c.sage ? 2u : 1u);
        EXPECT_EQ(CountGlyph(floorArray[10], '_'), c.altar ? 1 : 0);
        EXPECT_EQ(CountGlyph(floorArray[10], '@'), c.smith ? 1 : 0);
    }
}

TEST_F(PrebuiltFloors, TreasureGoldGrowsWithTheFloor) {
    for (int32_t seed = 1; seed <= 20; ++seed) {
        ResetGameState(static_cast<uint32_t>(seed));
        AddMonsterKindPerLevel();
        floorArray[2].LoadPrebuiltFloor(Text({MapRows(std::string(40, 'a'))}), 0, 2);
        for (int32_t x = 1; x <= 40; ++x) {
            const int32_t gold = floorArray[2].At(x, 1).gold;
            EXPECT_TRUE(gold == 28 || gold == 29) << gold;  // Random(2) + 20 + 4 x 2
        }
    }
    // On floor 0 the depth rounds to 0: a roll of Random(0) would be nonsense, so it adds nothing.
    floorArray[0].LoadPrebuiltFloor(Text({MapRows("a")}), 0, 0);
    // With no roll added, the base gold of 20 stays as it is.
    EXPECT_EQ(floorArray[0].At(1, 1).gold, 20);
}

TEST_F(PrebuiltFloors, FallThroughTrapsOnTheFloorAboveBecomeIceDarts) {
    floorArray[8].At(5, 5).trapKind = 11;
    floorArray[8].At(6, 5).trapKind = 3;
    floorArray[7].At(5, 5).trapKind = 11;
    floorArray[9].LoadPrebuiltFloor(Text({MapRows()}), 0, 9);
    // Loading floor 9 turns kind-11 traps on floor 8 into kind 15; other kinds on floor 8 stay,
    // and floor 7 is untouched.
    EXPECT_EQ(floorArray[8].At(5, 5).trapKind, 15);
    EXPECT_EQ(floorArray[8].At(6, 5).trapKind, 3);
    EXPECT_EQ(floorArray[7].At(5, 5).trapKind, 11);
}

TEST_F(PrebuiltFloors, OddMapsReadAsWallWhereTheyFallShortAndKeepTheirBorder) {
    std::vector<std::string> rows = MapRows();
    rows[3] = "#....";        // a short row
    rows[5][0] = '.';          // an open border cell
    rows[7] = std::string(79, '.') + "m";  // a monster marked on the border
    rows[9] += "....\r";        // a row that runs on, ending in a carriage return
    rows.resize(12);            // the file ends inside the map
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    text.pop_back();  // and without its last line feed

    floorArray[9].LoadPrebuiltFloor(text, 0, 9);
    const Floor& floor = floorArray[9];
    // The short row "#...." gives floor up to x = 4, and everything past its end reads as wall.
    EXPECT_EQ(floor.At(4, 3).glyph, '.');
    EXPECT_EQ(floor.At(5, 3).glyph, '#');
    // The border is forced to wall even where the map has '.' there.
    EXPECT_EQ(floor.At(0, 5).glyph, '#');
    EXPECT_EQ(floor.At(79, 7).glyph, '#');
    // A monster marked on the border makes neither floor nor a monster.
    EXPECT_EQ(FindMonsterAt(79, 7, 9), nullptr);
    // The longer row keeps its inner cells; characters past the width, and the '\r', do not spill
    // onto other tiles.
    EXPECT_EQ(floor.At(78, 9).glyph, '.');
    // Rows the file never reached, 12 onward, are all wall.
    for (int32_t y = 12; y < kFloorHeight; ++y) {
        for (int32_t x = 0; x < kFloorWidth; ++x) EXPECT_EQ(floor.At(x, y).glyph, '#');
    }

    // A map number past the last separator reads as solid wall, and the loader returns.
    floorArray[10].LoadPrebuiltFloor(Text({MapRows(), MapRows()}), 49, 10);
    // Index 49 with only two maps gives solid wall and no monsters.
    EXPECT_EQ(CountGlyph(floorArray[10], '#'), kFloorWidth * kFloorHeight);
    EXPECT_EQ(MonsterCount(10), 0);
}

TEST_F(PrebuiltFloors, FiveDistinctMapsAreChosen) {
    std::set<int32_t> everSeen;
    for (int32_t seed = 1; seed <= 200; ++seed) {
        rng.RandomInit(static_cast<uint32_t>(seed));
        std::vector<int32_t> maps = {7, 7};
        // Starting from a vector holding 7 twice, the result still has five entries, all distinct.
        ChoosePrebuiltMaps(maps);
        ASSERT_EQ(maps.size(), 5u);
        EXPECT_EQ(std::set<int32_t>(maps.begin(), maps.end()).size(), 5u);
        for (int32_t m : maps) {
            EXPECT_TRUE(m >= 0 && m < kPrebuiltMapCount);
            everSeen.insert(m);
        }
    }
    // Over 200 seeds, each of the 50 map indices is chosen at some point.
    EXPECT_EQ(everSeen.size(), 50u);
}

// Fifty maps of open floor, each with its stairs unless `spoil` takes them away.
std::string FiftyMaps(const std::function<void(int32_t, std::vector<std::string>&)>& spoil = {}) {
    std::vector<std::vector<std::string>> maps;
    for (int32_t m = 0; m < kPrebuiltMapCount; ++m) {
        // '<' lands at (1, 1) and '>' at (3, 1), which is why the spoilers below edit rows[1][1]
        // and rows[1][3].
        maps.push_back(MapRows("<.>"));
        if (spoil) spoil(m, maps.back());
    }
    return Text(maps);
}

TEST(PrebuiltMaps, EveryMapNeedsItsStairsInsideTheWalls) {
    EXPECT_TRUE(HoldsEveryMap(FiftyMaps()));
    const struct {
        const char* what;
        std::string text;
    } broken[] = {
        {"no down stairs in map 37", FiftyMaps([](int32_t m, auto& rows) { rows[1][3] = m == 37 ? '.' : rows[1][3]; })},
        {"no up stairs in the last map", FiftyMaps([](int32_t m, auto& rows) { rows[1][1] = m == 49 ? '.' : '<'; })},
        {"stairs only on the border, which is wall", FiftyMaps([](int32_t m, auto& rows) {
             // Only map 0 loses its inner up stairs; the one placed at (5, 0) sits on the border,
             // which does not count.
             if (m != 0) return;
             rows[1][1] = '.';
             rows[0][5] = '<';
         })},
        {"49 maps", FiftyMaps().substr(0, FiftyMaps().rfind('!'))},
        {"nothing", ""},
    };
    // Each broken text, including one with 49 maps or none at all, must be rejected.
    for (const auto& map : broken) EXPECT_FALSE(HoldsEveryMap(map.text)) << map.what;
}

class FloorsFileScreen : public ScreenTest {
protected:
    void WriteFloorsFile(const std::string& text) {
        // The file holds the run-length-packed bytes of the text, written in binary.
        const std::vector<uint8_t> packed = RunLengthPack(std::vector<uint8_t>(text.begin(), text.end()));
        std::ofstream(Path(), std::ios::binary)
            .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    }
    std::string Path() const { return (folder.Path() / "floors.hmd").string(); }
    // Each test works inside its own working directory, which holds floors.hmd.
    ScopedWorkingDirectory folder;
};

// The maps are read with the rest of the game's data; only a new dungeon that
// needs them and has none ends the game, with the floors file's screen.
TEST_F(FloorsFileScreen, AFloorsFileThatCannotGiveEveryMapLeavesNoneAndANewDungeonEndsWithItsScreen) {
    const struct {
        const char* what;
        std::optional<std::string> text;
    } cases[] = {
        {"missing", std::nullopt},
        {"a map without its down stairs", FiftyMaps([](int32_t m, auto& rows) { rows[1][3] = m == 12 ? '.' : '>'; })},
        // A small file can claim over a hundred times its size.
        {"more than a megabyte unpacked", FiftyMaps() + std::string(1u << 20, '#')},
    };
    // The same file path is reused for each case: first written good, then removed, then rewritten
    // broken or left missing.
    for (const auto& c : cases) {
        ClearScreen();
        WriteFloorsFile(FiftyMaps());
        // A good read first fills prebuiltMapsText, so the failed read below can be seen to clear
        // it.
        ASSERT_TRUE(ReadPrebuiltMaps(Path()));
        std::filesystem::remove(Path());
        if (c.text) WriteFloorsFile(*c.text);
        EXPECT_FALSE(ReadPrebuiltMaps(Path())) << c.what;
        EXPECT_EQ(prebuiltMapsText, "") << c.what << ": the maps read before are gone";
        // With no maps, RequirePrebuiltMaps draws the error screen and waits for a key.
        EXPECT_TRUE(RunUntilItWaitsForAKey([] { RequirePrebuiltMaps(); })) << c.what;
        // The message sits at row 20, column 20, in colour 4, with the key prompt at row 5, column
        // 28.
        EXPECT_EQ(TextAt(20, 20, 39), "Couldn't open decompressed floors file!") << c.what << Dump();
        EXPECT_EQ(ColourAt(20, 20), 4);
        EXPECT_EQ(TextAt(5, 28, 20), "Press a key to exit.");
        EXPECT_EQ(ColourAt(5, 28), 4);
    }
    Type("k");
    // Once a key is pressed, RequirePrebuiltMaps exits the process with code 1, so it runs as a
    // death test.
    EXPECT_EXIT(RequirePrebuiltMaps(), ::testing::ExitedWithCode(1), "");

    WriteFloorsFile(FiftyMaps());
    EXPECT_TRUE(ReadPrebuiltMaps(Path()));
    // After a good read, RequirePrebuiltMaps hands back exactly the unpacked text.
    EXPECT_EQ(RequirePrebuiltMaps(), FiftyMaps());
}

}  // namespace
