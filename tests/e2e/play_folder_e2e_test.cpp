// The play folder belongs to the player: an end-to-end session plays in a
// folder made from the build's own files, whatever a player left in the play
// folder, and leaves the play folder as it found it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "support/game_session.h"
#include "support/working_directory.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Every entry below the folder: a file by its size and a hash of its content,
// a folder or a link as such. `leaveOut` names what is not compared.
std::map<std::string, std::string> Entries(const fs::path& folder, const std::function<bool(const std::string&)>& leaveOut) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).generic_string();
        if (leaveOut(name)) continue;
        if (entry.is_symlink()) {
            entries[name] = "(link to " + fs::read_symlink(entry.path()).string() + ")";
        } else if (entry.is_directory()) {
            entries[name] = "(folder)";
        } else {
            const std::string content = ReadFile(entry.path());
            entries[name] = std::to_string(content.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(content));
        }
    }
    return entries;
}

std::map<std::string, std::string> Entries(const fs::path& folder) {
    return Entries(folder, [](const std::string&) { return false; });
}

// A play folder as a player leaves it after a few games: the program and the
// build's files, and beside them a hall of fame, saves of several names, a
// stray lock, post-mortems, a -name character's folder and changed bindings.
fs::path PlayedInPlayFolder(const fs::path& scratch) {
    const fs::path play = scratch / "play";
    fs::create_directory(play);
    fs::create_symlink(fs::path(HOLLOWMERE_PLAY_DIR) / "hollowmere", play / "hollowmere");
    for (const fs::directory_entry& entry : fs::directory_iterator(HOLLOWMERE_SHIPPED_DIR)) {
        fs::copy_file(entry.path(), play / entry.path().filename());
    }
    WriteFile(play / "scores.hmd", std::string(300, '\x07'));
    WriteFile(play / "scores.hmd.lock", "");
    WriteFile(play / "Ann.hmd", "a saved game of Ann");
    WriteFile(play / "Bob.hmd", "a saved game of Bob");
    WriteFile(play / "Ann.lock", "");
    WriteFile(play / "Mortems/Cid's post-mortem (2024-01-01 10.00).txt", "Cid died on floor 3.");
    WriteFile(play / "Data/Dee/Dee.hmd", "a saved game of Dee");
    WriteFile(play / "Data/Dee/Dee.lock", "");
    WriteFile(play / "Data/Dee/Dee.txt", "40 5Q82467913<>");
    WriteFile(play / "Keybindings.txt", "99 " + ReadFile(play / "Keybindings.txt"));
    return play;
}

TEST(PlayFolder, ASessionPlaysWithTheBuildsOwnFilesAndLeavesThePlayersAsTheyWere) {
    const ScopedWorkingDirectory scratch;
    const fs::path play = PlayedInPlayFolder(scratch.Path());
    const std::map<std::string, std::string> played = Entries(play);

    GameSession game(BuiltGame{play.string(), HOLLOWMERE_SHIPPED_DIR});
    EXPECT_EQ(Entries(game.WorkingDirectory()), Entries(HOLLOWMERE_SHIPPED_DIR))
        << "the session's folder holds something else than the build's own files";

    // A game in the session: its files go to the session's folder, none to the play folder.
    game.Start();
    ASSERT_TRUE(game.WaitForText("Welcome to the Hollowmere!")) << game.Dump();
    game.Type("4");
    ASSERT_TRUE(game.WaitForText(0, 35, "Tutorial")) << game.Dump();
    game.Type("123");
    ASSERT_TRUE(game.WaitForText("press '4' to return")) << game.Dump();
    game.Type("4");
    ASSERT_TRUE(game.WaitForText("Welcome to the Hollowmere!")) << game.Dump();
    game.Type("5");
    ExpectExitCode(game, 1);
    EXPECT_TRUE(game.FileExists("Mortems"));
    EXPECT_EQ(Entries(play), played) << "the session changed the play folder";
    EXPECT_EQ(game.SanitizerReports(), "");
}

}  // namespace
