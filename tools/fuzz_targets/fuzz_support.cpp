/*
 * Shared setup for the fuzz targets. PrepareFuzzing runs once, from LLVMFuzzerInitialize: it makes
 * a scratch folder that is removed at exit, reads the shipped data and keeps copies of the real
 * monster and item kinds. FreshGame puts those copies and a fresh character back before each
 * input, because a fuzzed file overwrites the kinds. Inputs are written into the scratch folder,
 * and InScratchFolder makes it the working directory while a loader reads a fixed name. Every
 * failure ends in FuzzFinding, which aborts the run so that libFuzzer treats it as a crash.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "records/game_invariants.h"
#include "game/game_data.h"
#include "game/game_state.h"
#include "items/appearances.h"
#include "items/item_prefixes.h"
#include "toolkit/random_mother.h"
#include "world/floor.h"
#include "world/item_kind.h"
#include "world/monster.h"
#include "world/monster_kind.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

// The real kinds, put back before each run: a fuzzed file overwrites them.
MonsterKindTable realMonsterKinds;
ItemKindTable realItemKinds;
std::string scratchFolder;

}  // namespace

void PrepareFuzzing() {
    // mkdtemp overwrites the XXXXXX in place, so the name must be a writable array and not a
    // string literal.
    char folder[] = "/tmp/hollowmere-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr) FuzzFinding("no scratch folder");
    scratchFolder = folder;
    // atexit takes only a function with no captures, so the lambda reads the global folder name.
    // The error_code overload keeps a failed removal from throwing during exit.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratchFolder, ignored);
    });
    ResetProgramState(1);
    const std::string shipped = HOLLOWMERE_SHIPPED_DIR;
    const GameDataReport data = ReadGameData(shipped);
    if (!data.Complete()) FuzzFinding(data.Failure(shipped));
    InitPrefixTable();
    // The copies are taken only after the whole shipped data has been read and checked.
    realMonsterKinds = monsterKinds;
    realItemKinds = itemKinds;
}

// libFuzzer's start: every target begins with the real data loaded.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PrepareFuzzing();
    return 0;
}

void FreshGame(std::initializer_list<int32_t> floorsUsed) {
    monsterKinds = realMonsterKinds;
    itemKinds = realItemKinds;
    // What a whole reset would put back, but only the floors used: all 35
    // would cost more than the run itself.
    if (monsterListHead != nullptr) FreeAllMonsters();
    monsterListHead = nullptr;
    sages.clear();
    for (AppearanceName& entry : potionAppearances) entry = AppearanceName();
    for (AppearanceName& entry : wandAppearances) entry = AppearanceName();
    for (AccessoryAppearance& entry : accessoryAppearances) entry = AccessoryAppearance();
    // dotBound is carried across the new character; everything else of the player is a default
    // Player's.
    const uint8_t dotBound = player.dotBound;
    player = Player();
    player.dotBound = dotBound;
    for (int32_t floor : floorsUsed) floorArray[floor].ResetToNewFloor();
    // The same seed on every run makes one input play the same way each time.
    rng.RandomInit(1);
}

void OpenFloor(int32_t floorNumber) {
    Floor& floor = floorArray[floorNumber];
    floor.ResetToNewFloor();
    // The outermost columns and rows are skipped, so the border keeps what ResetToNewFloor left
    // there.
    for (int32_t x = 1; x < kFloorWidth - 1; ++x) {
        for (int32_t y = 1; y < kFloorHeight - 1; ++y) floor.At(x, y).glyph = kFloorGlyph;
    }
    floor.SetTileColours(kStoneScheme);
}

void PlaceCharacter(int32_t floorNumber, int32_t x, int32_t y) {
    player.currentFloor = floorNumber;
    player.x = x;
    player.y = y;
    floorArray[floorNumber].At(x, y).monsterPresent = 1;
}

std::string WriteFuzzInput(const char* fileName, const uint8_t* data, size_t size) {
    const std::string path = scratchFolder + "/" + fileName;
    // The file is truncated, so each input replaces the last one written under the same name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

InScratchFolder::InScratchFolder() {
    char here[4096];
    // A working directory whose path needs more than 4096 bytes fails getcwd and becomes a
    // finding; previous is set only after both calls succeed.
    if (getcwd(here, sizeof here) == nullptr || chdir(scratchFolder.c_str()) != 0) FuzzFinding("cannot enter the scratch folder");
    previous = here;
}

InScratchFolder::~InScratchFolder() {
    if (chdir(previous.c_str()) != 0) FuzzFinding("cannot leave the scratch folder");
}

void FuzzFinding(const std::string& what) {
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    // Aborting, rather than returning, makes libFuzzer record the input as a crash.
    std::abort();
}

void RequireSoundGame() {
    const std::vector<std::string> broken = BrokenGameInvariants(InvariantScope::kEveryFloor);
    if (broken.empty()) return;
    std::string what = "the game breaks its rules:";
    for (const std::string& line : broken) what += "\n  " + line;
    FuzzFinding(what);
}
