// The duel table's pieces play side by side, each making its character in a
// folder of its own, and the table comes out in order, a failed piece said.
#include "duel_driver/duel_pieces.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "duel_driver/duel_character.h"
#include "duel_driver/duel_keys.h"
#include "game/game_data.h"
#include "shell/command_line.h"
#include "toolkit/platform.h"
#include "world/player.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    return text;
}

std::set<std::string> FolderEntries() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(".")) names.insert(entry.path().string());
    return names;
}

// Another table's piece makes its character in the working folder meanwhile:
// the pieces make theirs all the same, and leave nothing in the folder.
TEST(DuelPieces, EachMakesItsCharacterInAFolderOfItsOwn) {
    const GameDataReport data = ReadGameData(HOLLOWMERE_SHIPPED_DIR);
    ASSERT_TRUE(data.Complete()) << data.Failure(HOLLOWMERE_SHIPPED_DIR);
    const PlatformFileLock anotherPiece(CharacterFileName(kDuelCharacterName, ".lock"), LockWait::kDontWait);
    ASSERT_TRUE(anotherPiece.Held());
    const std::set<std::string> before = FolderEntries();
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    const bool whole = RunPieces({"the first", "the second", "the third"}, 2,
                                 [](size_t piece) {
                                     if (!StartUnseenScreen()) return std::string("no screen\n");
                                     BuildCharacter(DuelTraining::kWarrior, 2, {}, static_cast<uint32_t>(piece + 1));
                                     EndUnseenScreen();
                                     return std::to_string(piece) + ": " + player.name + " of level " +
                                            std::to_string(player.level) + "\n";
                                 },
                                 out);
    EXPECT_TRUE(whole);
    EXPECT_EQ(ReadAll(out), "0: Duel of level 2\n1: Duel of level 2\n2: Duel of level 2\n");
    std::fclose(out);
    EXPECT_EQ(FolderEntries(), before);
}

// A piece whose process fails is named, and not passed over as if the table were whole.
TEST(DuelPieces, APieceThatFailsIsSaidAndTheOthersComeOutInOrder) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    testing::internal::CaptureStderr();
    const bool whole = RunPieces({"the first", "the second", "the third"}, 3,
                                 [](size_t piece) {
                                     if (piece == 1) _exit(7);
                                     return "piece " + std::to_string(piece) + "\n";
                                 },
                                 out);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(whole);
    EXPECT_EQ(ReadAll(out), "piece 0\npiece 2\n");
    std::fclose(out);
    EXPECT_NE(said.find("the rows of the second are missing: their process ended with exit code 7"), std::string::npos) << said;
}

}  // namespace
