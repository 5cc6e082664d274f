// The build and the play folder: a player's changed key bindings there are
// never replaced. The README's play command configures and builds every time
// it runs, and the build fills the play folder with the shipped bindings only
// where no Keybindings.txt stands.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/working_directory.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = HOLLOWMERE_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Runs cmake with the arguments, quietly; its exit code.
int RunCmake(const std::string& arguments) {
    const int status = std::system((std::string(HOLLOWMERE_CMAKE) + " " + arguments + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string kChangedBindings = "30 5Q82467913<>  # the player's own\n";

TEST(PlayFolderBuild, AConfigureKeepsThePlayersKeyBindings) {
    const ScopedWorkingDirectory directory;
    const fs::path build = directory.Path() / "build";
    fs::create_directories(build / "play");
    std::ofstream(build / "play" / "Keybindings.txt", std::ios::binary) << kChangedBindings;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("configure " + std::to_string(run));
        ASSERT_EQ(RunCmake("-S " + Quoted(kSource) + " -B " + Quoted(build) + " -DHOLLOWMERE_TESTS=OFF -DHOLLOWMERE_BENCH=OFF"), 0);
        EXPECT_EQ(ReadFile(build / "play" / "Keybindings.txt"), kChangedBindings);
        // The build's own copy, from which the play folder and the tests' folders are filled.
        EXPECT_EQ(ReadFile(build / "shipped" / "Keybindings.txt"), ReadFile(kSource / "data" / "Keybindings.txt"));
    }
}

// The build's own target for the play folder's bindings, built again and
// again: the shipped ones come once, and the player's edit then stands, even
// when it is older than the shipped file.
TEST(PlayFolderBuild, BuildingKeepsThePlayersKeyBindings) {
    const ScopedWorkingDirectory directory;
    const fs::path build = directory.Path() / "build";
    const fs::path play = build / "play" / "Keybindings.txt";
    ASSERT_EQ(RunCmake("-S " + Quoted(kSource) + " -B " + Quoted(build) + " -DHOLLOWMERE_TESTS=OFF -DHOLLOWMERE_BENCH=OFF"), 0);
    const auto buildBindings = [&] { return RunCmake("--build " + Quoted(build) + " --target hollowmere_play_bindings"); };

    ASSERT_EQ(buildBindings(), 0);
    EXPECT_EQ(ReadFile(play), ReadFile(kSource / "data" / "Keybindings.txt")) << "no bindings stood there: the shipped ones come";

    std::ofstream(play, std::ios::binary | std::ios::trunc) << kChangedBindings;
    fs::last_write_time(play, fs::last_write_time(build / "shipped" / "Keybindings.txt") - std::chrono::hours(1));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("build " + std::to_string(run));
        ASSERT_EQ(buildBindings(), 0);
        EXPECT_EQ(ReadFile(play), kChangedBindings);
    }
}

// The build's step that fills the play folder with the shipped bindings.
TEST(PlayFolderBuild, TheShippedBindingsGoOnlyWhereNothingStandsAtTheirName) {
    const ScopedWorkingDirectory directory;
    const fs::path shipped = kSource / "data" / "Keybindings.txt";
    const fs::path play = directory.Path() / "Keybindings.txt";
    const auto fill = [&] {
        return RunCmake("-DFROM=" + Quoted(shipped) + " -DTO=" + Quoted(play) + " -P " +
                        Quoted(kSource / "data" / "copy_when_missing.cmake"));
    };

    ASSERT_EQ(fill(), 0);
    EXPECT_EQ(ReadFile(play), ReadFile(shipped)) << "no bindings stood there: the shipped ones come";

    std::ofstream(play, std::ios::binary) << kChangedBindings;
    ASSERT_EQ(fill(), 0);
    EXPECT_EQ(ReadFile(play), kChangedBindings);

    fs::remove(play);
    fs::create_directory(play);
    ASSERT_EQ(fill(), 0);
    EXPECT_TRUE(fs::is_directory(play)) << "a folder at the name is kept";

    fs::remove(play);
    fs::create_symlink(directory.Path() / "nowhere", play);
    ASSERT_EQ(fill(), 0);
    EXPECT_TRUE(fs::is_symlink(play));
    EXPECT_FALSE(fs::exists(directory.Path() / "nowhere")) << "nothing is written through a link at the name";
}

}  // namespace
