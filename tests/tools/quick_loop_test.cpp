// The README's quick loop: a developer who runs it where no test is built must
// see it fail, not a run that passed with nothing in it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/working_directory.h"

namespace {

// The ctest part of the README's quick loop, as it stands there.
std::string QuickLoopCtest() {
    std::ifstream readme(std::string(HOLLOWMERE_SOURCE_DIR) + "/README.md");
    std::string line;
    while (std::getline(readme, line)) {
        const std::size_t start = line.find("ctest --test-dir build -L 'unit|screen'");
        if (start != std::string::npos) return line.substr(start);
    }
    return "";
}

TEST(QuickLoop, FailsWhereNoTestIsBuilt) {
    std::string command = QuickLoopCtest();
    ASSERT_FALSE(command.empty()) << "the README gives no quick loop";
    const ScopedWorkingDirectory directory;
    // An empty build folder: a build of the game alone, or one without the tests, lists none.
    const std::string folder = (directory.Path() / "empty-build").string();
    std::filesystem::create_directory(folder);
    command.replace(command.find("build"), 5, "'" + folder + "'");
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_NE(WEXITSTATUS(status), 0) << command;
}

}  // namespace
