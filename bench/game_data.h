#pragma once
// What the benchmarks share: the game's own data files the build ships,
// and a dungeon made anew from a seed as a new game makes it.
#include "floors/dungeon_generation.h"
#include "floors/floor_features.h"
#include "game/game.h"
#include "game/game_data.h"
#include "toolkit/random_mother.h"
#include "world/floor.h"
#include "world/item_kind.h"
#include "world/monster.h"
#include "world/monster_kind.h"
#include "world/sage.h"

// Reads the data files once, from the build's shipped folder; false when the
// build has none. The rules reach the game's top (its redraws) as they do in
// the program.
inline bool LoadData() {
    static const bool loaded = [] {
        InstallGameHooks();
        return ReadGameData(HOLLOWMERE_SHIPPED_DIR).Complete();
    }();
    return loaded;
}

// Back to the state before a new game: bare floors, no monsters, no sages.
inline void ClearDungeon() {
    FreeAllMonsters();
    monsterListHead = nullptr;
    for (Floor& floor : floorArray) floor = Floor{};
    sages.clear();
    altarCount = 0;
    layoutShufflePending = 1;
}

// All 35 floors generated and populated from the seed.
inline void GenerateDungeonFromSeed(uint32_t seed) {
    ClearDungeon();
    rng.RandomInit(seed);
    GenerateDungeon();
}
