// The README's commands, run as a builder runs them: the quick loop must fail
// where no test is built rather than pass with nothing in it, and the play
// command must work again from the shell it was run in.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/working_directory.h"

namespace {

// The README's command whose code line holds `start`, from there on, with the
// indented lines that carry it on (a line ending in "&&" goes on below).
std::string ReadmeCommand(const std::string& start) {
    std::ifstream readme(std::string(HOLLOWMERE_SOURCE_DIR) + "/README.md");
    std::string command;
    for (std::string line; std::getline(readme, line);) {
        const std::size_t at = line.find(start);
        if (command.empty() && at == std::string::npos) continue;
        command += (command.empty() ? line.substr(at) : line) + "\n";
        if (line.size() < 2 || line.compare(line.size() - 2, 2, "&&") != 0) break;
    }
    return command;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(QuickLoop, FailsWhereNoTestIsBuilt) {
    std::string command = ReadmeCommand("ctest --test-dir build -L 'unit|screen'");
    ASSERT_FALSE(command.empty()) << "the README gives no quick loop";
    const ScopedWorkingDirectory directory;
    // An empty build folder: a build of the game alone, or one without the tests, lists none.
    const std::string folder = (directory.Path() / "empty-build").string();
    std::filesystem::create_directory(folder);
    command.replace(command.find("build"), 5, "'" + folder + "'");
    command.pop_back();
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_NE(WEXITSTATUS(status), 0) << command;
}

// A player runs the play command again from the shell's history, after the
// game ended: it must find the checkout where it left it. The build is not
// what is held here (cmake stands in as a shell function that does nothing);
// the stand-in game notes the folder it was started in, and ends with 1 as the
// game does.
TEST(PlayCommand, StartsTheGameAgainFromTheSameShell) {
    const std::string command = ReadmeCommand("cmake -S . -B build");
    ASSERT_FALSE(command.empty()) << "the README gives no play command";
    const ScopedWorkingDirectory directory;
    const std::filesystem::path checkout = directory.Path();
    const std::filesystem::path runs = checkout / "runs";
    std::filesystem::create_directories(checkout / "build" / "play");
    const std::filesystem::path game = checkout / "build" / "play" / "hollowmere";
    std::ofstream(game) << "#!/bin/sh\npwd >> '" << runs.string() << "'\nexit 1\n";
    chmod(game.c_str(), 0755);
    std::ofstream(checkout / "twice.sh") << "cmake() { :; }\n" << command << command << "pwd\n";

    const int status = std::system("sh twice.sh > after 2>&1");
    ASSERT_TRUE(WIFEXITED(status)) << command;
    const std::string played = (checkout / "build" / "play").string() + "\n";
    EXPECT_EQ(ReadFile(runs), played + played) << command << ReadFile(checkout / "after");
    EXPECT_EQ(ReadFile(checkout / "after"), checkout.string() + "\n") << command;
}

}  // namespace
