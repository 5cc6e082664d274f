// The test run's guard over the play folder: a run of tests that changes
// anything there fails, saying what, and a run that changes nothing there (or
// only elsewhere) passes on with the run's own outcome.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/working_directory.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlayFolderCheck, ARunThatChangesThePlayFolderFails) {
    const ScopedWorkingDirectory directory;
    const fs::path build = directory.Path() / "build";
    const struct {
        const char* what;
        const char* command;  // run in the build folder
        int exitCode;
        const char* said;     // on standard error, or nothing
    } cases[] = {
        {"nothing changed", "cat play/Keybindings.txt >/dev/null", 0, ""},
        {"a file written beside the play folder", "echo x > other.txt", 0, ""},
        {"the bindings written again", "echo 30 5Q > play/Keybindings.txt", 1, "> Keybindings.txt f 6 "},
        {"a save left there", "echo x > play/Tester.hmd", 1, "> Tester.hmd f 2 "},
        {"a score file removed", "rm play/scores.hmd", 1, "< scores.hmd f 4 "},
        {"a run that fails changing nothing", "exit 3", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(build);
        fs::create_directories(build / "play");
        std::ofstream(build / "play" / "Keybindings.txt") << "50 5Q82467913<>\n";
        std::ofstream(build / "play" / "scores.hmd") << "old\n";
        const fs::path said = directory.Path() / "said.txt";
        const std::string command = "cd '" + build.string() + "' && '" + HOLLOWMERE_SOURCE_DIR +
                                    "/tools/check-play-folder' . sh -c '" + c.command + "' 2>'" + said.string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        const std::string text = ReadFile(said);
        if (c.exitCode == 1) {
            EXPECT_NE(text.find("the tests changed ./play"), std::string::npos) << text;
            EXPECT_NE(text.find(c.said), std::string::npos) << text;
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

}  // namespace
