#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "floors/game_dungeon.h"
#include "support/random_paths.h"

namespace {

// Many seeds folded into one hash each: generation may be made faster, but not
// one draw may move and not one tile may change. The hashes were taken from the
// generators before any speed work; a mismatch means the behaviour changed.

class Fnv {
public:
    void Add(uint64_t value) {
        for (int32_t i = 0; i < 8; ++i) {
            hash = (hash ^ (value & 0xff)) * 1099511628211ull;
            value >>= 8;
        }
    }
    void Add(const std::string& text) {
        for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    }
    uint64_t hash = 1469598103934665603ull;
};

// The generator's whole state: where the next draw comes from.
void AddGenerator(Fnv& fnv) {
    for (uint32_t word : rng.x) fnv.Add(word);
    fnv.Add(rng.carry);
}

void AddFloor(Fnv& fnv, const Floor& floor) {
    for (const Tile& tile : floor.tiles) {
        fnv.Add(static_cast<uint64_t>(static_cast<unsigned char>(tile.glyph)) | uint64_t{tile.colour} << 8 |
                uint64_t{tile.doorCandidate} << 16 | uint64_t{tile.mark} << 24);
        fnv.Add(static_cast<uint64_t>(static_cast<uint32_t>(tile.trapKind)) |
                static_cast<uint64_t>(static_cast<uint32_t>(tile.featureState)) << 32);
        fnv.Add(static_cast<uint64_t>(static_cast<uint32_t>(tile.gold)) | uint64_t{tile.items.size()} << 32);
    }
    fnv.Add(static_cast<uint64_t>(static_cast<uint32_t>(floor.openTileCount)) |
            static_cast<uint64_t>(static_cast<uint32_t>(floor.layoutType)) << 32);
    fnv.Add(static_cast<uint64_t>(static_cast<uint32_t>(floor.feeling)) |
            static_cast<uint64_t>(static_cast<uint32_t>(floor.weather)) << 32);
}

// Every way of making the draws must give the same floors.
using SeedSweep = EveryRandomPath;

TEST_P(SeedSweep, EachLayoutOverManySeedsStaysTheSame) {
    constexpr uint32_t kSeeds = 150;
    const struct {
        const char* name;
        void (*generate)(Floor&);
        uint64_t expected;
    } layouts[] = {
        {"rooms", [](Floor& floor) { floor.GenerateRoomFloor(); }, 0xefc556d2931c9543ull},
        {"roughly dug", [](Floor& floor) {
             const int32_t extra = rng.Random(2000);
             floor.GenerateRoughDungeon(2000 + extra);
         }, 0x6979770eb800c03eull},
        {"cavern", [](Floor& floor) { floor.GenerateCavern(); }, 0xac5744ca3f59e5efull},
        {"corridor complex", [](Floor& floor) { floor.GenerateCorridorComplex(); }, 0x66b7f8f637dee0d2ull},
    };
    for (const auto& layout : layouts) {
        Fnv fnv;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            ResetGameState(seed);
            Floor& floor = floorArray[12];
            layout.generate(floor);
            AddFloor(fnv, floor);
            AddGenerator(fnv);
        }
        EXPECT_EQ(fnv.hash, layout.expected) << layout.name << std::hex << " 0x" << fnv.hash;
    }
    ResetGameState();
}

TEST_P(SeedSweep, WholeDungeonsOverManySeedsStayTheSame) {
    if (!LoadGameData().available) GTEST_SKIP() << "the build has no data files";
    constexpr uint32_t kSeeds = 40;
    Fnv fnv;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        // Every fifth game takes the shortcut start, whose first block is bare.
        GenerateGameDungeon(1000 + seed, seed % 5 == 0 ? 1 : 0);
        fnv.Add(SummariseDungeon());
        for (const Floor& floor : floorArray) AddFloor(fnv, floor);
        AddGenerator(fnv);
    }
    EXPECT_EQ(fnv.hash, 0x43a40b46e9fc9ce4ull) << std::hex << "0x" << fnv.hash;
    ResetGameState();
}

INSTANTIATE_TEST_SUITE_P(Paths, SeedSweep, kEveryRandomPath, RandomPathTestName);

}  // namespace
