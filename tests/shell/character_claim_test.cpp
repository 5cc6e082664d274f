#include "shell/character_claim.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "support/working_directory.h"
#include "toolkit/platform.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
    std::string bytes;
    PlatformReadFile(path, 1000, bytes, Links::kRefuse);
    return bytes;
}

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

// The lock needs no write permission: a lock file left read-only by another
// user's run still keeps a second game out.
TEST(CharacterClaim, ALockFileThatCannotBeWrittenStillLocks) {
    ScopedWorkingDirectory directory;
    programArgs = {"-name", "Bob"};
    fs::create_directories("Data/Bob");
    std::ofstream("Data/Bob/Bob.lock").close();
    chmod("Data/Bob/Bob.lock", 0444);
    EXPECT_EQ(ClaimNamedCharacter(), "");
    EXPECT_FALSE(AnotherGameCanTake("Data/Bob/Bob.lock"));
}

// A lock is taken only on a regular file: anything else at the lock's name
// (a link, wherever it points, a folder, a named pipe) would let two games
// play the character. The game does not start, says why, and leaves it.
TEST(CharacterClaim, ALockFileThatCannotBeOpenedStopsTheStart) {
    programArgs = {"-name", "Bob"};
    const std::pair<const char*, void (*)()> cases[] = {
        {"a link to nowhere", [] { fs::create_symlink("no/such/folder/lock", "Data/Bob/Bob.lock"); }},
        {"a folder", [] { fs::create_directory("Data/Bob/Bob.lock"); }},
        {"a named pipe", [] { ASSERT_EQ(mkfifo("Data/Bob/Bob.lock", 0600), 0); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        ScopedWorkingDirectory directory;
        fs::create_directories("Data/Bob");
        make();
        const fs::file_type before = fs::symlink_status("Data/Bob/Bob.lock").type();
        EXPECT_EQ(ClaimNamedCharacter(),
                  "Couldn't open Data/Bob/Bob.lock, which keeps a second game of Bob out, so the game doesn't start.");
        EXPECT_FALSE(HoldsCharacter());
        EXPECT_EQ(fs::symlink_status("Data/Bob/Bob.lock").type(), before);
    }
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

// A character's files come from the name it was claimed by (NAME in "-name"
// mode), and from nothing while none is held.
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
    EXPECT_EQ(HeldCharacterName(), "");
    ASSERT_EQ(ClaimNamedCharacter(), "");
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
    const std::vector<uint8_t> ours = {'o', 'u', 'r', 's'};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorkingDirectory directory;
        programArgs = c.arguments;
        ASSERT_TRUE(IsNameMode() ? ClaimNamedCharacter().empty() : ClaimCharacter("Bob") == CharacterClaim::kClaimed);

        c.slip();
        std::optional<PlatformFileLock> another;
        another.emplace(c.lock, LockWait::kDontWait);
        ASSERT_TRUE(another->Held());
        EXPECT_EQ(WriteCharacterSave(ours), SaveWrite::kHeldElsewhere);
        EXPECT_FALSE(RemoveCharacterSave());
        EXPECT_FALSE(fs::exists(c.save));
        std::ofstream(c.save) << "the other game's save";
        another.reset();
        EXPECT_EQ(WriteCharacterSave(ours), SaveWrite::kSaveChanged);
        EXPECT_FALSE(RemoveCharacterSave());
        EXPECT_EQ(Contents(c.save), "the other game's save");
        // The lock was taken again all the same: no third game comes in.
        EXPECT_FALSE(AnotherGameCanTake(c.lock));

        fs::remove(c.save);
        c.slip();
        EXPECT_EQ(WriteCharacterSave(ours), SaveWrite::kWritten);
        EXPECT_EQ(Contents(c.save), "ours");
        EXPECT_FALSE(AnotherGameCanTake(c.lock));
        ReleaseCharacter();
        EXPECT_FALSE(fs::exists(c.lock));
    }
}

// What stands at the save's path is the game's when it holds what the game
// last read or wrote there, or nothing where it left nothing, whichever file
// holds it: a copy that took the save's place is still its own (some file
// systems give an unchanged file a new number), and a file of other bytes is
// not, though it is the very file the game read (a new file may get an old
// number). Each case is judged alike by a save and by the removal of the save.
TEST(CharacterClaim, WhatStandsAtTheSavesPathIsJudgedByWhatItHolds) {
    struct Case {
        const char* what;
        bool readFirst;  // the game read "Bob's save" from Bob.hmd; else it found nothing there
        void (*change)();
        bool ours;
    };
    const Case cases[] = {
        {"left as it was", true, [] {}, true},
        {"replaced by a copy of itself",
         true,
         [] {
             fs::copy_file("Bob.hmd", "copy");
             fs::rename("copy", "Bob.hmd");
         },
         true},
        {"rewritten in place with other bytes", true,
         [] { std::ofstream("Bob.hmd", std::ios::in | std::ios::out) << "Ann"; }, false},
        {"removed and written anew by another game",
         true,
         [] {
             fs::remove("Bob.hmd");
             std::ofstream("Bob.hmd") << "Bob's next";
         },
         false},
        {"with more after its bytes", true, [] { std::ofstream("Bob.hmd", std::ios::app) << "!"; }, false},
        {"emptied", true, [] { std::ofstream("Bob.hmd").close(); }, false},
        {"removed", true, [] { fs::remove("Bob.hmd"); }, false},
        {"a link to a copy of it in its place",
         true,
         [] {
             fs::rename("Bob.hmd", "elsewhere");
             fs::create_symlink("elsewhere", "Bob.hmd");
         },
         false},
        {"nothing where nothing was", false, [] {}, true},
        {"an empty file where nothing was", false, [] { std::ofstream("Bob.hmd").close(); }, false},
        {"a folder where nothing was", false, [] { fs::create_directory("Bob.hmd"); }, false},
    };
    programArgs = {"Noargs"};
    const std::vector<uint8_t> next = {'n', 'e', 'x', 't'};
    for (const Case& c : cases) {
        for (const bool removal : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (removal ? ", removed" : ", saved"));
            ScopedWorkingDirectory directory;
            if (c.readFirst) std::ofstream("Bob.hmd") << "Bob's save";
            ASSERT_EQ(ClaimCharacter("Bob"), CharacterClaim::kClaimed);
            std::vector<uint8_t> read;
            EXPECT_EQ(ReadCharacterSave(100, read), c.readFirst);
            c.change();
            const fs::file_type before = fs::symlink_status("Bob.hmd").type();
            const std::string standing = Contents("Bob.hmd");
            if (removal) {
                // Where nothing stands, there is nothing to remove either way.
                const bool removable = c.ours && before != fs::file_type::not_found;
                EXPECT_EQ(RemoveCharacterSave(), removable);
                if (!removable) {
                    EXPECT_EQ(fs::symlink_status("Bob.hmd").type(), before);
                }
            } else {
                EXPECT_EQ(WriteCharacterSave(next), c.ours ? SaveWrite::kWritten : SaveWrite::kSaveChanged);
                EXPECT_EQ(fs::symlink_status("Bob.hmd").type(), c.ours ? fs::file_type::regular : before);
                EXPECT_EQ(Contents("Bob.hmd"), c.ours ? "next" : standing);
            }
        }
    }
}

// A save found at the claim is not the game's until it has read it; once it
// has written or removed its save, what it left there is.
TEST(CharacterClaim, WhatTheGameLeftIsItsOwn) {
    ScopedWorkingDirectory directory;
    programArgs = {"Noargs"};
    std::ofstream("Bob.hmd") << "Bob's save";
    ASSERT_EQ(ClaimCharacter("Bob"), CharacterClaim::kClaimed);
    EXPECT_FALSE(RemoveCharacterSave());
    EXPECT_EQ(WriteCharacterSave({'x'}), SaveWrite::kSaveChanged);
    std::vector<uint8_t> read;
    ASSERT_TRUE(ReadCharacterSave(100, read));
    EXPECT_EQ(std::string(read.begin(), read.end()), "Bob's save");
    EXPECT_EQ(WriteCharacterSave({'x'}), SaveWrite::kWritten);
    EXPECT_EQ(WriteCharacterSave({'y'}), SaveWrite::kWritten);
    EXPECT_TRUE(RemoveCharacterSave());
    EXPECT_FALSE(fs::exists("Bob.hmd"));
    EXPECT_EQ(WriteCharacterSave({'z'}), SaveWrite::kWritten);
    EXPECT_EQ(Contents("Bob.hmd"), "z");

    // Without a character, the game has no save of its own at all.
    ReleaseCharacter();
    EXPECT_FALSE(ReadCharacterSave(100, read));
    EXPECT_EQ(WriteCharacterSave({'w'}), SaveWrite::kFailed);
    EXPECT_FALSE(RemoveCharacterSave());
    EXPECT_EQ(Contents("Bob.hmd"), "z");
}

// The check comes right before the new save takes the old one's place, once
// it is written whole: another game's save that came meanwhile is kept, and
// the new one goes.
TEST(CharacterClaim, TheCheckComesRightBeforeTheSaveTakesItsPlace) {
    ScopedWorkingDirectory directory;
    programArgs = {"Noargs"};
    ASSERT_EQ(ClaimCharacter("Bob"), CharacterClaim::kClaimed);
    PlatformBeforeLockCheck([] {
        PlatformBeforeLockCheck(nullptr);
        std::vector<std::string> temporaries;
        for (const auto& entry : fs::directory_iterator(".")) {
            if (entry.path().extension() == ".tmp") temporaries.push_back(entry.path().filename());
        }
        ASSERT_EQ(temporaries.size(), 1u) << "the new save is not written yet";
        EXPECT_EQ(Contents(temporaries[0]), "next");
        std::ofstream("Bob.hmd") << "another game's";
    });
    EXPECT_EQ(WriteCharacterSave({'n', 'e', 'x', 't'}), SaveWrite::kSaveChanged);
    PlatformBeforeLockCheck(nullptr);
    EXPECT_EQ(Contents("Bob.hmd"), "another game's");
    for (const auto& entry : fs::directory_iterator(".")) EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
