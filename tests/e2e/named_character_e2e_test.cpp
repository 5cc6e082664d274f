// The built program in "-name" mode: the character's folder is made when it is
// missing, one program at a time plays a character, and a file-size limit
// makes a save fail as a full disk does.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "support/game_session.h"

namespace {

const SessionOptions kBob = SessionOptions().WithArguments({"-name", "Bob"});

// (character creation) the main entrance and a random character, up to the map.
void MakeARandomCharacter(const GameSession& game) {
    ASSERT_TRUE(game.WaitForText(5, 5, "There is a known shortcut")) << game.Dump();
    game.Type("12");
    ASSERT_TRUE(game.WaitForText(23, 0, "HP: ")) << game.Dump();
}

// 'S', up to its question.
void AskToSave(const GameSession& game) {
    game.Type("S");
    ASSERT_TRUE(game.WaitForText(19, 0, "Do you want to save (and quit) the game? (y/n)")) << game.Dump();
}

// Without "Data/" the game makes it, with the character's folder, so that a
// closed terminal saves the game instead of losing it.
TEST(NamedCharacter, AMissingFolderIsMadeAndTheGameSaves) {
    GameSession game;
    ASSERT_FALSE(game.FileExists("Data"));
    game.Start(kBob);
    MakeARandomCharacter(game);
    game.Signal(SIGHUP);
    ExpectExitCode(game, 1);
    EXPECT_TRUE(game.FileExists("Data/Bob/Bob.hmd"));
}

TEST(NamedCharacter, AFolderThatCannotBeMadeEndsTheProgramFirst) {
    GameSession game;
    game.WriteFile("Data", "a file in the way");
    game.Start(kBob);
    EXPECT_TRUE(game.WaitForText("Couldn't create the folder Data/Bob/ for the character's files.")) << game.Dump();
    ExpectExitCode(game, 255);
}

// A second program for a character in play is refused before any screen; once
// the first has ended, the character can be played again.
TEST(NamedCharacter, OneGameAtATimePlaysACharacter) {
    GameSession first;
    first.Start(kBob);
    ASSERT_TRUE(first.WaitForText(5, 5, "There is a known shortcut")) << first.Dump();

    // The second program in a folder of its own whose "Data" is the first's.
    GameSession second;
    std::filesystem::create_directory_symlink(first.WorkingDirectory() + "/Data", second.WorkingDirectory() + "/Data");
    second.Start(kBob);
    EXPECT_TRUE(second.WaitForText(0, 0, "Bob is already being played. A character can be played in one game at a time."))
        << second.Dump();
    ExpectExitCode(second, 255);

    first.Type("12");
    ASSERT_TRUE(first.WaitForText(23, 0, "HP: ")) << first.Dump();
    first.Type("QY");
    ExpectExitCode(first, 1);

    second.Restart(kBob);
    MakeARandomCharacter(second);
    second.Type("QY");
    ExpectExitCode(second, 1);
}

// A character copied to try another line of play ("cp -r Data/Bob Data/Ann",
// its save renamed Ann.hmd) keeps Bob's name inside; its saves and its quit
// without saving still reach Ann's files only, and Bob's save stays as it was.
TEST(NamedCharacter, ACopiedCharacterNeverTouchesTheOriginalsFiles) {
    GameSession game;
    game.Start(kBob);
    MakeARandomCharacter(game);
    AskToSave(game);
    game.Type("y");
    ExpectExitCode(game, 1);
    const std::filesystem::path data = std::filesystem::path(game.WorkingDirectory()) / "Data";
    std::filesystem::create_directories(data / "Ann");
    std::filesystem::copy_file(data / "Bob" / "Bob.hmd", data / "Ann" / "Ann.hmd");
    const auto bobsSave = std::filesystem::last_write_time(data / "Bob" / "Bob.hmd");
    const auto bobsSize = std::filesystem::file_size(data / "Bob" / "Bob.hmd");

    const SessionOptions ann = SessionOptions().WithArguments({"-name", "Ann"});
    game.Restart(ann);
    ASSERT_TRUE(game.WaitForText(23, 0, "HP: ")) << game.Dump();
    game.Type("5");
    AskToSave(game);
    game.Type("y");
    ExpectExitCode(game, 1);
    EXPECT_NE(std::filesystem::file_size(data / "Ann" / "Ann.hmd"), 0u);
    EXPECT_EQ(std::filesystem::last_write_time(data / "Bob" / "Bob.hmd"), bobsSave);

    game.Restart(ann);
    ASSERT_TRUE(game.WaitForText(23, 0, "HP: ")) << game.Dump();
    game.Type("QY");
    ExpectExitCode(game, 1);
    EXPECT_FALSE(game.FileExists("Data/Ann/Ann.hmd"));
    ASSERT_TRUE(game.FileExists("Data/Bob/Bob.hmd"));
    EXPECT_EQ(std::filesystem::file_size(data / "Bob" / "Bob.hmd"), bobsSize);
    EXPECT_EQ(std::filesystem::last_write_time(data / "Bob" / "Bob.hmd"), bobsSave);
}

// The lock needs no write permission, but a lock file that cannot be opened
// at all would let a second game in: the program refuses to start.
TEST(NamedCharacter, ALockFileThatCannotBeOpenedEndsTheProgramFirst) {
    GameSession game;
    std::filesystem::create_directories(game.WorkingDirectory() + "/Data/Bob");
    std::filesystem::create_symlink("no/such/folder/lock", game.WorkingDirectory() + "/Data/Bob/Bob.lock");
    game.Start(kBob);
    EXPECT_TRUE(game.WaitForText(0, 0, "Couldn't open Data/Bob/Bob.lock, which keeps a second game of Bob out, so the "))
        << game.Dump();
    ExpectExitCode(game, 255);
}

// A file-size limit (ulimit -f) on this process while it lasts; the programs it
// starts meanwhile (the tmux server, and the game under it) keep it.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

// A save larger than the limit fails and is said to, as on a full disk; the
// game goes on instead of being killed halfway through writing it.
TEST(NamedCharacter, AFileSizeLimitFailsTheSaveAndTheGameGoesOn) {
    GameSession game;
    {
        const ScopedFileSizeLimit limit(16 * 1024);
        game.Start(kBob);
    }
    MakeARandomCharacter(game);
    AskToSave(game);
    game.Type("y");
    EXPECT_TRUE(game.WaitForText("The save file couldn't be written, so the game goes on.")) << game.Dump();
    game.Type(" QY");
    ExpectExitCode(game, 1);
    EXPECT_FALSE(game.FileExists("Data/Bob/Bob.hmd"));
}

}  // namespace
