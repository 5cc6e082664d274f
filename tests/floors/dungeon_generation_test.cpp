#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "floors/demon_floors.h"
#include "floors/game_dungeon.h"
#include "world/monster.h"

namespace {

class DungeonGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        if (!LoadGameData().available) GTEST_SKIP() << "the build has no data files";
    }
    void TearDown() override { ResetGameState(); }
};

// Every tile field, item and monster of the dungeon, and the sages, as one text.
std::string DungeonState() {
    std::string state;
    for (const Floor& floor : floorArray) {
        for (const Tile& tile : floor.tiles) {
            state += tile.glyph;
            state += std::to_string(tile.colour) + "," + std::to_string(tile.gold) + "," + std::to_string(tile.trapKind) +
                     "," + std::to_string(tile.featureState) + "," + std::to_string(tile.monsterPresent);
            for (const ItemData& item : tile.items) {
                state += "[" + std::to_string(item.kind) + " " + std::to_string(item.durability) + " " +
                         std::to_string(item.blessing) + " " + std::to_string(item.quantity) + " " +
                         std::to_string(item.prefix) + "]";
            }
        }
        state += "|" + std::to_string(floor.feeling) + "," + std::to_string(floor.layoutType) + "\n";
    }
    for (const Monster* m = monsterListHead; m != nullptr; m = m->next) {
        state += std::string(m->name) + "@" + std::to_string(m->floor) + ":" + std::to_string(m->x) + "," +
                 std::to_string(m->y) + " " + std::to_string(m->hp) + "\n";
    }
    for (const cSage& sage : sages) state += "sage " + std::to_string(sage.floor) + ":" + std::to_string(sage.x) + "\n";
    return state;
}

TEST_F(DungeonGeneration, TheSameSeedBuildsTheSameDungeon) {
    for (int32_t startMode : {0, 1}) {
        GenerateGameDungeon(4242, startMode);
        const std::string first = DungeonState();
        GenerateGameDungeon(4242, startMode);
        EXPECT_EQ(DungeonState(), first);
        GenerateGameDungeon(4243, startMode);
        EXPECT_NE(DungeonState(), first);
    }
}

bool IsAltarOrSageFloor(int32_t f) {
    if (CountGlyph(floorArray[f], '_') > 0) return true;
    for (const cSage& sage : sages) {
        if (sage.floor == f) return true;
    }
    return false;
}

// The checks every new dungeon passes, whatever its seed.
void CheckDungeon(uint32_t seed, int32_t startMode) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " start mode " + std::to_string(startMode));
    int32_t blockLayout[5] = {0, 0, 0, 0, 0};
    for (int32_t f = 0; f < kFloorCount; ++f) {
        SCOPED_TRACE("floor " + std::to_string(f));
        const Floor& floor = floorArray[f];
        const bool demon = DemonIndex(f) >= 0;
        const bool prebuilt = floor.layoutType == kLayoutPrebuilt;
        const bool bare = startMode == 1 && f < 7 && !prebuilt && !demon;  // above the shortcut: terrain only

        // Walled, with its stairs.
        for (int32_t x = 0; x < kFloorWidth; ++x) {
            for (int32_t y = 0; y < kFloorHeight; ++y) {
                if (x == 0 || y == 0 || x == kFloorWidth - 1 || y == kFloorHeight - 1) {
                    EXPECT_NE(floor.At(x, y).glyph, '.') << x << "," << y;
                }
            }
        }
        EXPECT_GE(CountGlyph(floor, '<'), 1);
        EXPECT_EQ(CountGlyph(floor, '>') >= 1, f != 34);
        if (floor.layoutType >= kLayoutRooms && floor.layoutType <= kLayoutCorridorComplex) {
            // '>' more than three tiles from '<' in x or in y.
            for (int32_t x = 0; x < kFloorWidth; ++x) {
                for (int32_t y = 0; y < kFloorHeight; ++y) {
                    EXPECT_TRUE(floor.At(x, y).glyph != '>' || floor.CountGlyphAround(x, y, 3, '<') == 0) << x << "," << y;
                }
            }
        }

        // Layout types: rooms, then one type per middle block, none repeated.
        if (demon) {
            EXPECT_EQ(floor.layoutType, 0);
        } else if (!prebuilt) {
            const int32_t block = f / 7;
            EXPECT_TRUE(block != 0 || floor.layoutType == kLayoutRooms);
            if (block >= 1 && block <= 3) {
                if (blockLayout[block] == 0) blockLayout[block] = floor.layoutType;
                EXPECT_EQ(floor.layoutType, blockLayout[block]);
                EXPECT_GE(floor.layoutType, kLayoutRoughlyDug);
            }
        }
        if (f % 7 == 2 || f % 7 == 3) {
            // One of floors 7k+2 and 7k+3 is prebuilt.
            EXPECT_NE(prebuilt, floorArray[f % 7 == 2 ? f + 1 : f - 1].layoutType == kLayoutPrebuilt);
        } else {
            EXPECT_FALSE(prebuilt);
        }

        // Monsters where spawning put them; the demon on its floor.
        int32_t monsters = 0;
        int32_t demons = 0;
        for (const Monster* m = monsterListHead; m != nullptr; m = m->next) {
            if (m->floor != f) continue;
            ++monsters;
            const Tile& tile = floor.At(m->x, m->y);
            // Slush may spread under a monster, and a block's forced altar may come to lie under one.
            EXPECT_TRUE(tile.glyph == '.' || tile.glyph == ',' || tile.glyph == '_') << m->x << "," << m->y << " " << tile.glyph;
            EXPECT_EQ(tile.monsterPresent, 1);
            if (IsUniqueDemon(m->name)) {
                ++demons;
                EXPECT_EQ(m->glyph, '&');
            }
        }
        EXPECT_EQ(demons, demon ? 1 : 0);
        if (bare) {
            EXPECT_EQ(monsters, 0);
        } else {
            EXPECT_GE(monsters, 1);
            EXPECT_LE(monsters, 80);
        }

        // Items and gold on open tiles inside the border.
        int32_t items = 0;
        for (int32_t x = 0; x < kFloorWidth; ++x) {
            for (int32_t y = 0; y < kFloorHeight; ++y) {
                const Tile& tile = floor.At(x, y);
                if (tile.items.empty() && tile.gold == 0) continue;
                items += static_cast<int32_t>(tile.items.size());
                EXPECT_NE(tile.glyph, '#');
                EXPECT_LE(tile.items.size(), static_cast<size_t>(kMaxTileItems));
                EXPECT_TRUE(x > 0 && y > 0 && x < kFloorWidth - 1 && y < kFloorHeight - 1);
            }
        }
        if (bare) {
            EXPECT_EQ(items, 0);
            EXPECT_EQ(floor.feeling, 0);
            EXPECT_FALSE(IsAltarOrSageFloor(f));
        }
        EXPECT_LE(items, 40);
    }
    // Each block has an altar or a sage on one of its generated floors (not above the shortcut).
    for (int32_t block = startMode == 1 ? 1 : 0; block < 5; ++block) {
        bool found = false;
        for (int32_t f = 7 * block; f <= 7 * block + 5; ++f) {
            if (floorArray[f].layoutType != kLayoutPrebuilt && IsAltarOrSageFloor(f)) found = true;
        }
        EXPECT_TRUE(found) << "block " << block;
    }
    EXPECT_NE(blockLayout[1], blockLayout[2]);
    EXPECT_NE(blockLayout[2], blockLayout[3]);
    EXPECT_NE(blockLayout[1], blockLayout[3]);
}

TEST_F(DungeonGeneration, EveryDungeonKeepsItsInvariants) {
    const char* many = std::getenv("HOLLOWMERE_MANY_SEEDS");
    const uint32_t seeds = many != nullptr ? static_cast<uint32_t>(std::atoi(many)) : 40;
    for (uint32_t seed = 1; seed <= seeds; ++seed) {
        const int32_t startMode = seed % 4 == 0 ? 1 : 0;
        GenerateGameDungeon(seed, startMode);
        CheckDungeon(seed, startMode);
        if (HasFailure()) return;
    }
}

// Killing everything on the first three floors is worth the first level, and not
// the second: the low kinds' experience is set so that a careful character meets
// the first demon, on floor 6, at level 3. A pack kill pays two times in three.
TEST_F(DungeonGeneration, TheFirstThreeFloorsAreWorthTheFirstLevelButNotTheSecond) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GenerateGameDungeon(seed);
        double worth = 0;
        for (const Monster* m = monsterListHead; m != nullptr; m = m->next) {
            if (m->floor > 2) continue;
            const double pays = m->ability == kAbilityPack ? 2.0 / 3.0 : 1.0;
            worth += pays * static_cast<double>(m->experience);
        }
        const double first = static_cast<double>(player.levelThreshold);
        EXPECT_GE(worth, first);
        EXPECT_LT(worth, first + 2 * first);
    }
}

TEST(AltarOrSageGuarantee, AFloorWithoutRoomPassesItToAnotherFloorOfTheBlock) {
    const PrebuiltFloorList prebuilt = {2, 9, 16, 23, 30};
    for (int32_t back = 0; back < 6; ++back) {
        SCOPED_TRACE(back);
        ResetGameState();
        MakeOpenFloor(floorArray[25]);  // floors 21 to 26 are solid wall but floor 25
        // The floor drawn is 26 - back, drawn again while it is the prebuilt floor 23.
        rng.RandomInit(FindSeed([back](RandomMother& probe) { return probe.Random(6) == back; }));
        ForceAltarOrSage(26, prebuilt);
        int32_t placed = 0;
        for (int32_t f = 21; f <= 26; ++f) placed += CountGlyph(floorArray[f], '_');
        placed += static_cast<int32_t>(sages.size());
        EXPECT_EQ(placed, 1);
        EXPECT_EQ(CountGlyph(floorArray[25], '_') + static_cast<int32_t>(sages.size()), 1);
        EXPECT_TRUE(sages.empty() || sages[0].floor == 25);
    }
    ResetGameState();
}

}  // namespace
