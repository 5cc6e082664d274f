#include "shell/character_claim.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "support/working_directory.h"
#include "toolkit/platform.h"

namespace {

namespace fs = std::filesystem;

// Another program's hold on a lock file: a lock of its own descriptor, which
// excludes this program's lock as another process's would.
bool AnotherGameCanTake(const std::string& path) {
    const PlatformFileLock other(path, LockWait::kDontWait);
    return other.Held();
}

// "-name" mode makes the character's folder, "Data/" with it, so that its
// saves have somewhere to go; outside that mode nothing is made.
TEST(CharacterClaim, TheFolderIsMadeWhenMissing) {
    ScopedWorkingDirectory directory;
    programArgs = {"Noargs"};
    EXPECT_EQ(ClaimNamedCharacter(), "");
    EXPECT_FALSE(fs::exists("Data"));
    EXPECT_FALSE(HoldsCharacter());

    programArgs = {"-name", "Ann Lee"};
    EXPECT_EQ(ClaimNamedCharacter(), "");
    EXPECT_TRUE(fs::is_directory("Data/Ann Lee"));
    EXPECT_TRUE(HoldsCharacter());

    // A second character beside the first.
    programArgs = {"-name", "Bob"};
    EXPECT_EQ(ClaimNamedCharacter(), "");
    EXPECT_TRUE(fs::is_directory("Data/Bob"));
    // A program plays one character: the first is let go.
    EXPECT_TRUE(AnotherGameCanTake("Data/Ann Lee/Ann Lee.lock"));
}

// A folder that cannot be made stops the game before it starts.
TEST(CharacterClaim, AFolderThatCannotBeMadeIsSaid) {
    programArgs = {"-name", "Bob"};
    for (const char* inTheWay : {"Data", "Data/Bob"}) {
        SCOPED_TRACE(inTheWay);
        ScopedWorkingDirectory directory;
        if (std::string(inTheWay) != "Data") fs::create_directory("Data");
        std::ofstream(inTheWay) << "a file";
        EXPECT_EQ(ClaimNamedCharacter(), "Couldn't create the folder Data/Bob/ for the character's files.");
    }
}

// One program at a time plays a character: a claim is refused while another
// game holds it, and succeeds once that game has gone; the claim then keeps
// the others out.
TEST(CharacterClaim, ASecondGameOfTheCharacterIsRefused) {
    ScopedWorkingDirectory directory;
    programArgs = {"-name", "Bob"};
    fs::create_directories("Data/Bob");
    {
        const PlatformFileLock first("Data/Bob/Bob.lock", LockWait::kDontWait);
        ASSERT_TRUE(first.Held());
        EXPECT_EQ(ClaimNamedCharacter(), "Bob is already being played. A character can be played in one game at a time.");
        EXPECT_FALSE(HoldsCharacter());
    }
    EXPECT_EQ(ClaimNamedCharacter(), "");
    EXPECT_FALSE(AnotherGameCanTake("Data/Bob/Bob.lock"));
    ReleaseCharacter();
    EXPECT_TRUE(AnotherGameCanTake("Data/Bob/Bob.lock"));
}

// The lock needs no write permission: a lock file that cannot be opened for
// writing (left read-only by another user's run, or a folder in its place) still
// keeps a second game out.
TEST(CharacterClaim, ALockFileThatCannotBeWrittenStillLocks) {
    programArgs = {"-name", "Bob"};
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "a read-only file");
        ScopedWorkingDirectory directory;
        fs::create_directories("Data/Bob");
        if (folder) {
            fs::create_directory("Data/Bob/Bob.lock");
        } else {
            std::ofstream("Data/Bob/Bob.lock").close();
            chmod("Data/Bob/Bob.lock", 0444);
        }
        EXPECT_EQ(ClaimNamedCharacter(), "");
        EXPECT_FALSE(AnotherGameCanTake("Data/Bob/Bob.lock"));
        ReleaseCharacter();
    }
}

// A lock file that cannot be opened at all (here a link to nowhere) would let
// two games play the character: the game does not start, and says why.
TEST(CharacterClaim, ALockFileThatCannotBeOpenedStopsTheStart) {
    ScopedWorkingDirectory directory;
    programArgs = {"-name", "Bob"};
    fs::create_directories("Data/Bob");
    fs::create_symlink("no/such/folder/lock", "Data/Bob/Bob.lock");
    EXPECT_EQ(ClaimNamedCharacter(),
              "Couldn't open Data/Bob/Bob.lock, which keeps a second game of Bob out, so the game doesn't start.");
    EXPECT_FALSE(HoldsCharacter());
}

// Outside "-name" mode the lock stands beside the save in the working folder.
TEST(CharacterClaim, ATitleMenuGameHoldsItsCharacterBesideItsSave) {
    ScopedWorkingDirectory directory;
    programArgs = {"Noargs"};
    EXPECT_EQ(ClaimCharacter("Bob"), CharacterClaim::kClaimed);
    EXPECT_TRUE(fs::exists("Bob.lock"));
    EXPECT_FALSE(AnotherGameCanTake("Bob.lock"));
    {
        const PlatformFileLock other("Ann.lock", LockWait::kDontWait);
        EXPECT_EQ(ClaimCharacter("Ann"), CharacterClaim::kPlayedElsewhere);
    }
    // A refused claim keeps nothing, not even the character held before.
    EXPECT_FALSE(HoldsCharacter());
    EXPECT_TRUE(AnotherGameCanTake("Bob.lock"));
}

// The files of a title-menu character come from the name it was claimed by,
// and from nothing while none is held; a "-name" character's from NAME.
TEST(CharacterClaim, TheHeldNameIsTheClaimsOrTheCommandLines) {
    ScopedWorkingDirectory directory;
    programArgs = {"Noargs"};
    EXPECT_EQ(HeldCharacterName(), "");
    ASSERT_EQ(ClaimCharacter("Ann"), CharacterClaim::kClaimed);
    EXPECT_EQ(HeldCharacterName(), "Ann");
    {
        const PlatformFileLock other("Bob.lock", LockWait::kDontWait);
        EXPECT_EQ(ClaimCharacter("Bob"), CharacterClaim::kPlayedElsewhere);
    }
    EXPECT_EQ(HeldCharacterName(), "");
    ASSERT_EQ(ClaimCharacter("Ann"), CharacterClaim::kClaimed);
    ReleaseCharacter();
    EXPECT_EQ(HeldCharacterName(), "");

    programArgs = {"-name", "Cid"};
    EXPECT_EQ(HeldCharacterName(), "Cid");
}

// A lock file removed or moved while the game plays lets another game take
// the name. While that game holds it, nothing of the character's may be
// written or removed; once it has gone, the lock is taken again, but a save it
// left is its own. When nobody came, the lock is simply taken again.
TEST(CharacterClaim, ALockFileRemovedOrMovedDuringPlayNeverLetsAWriteOverAnotherGamesFiles) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        void (*slip)();
        const char* lock;
        const char* save;
    };
    const Case cases[] = {
        {"the title menu's lock removed", {"Noargs"}, [] { fs::remove("Bob.lock"); }, "Bob.lock", "Bob.hmd"},
        {"a -name lock removed", {"-name", "Bob"}, [] { fs::remove("Data/Bob/Bob.lock"); }, "Data/Bob/Bob.lock",
         "Data/Bob/Bob.hmd"},
        {"a -name folder moved",
         {"-name", "Bob"},
         [] {
             static int moves = 0;
             fs::rename("Data/Bob", "Data/Moved" + std::to_string(++moves));
             fs::create_directory("Data/Bob");
         },
         "Data/Bob/Bob.lock", "Data/Bob/Bob.hmd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorkingDirectory directory;
        programArgs = c.arguments;
        ASSERT_TRUE(IsNameMode() ? ClaimNamedCharacter().empty() : ClaimCharacter("Bob") == CharacterClaim::kClaimed);
        EXPECT_EQ(CheckCharacterFiles(), CharacterFiles::kOurs);

        c.slip();
        std::optional<PlatformFileLock> another;
        another.emplace(c.lock, LockWait::kDontWait);
        ASSERT_TRUE(another->Held());
        EXPECT_EQ(CheckCharacterFiles(), CharacterFiles::kHeldElsewhere);
        EXPECT_FALSE(RemoveCharacterSave());
        std::ofstream(c.save) << "the other game's save";
        another.reset();
        EXPECT_EQ(CheckCharacterFiles(), CharacterFiles::kSaveChanged);
        EXPECT_FALSE(RemoveCharacterSave());
        EXPECT_TRUE(fs::exists(c.save));
        // The lock was taken again all the same: no third game comes in.
        EXPECT_FALSE(AnotherGameCanTake(c.lock));

        fs::remove(c.save);
        c.slip();
        EXPECT_EQ(CheckCharacterFiles(), CharacterFiles::kOurs);
        EXPECT_FALSE(AnotherGameCanTake(c.lock));
        ReleaseCharacter();
        EXPECT_FALSE(fs::exists(c.lock));
    }
}

// The save the game found at its claim, and then read, is its own to remove;
// one that took its place is not.
TEST(CharacterClaim, OnlyTheSaveThisGameFoundOrLeftIsRemoved) {
    ScopedWorkingDirectory directory;
    programArgs = {"Noargs"};
    std::ofstream("Bob.hmd") << "Bob's save";
    ASSERT_EQ(ClaimCharacter("Bob"), CharacterClaim::kClaimed);
    EXPECT_TRUE(RemoveCharacterSave());
    EXPECT_FALSE(fs::exists("Bob.hmd"));
    std::ofstream("Bob.hmd") << "put there since";
    EXPECT_FALSE(RemoveCharacterSave());
    NoteCharacterSave(PlatformIdentityOf("Bob.hmd"));
    EXPECT_TRUE(RemoveCharacterSave());
    ReleaseCharacter();
    EXPECT_EQ(CheckCharacterFiles(), CharacterFiles::kNotHeld);
}

}  // namespace
