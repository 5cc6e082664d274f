// The careful player plays a seed through the game's own keys without breaking
// the game's invariants, and the same seed plays the same game again.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "careful_player/careful_brain.h"
#include "careful_player/careful_game.h"
#include "careful_player/careful_game_folder.h"
#include "careful_player/careful_summary.h"
#include "shell/command_line.h"
#include "toolkit/platform.h"

namespace fs = std::filesystem;

namespace {

// The build's own data files and key bindings, copied into the test's own working directory.
void CopyShippedFiles() {
    for (const char* name : kCarefulDataFiles) {
        fs::copy_file(fs::path(HOLLOWMERE_SHIPPED_DIR) / name, name, fs::copy_options::overwrite_existing);
    }
}

constexpr const char* kGameFolder = "game";

// One game of the seed in kGameFolder (with whatever the test put there),
// capped at a few hundred turns and checked after every pass, in a process of
// its own; its line of results. The folder is removed after it.
std::string PlayCapped(uint32_t seed, const char* training) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        CarefulGameOptions options;
        options.turnCap = 400;
        options.keysWithoutATurn = 5000;
        options.checkInvariants = true;
        PlayCarefulGame(seed, *FindCarefulTraining(training), options, pipeEnds[1], kGameFolder);
    }
    close(pipeEnds[1]);
    std::string line;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) line.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kCarefulGameReported) << "the game's process failed: " << status;
    fs::remove_all(kGameFolder);
    return line;
}

bool Played(const std::string& line) {
    return line.find("\tend=capped\t") != std::string::npos || line.find("\tend=died\t") != std::string::npos;
}

std::set<std::string> FolderEntries() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(".")) names.insert(entry.path().string());
    return names;
}

TEST(CarefulPlayerTest, PlaysHundredsOfTurnsWithinTheRulesAndReplaysBySeed) {
    CopyShippedFiles();
    for (const char* training : {"warrior", "archer"}) {
        const std::string first = PlayCapped(7, training);
        // Capped at the turn limit, or dead before it; never stuck, never against the rules.
        EXPECT_TRUE(Played(first)) << first;
        EXPECT_NE(first.find("seed=7\ttraining=" + std::string(training)), std::string::npos) << first;
        EXPECT_EQ(PlayCapped(7, training), first);
    }
    // Another seed is another dungeon: the games differ.
    EXPECT_NE(PlayCapped(8, "warrior"), PlayCapped(7, "warrior"));
}

// Games side by side share no folder: a game types its name, holds its lock and
// writes its scores and post-mortem in a folder of its own from its first key,
// so that another game playing the same name in the working folder does not
// stop it, and nothing of it is left there.
TEST(CarefulPlayerTest, PlaysInAFolderOfItsOwnFromItsFirstKey) {
    CopyShippedFiles();
    const PlatformFileLock anotherGame(CharacterFileName(kCarefulName, ".lock"), LockWait::kDontWait);
    ASSERT_TRUE(anotherGame.Held());
    const std::set<std::string> before = FolderEntries();
    const std::string line = PlayCapped(7, "warrior");
    EXPECT_TRUE(Played(line)) << line;
    EXPECT_EQ(FolderEntries(), before);
}

// A game that cannot get past its start says so, with what stood in its way,
// rather than passing for a game that got stuck in play.
TEST(CarefulPlayerTest, AGameWhoseNameIsRefusedEndsUnstarted) {
    CopyShippedFiles();
    fs::create_directory(kGameFolder);
    std::ofstream(fs::path(kGameFolder) / SaveFileName(kCarefulName)) << "a saved character";
    const std::string line = PlayCapped(7, "warrior");
    EXPECT_NE(line.find("\tend=unstarted\t"), std::string::npos) << line;
    EXPECT_NE(line.find("Rename the save file or move it elsewhere."), std::string::npos) << line;
}

// The summary reads the armour worn on arrival at each floor where a line gives
// it, and counts the games that slew the second demon among those that reached
// its floor; a line written before the armour was recorded still counts its levels.
TEST(CarefulPlayerTest, TheSummaryGivesTheArmourWornAndTheSecondDemonsFall) {
    std::istringstream lines(
        "seed=1\ttraining=warrior\tfloors=1:1:0:1,7:3:900:8,14:8:5000:12\tdeepest=14\tend=died\tcause=He was killed by Ikuazz.\tdemons=100000\n"
        "seed=2\ttraining=warrior\tfloors=1:1:0:1,7:4:800:10,14:9:4000:14,15:9:4500:14\tdeepest=15\tend=died\tcause=He froze to death.\tdemons=110000\n"
        "seed=3\ttraining=warrior\tfloors=1:1:0,7:3:700\tdeepest=7\tend=died\tcause=He was killed by Vir've.\tdemons=000000\n");
    std::ostringstream out;
    SummarizeCarefulGames(lines, out);
    const std::string text = out.str();
    EXPECT_NE(text.find("character level on floor 6 (DL 7): median 3, 10-90 % 3-4 (3 games)"), std::string::npos) << text;
    EXPECT_NE(text.find("armour worn on arrival: median 10, 10-90 % 8-10"), std::string::npos) << text;
    EXPECT_NE(text.find("armour worn on arrival: median 14, 10-90 % 12-14"), std::string::npos) << text;
    EXPECT_NE(text.find("reached floor 13 (DL 14): 2, of which 1 slew its demon"), std::string::npos) << text;
}

// A game that could not start is counted apart, in no share and no figure of
// the play; a training none of whose games started has no figures at all.
TEST(CarefulPlayerTest, TheSummaryCountsTheGamesThatCouldNotStartApart) {
    std::istringstream lines(
        "seed=1\ttraining=warrior\tfloors=1:1:0:1,8:3:900:8\tdeepest=8\tend=died\tcause=He was killed by a yeti.\tdemons=000000\n"
        "seed=2\ttraining=warrior\tfloors=1:1:0:1\tdeepest=1\tend=unstarted\tcause=the start met: What is your name?\tdemons=000000\n"
        "seed=3\ttraining=warrior\tfloors=1:1:0:1,3:2:400:5\tdeepest=3\tend=died\tcause=He froze to death.\tdemons=000000\n"
        "seed=1\ttraining=archer\tfloors=\tdeepest=0\tend=unstarted\tcause=no terminal\n");
    std::ostringstream out;
    SummarizeCarefulGames(lines, out);
    const std::string text = out.str();
    EXPECT_NE(text.find("warrior: 2 games\n  could not start: 1 more, not counted here:\n    1  the start met: What is your name?\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("passed the first demon (slain, or floor 7 reached): 1 (50 %)"), std::string::npos) << text;
    EXPECT_NE(text.find("deepest DL: median 8, 10-90 % 3-8, most 8"), std::string::npos) << text;
    EXPECT_EQ(text.find("unstarted"), std::string::npos) << text;
    const size_t archer = text.find("archer: 0 games\n  could not start: 1 more, not counted here:\n    1  no terminal\n");
    ASSERT_NE(archer, std::string::npos) << text;
    EXPECT_EQ(text.find("ends:", archer), std::string::npos) << text;
}

}  // namespace
