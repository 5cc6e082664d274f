#include "shell/character_claim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "shell/command_line.h"
#include "support/working_directory.h"

namespace {

// "-name" mode makes the character's folder, "Data/" with it, so that its
// saves have somewhere to go; outside that mode nothing is made.
TEST(CharacterClaim, TheFolderIsMadeWhenMissing) {
    ScopedWorkingDirectory directory;
    std::optional<PlatformFileLock> lock;
    programArgs = {"Noargs"};
    EXPECT_EQ(ClaimNamedCharacter(lock), "");
    EXPECT_FALSE(std::filesystem::exists("Data"));

    programArgs = {"-name", "Ann Lee"};
    EXPECT_EQ(ClaimNamedCharacter(lock), "");
    EXPECT_TRUE(std::filesystem::is_directory("Data/Ann Lee"));
    ASSERT_TRUE(lock.has_value());
    EXPECT_TRUE(lock->Held());

    // A second character beside the first.
    programArgs = {"-name", "Bob"};
    std::optional<PlatformFileLock> other;
    EXPECT_EQ(ClaimNamedCharacter(other), "");
    EXPECT_TRUE(std::filesystem::is_directory("Data/Bob"));
}

// A folder that cannot be made stops the game before it starts.
TEST(CharacterClaim, AFolderThatCannotBeMadeIsSaid) {
    programArgs = {"-name", "Bob"};
    for (const char* inTheWay : {"Data", "Data/Bob"}) {
        SCOPED_TRACE(inTheWay);
        ScopedWorkingDirectory directory;
        if (std::string(inTheWay) != "Data") std::filesystem::create_directory("Data");
        std::ofstream(inTheWay) << "a file";
        std::optional<PlatformFileLock> lock;
        EXPECT_EQ(ClaimNamedCharacter(lock), "Couldn't create the folder Data/Bob/ for the character's files.");
    }
}

// One program at a time plays a character: a second claim is refused while the
// first lasts, and succeeds once it has gone.
TEST(CharacterClaim, ASecondGameOfTheCharacterIsRefused) {
    ScopedWorkingDirectory directory;
    programArgs = {"-name", "Bob"};
    std::optional<PlatformFileLock> first;
    ASSERT_EQ(ClaimNamedCharacter(first), "");
    std::optional<PlatformFileLock> second;
    EXPECT_EQ(ClaimNamedCharacter(second), "Bob is already being played. A character can be played in one game at a time.");
    first.reset();
    EXPECT_EQ(ClaimNamedCharacter(second), "");
    EXPECT_TRUE(second->Held());
}

}  // namespace
