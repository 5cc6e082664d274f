// The built program in "-name" mode when something that is no save stands
// where the character's save belongs: it is refused for what it is, never
// followed or played over, and kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/game_session.h"

namespace {

TEST(NamedSaveRefusal, WhatIsNoSaveIsRefusedAndKept) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        void (*make)(const std::string& save);
        const char* line;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& save) { fs::create_directory(save); },
         "Data/Bob/Bob.hmd is a folder, not a save file."},
        {"a named pipe", [](const std::string& save) { ASSERT_EQ(mkfifo(save.c_str(), 0644), 0); },
         "Data/Bob/Bob.hmd is a pipe or a device, not a save file."},
        // Another character's save: two games would play it at once.
        {"a link to Ann's save", [](const std::string& save) { fs::create_symlink("../Ann/Ann.hmd", save); },
         "Data/Bob/Bob.hmd is a link, not a save file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession game;
        const std::string folder = game.WorkingDirectory() + "/Data/";
        fs::create_directories(folder + "Bob");
        fs::create_directories(folder + "Ann");
        game.WriteFile("Data/Ann/Ann.hmd", "Ann's save");
        const std::string save = folder + "Bob/Bob.hmd";
        c.make(save);
        const fs::file_status before = fs::symlink_status(save);
        game.Start(SessionOptions().WithArguments({"-name", "Bob"}));
        const std::string line = c.line;
        EXPECT_SHOWN(game, 5, static_cast<int>(80 - line.size()) / 2, line);
        EXPECT_SHOWN(game, 6, 19, "Press a key to exit.");
        game.Type("k");
        ExpectExitCode(game, 1);
        EXPECT_EQ(fs::symlink_status(save).type(), before.type());
        EXPECT_FALSE(fs::exists(folder + "Bob/Bob.lock"));
    }
}

}  // namespace
