// How long saving and loading a whole game takes, in memory: a new game's 35
// floors with their items and every monster, written as the save file's bytes
// (the stream, packed) and read back from them; and the save command's whole
// work, those bytes written to the character's file on the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "floors/dungeon_generation.h"
#include "game_data.h"
#include "items/appearances.h"
#include "records/save_blocks.h"
#include "shell/character_claim.h"
#include "shell/command_line.h"
#include "toolkit/random_mother.h"
#include "world/player.h"
#include "world/skill_def.h"

namespace {

bool MakeGame() {
    if (!LoadData()) return false;
    ClearDungeon();
    rng.RandomInit(1);
    std::strcpy(player.name, "Bench");
    InitSkillTable();
    ShufflePotionNames();
    ShuffleWandNames();
    ShuffleAccessoryNames();
    GenerateDungeon();
    player.PlaceOnUpStairs();
    return true;
}

void BM_SaveAndLoadFullGame(benchmark::State& state) {
    if (!MakeGame()) {
        state.SkipWithError("no data files in the build's shipped folder");
        return;
    }
    size_t packedBytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> packed = WritePackedSave();
        packedBytes = packed.size();
        if (ReadPackedSave(packed) != SaveStreamResult::kRead) state.SkipWithError("the game did not load");
    }
    state.counters["packed_kB"] = static_cast<double>(packedBytes) / 1024.0;
    state.counters["stream_kB"] = static_cast<double>(WriteSaveStream().size()) / 1024.0;
}
BENCHMARK(BM_SaveAndLoadFullGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The two halves apart.
void BM_SaveFullGame(benchmark::State& state) {
    if (!MakeGame()) {
        state.SkipWithError("no data files in the build's shipped folder");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(WritePackedSave());
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The save command as it writes a game: packed, written beside the file,
// flushed, checked against what the game last left at the save's path (the
// file is read back and compared), and renamed over it. In a folder of its
// own, removed afterwards; the working folder is put back as it was.
void BM_SaveFullGameToItsFile(benchmark::State& state) {
    if (!MakeGame()) {
        state.SkipWithError("no data files in the build's shipped folder");
        return;
    }
    const std::filesystem::path shipped = std::filesystem::current_path();
    std::string folder = (std::filesystem::temp_directory_path() / "hollowmere-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no folder to save in");
        return;
    }
    std::filesystem::current_path(folder);
    programArgs = {"Noargs"};
    if (ClaimCharacter("Bench") != CharacterClaim::kClaimed) state.SkipWithError("the character could not be held");
    for (auto _ : state) {
        if (WriteCharacterSave(WritePackedSave()) != SaveWrite::kWritten) state.SkipWithError("the save was not written");
    }
    ReleaseCharacter();
    std::filesystem::current_path(shipped);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveFullGameToItsFile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadFullGame(benchmark::State& state) {
    if (!MakeGame()) {
        state.SkipWithError("no data files in the build's shipped folder");
        return;
    }
    const std::vector<uint8_t> packed = WritePackedSave();
    for (auto _ : state) {
        if (ReadPackedSave(packed) != SaveStreamResult::kRead) state.SkipWithError("the game did not load");
    }
}
BENCHMARK(BM_LoadFullGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
