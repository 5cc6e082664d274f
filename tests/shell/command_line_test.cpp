#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/game_state.h"

namespace {

std::string ProblemWith(std::vector<std::string> arguments) {
    std::vector<char*> argv{const_cast<char*>("hollowmere")};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    StoreProgramArguments(static_cast<int>(argv.size()), argv.data());
    return CommandLineProblem();
}

TEST(CommandLine, NoArgumentsIsOrdinaryPlay) {
    EXPECT_EQ(ProblemWith({}), "");
    EXPECT_EQ(programArgs, std::vector<std::string>{"Noargs"});
    EXPECT_FALSE(IsNameMode());
}

TEST(CommandLine, NameModeNeedsASafeName) {
    EXPECT_EQ(ProblemWith({"-name"}), "Provide a name too.");
    EXPECT_EQ(ProblemWith({"-name", "Tester"}), "");
    EXPECT_TRUE(IsNameMode());
    EXPECT_EQ(NamedCharacter(), "Tester");
    EXPECT_EQ(CharacterFilePath("Tester", ".hmd"), "Data/Tester/Tester.hmd");
    for (const char* refused : {"", ".", "..", "../evil", "a/b", "a\\b", "fifteen letters", "tab\there", "\x7f", " ", "    "}) {
        EXPECT_NE(ProblemWith({"-name", refused}), "") << refused;
    }
    EXPECT_EQ(ProblemWith({"-name", "fourteen chars"}), "");
    EXPECT_EQ(ProblemWith({"-name", "Sir Tom.the 2nd"}).empty(), false);  // 15 characters
    EXPECT_EQ(ProblemWith({"-name", "Sir Tom, 2nd!"}), "");
    EXPECT_EQ(ProblemWith({"-name", " Tom "}), "");
    // A name of blanks only is told why, not given the rule of names it seems to keep.
    for (const char* blanks : {" ", "    "}) {
        EXPECT_EQ(ProblemWith({"-name", blanks}), "The name is only blanks: it needs at least one other printable character.");
    }
}

// Every file of a "-name" character is named after the command line's NAME,
// whatever name the game holds: a copied or renamed save never reaches another
// character's files. Outside that mode the name given is the one used.
TEST(CommandLine, ACharactersFilesComeFromItsNameOnTheCommandLine) {
    ProblemWith({"-name", "Ann"});
    EXPECT_EQ(SaveFileName("Bob"), "Data/Ann/Ann.hmd");
    EXPECT_EQ(CharacterFileName("Bob", ".lock"), "Data/Ann/Ann.lock");
    ProblemWith({});
    EXPECT_EQ(SaveFileName("Bob"), "Bob.hmd");
    EXPECT_EQ(CharacterFileName("Bob", ".lock"), "Bob.lock");
}

// Outside "-name" mode a save and a lock lie beside the game's own files: the
// names whose save or lock would be one of them are known, exactly as the
// files are named, however long the name. A "-name" character's files are in
// its own folder and never one of them.
TEST(CommandLine, TheNamesWhoseSaveOrLockWouldBeAGameFile) {
    ProblemWith({});
    const std::pair<const char*, const char*> taken[] = {{"scores", "scores.hmd"},
                                                         {"monsters", "monsters.hmd"},
                                                         {"items", "items.hmd"},
                                                         {"floors", "floors.hmd"},
                                                         {"scores.hmd", "scores.hmd.lock"}};
    for (const auto& [name, file] : taken) {
        EXPECT_TRUE(IsGameFileName(name)) << name;
        EXPECT_EQ(GameFileTakenBy(name), file);
    }
    for (const char* name : {"Scores", "score", "scores.hm", "monsters.hmd", "Bob", ""}) {
        EXPECT_FALSE(IsGameFileName(name)) << name;
    }
    ProblemWith({"-name", "scores"});
    EXPECT_FALSE(IsGameFileName("scores"));
    ProblemWith({"-name", "scores.hmd"});
    EXPECT_FALSE(IsGameFileName("scores.hmd"));
}

TEST(CommandLine, OnlyTheFirstArgumentCounts) {
    EXPECT_EQ(ProblemWith({"-scores", "-name"}), "");
    EXPECT_EQ(FirstArgument(), "-scores");
    EXPECT_EQ(ProblemWith({"x", "-name"}), "");
    EXPECT_FALSE(IsNameMode());
    ResetGameState();
}

}  // namespace
