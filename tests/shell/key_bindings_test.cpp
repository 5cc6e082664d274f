/*
 * Checks that the key file reader turns a leading delay number and a run of single-character
 * symbols into a key table indexed by command, and how a parsed result is applied.
 * ParseKeybindings reads from a stream and returns an outcome, the delay, the keys and whether '.'
 * was bound. ReadKeybindingFile opens a path and reports kUnreadable when the file is missing.
 * UseKeybindings copies the delay and keys into runDelayMs and keyTable, preferring the named
 * character's own file under Data when programArgs names one.
 */
#include "shell/key_bindings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/command_line.h"
#include "support/screen_test.h"
#include "support/working_directory.h"
#include "world/player.h"

namespace {

// Wraps the text in a stream so each test can feed ParseKeybindings a literal.
KeybindingFile Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseKeybindings(in);
}

// Indexed by command, as the shipped-file test compares keys[command] with kStandard[command]; the
// two blanks sit at the positions of kCommandNone and kCommandNever, which no symbol fills.
const char* const kStandard = "5Q82467913<>  giefcxwaltupLsS?mCFqvT";

TEST(KeybindingFile, BindsSymbolsInCommandOrderSkippingTheTwoFreeIndices) {
    // Leading blanks before the delay are allowed, and the extra symbol 'Z' after the last command
    // binds nothing.
    const KeybindingFile file = Parse(std::string("  120\n") + kStandard + " Z # anything after the last key is ignored");
    ASSERT_EQ(file.outcome, KeybindingFile::kReadable);
    EXPECT_EQ(file.delayMs, 120);
    EXPECT_EQ(file.keys[kCommandRest], '5');
    EXPECT_EQ(file.keys[kCommandDescend], '>');
    EXPECT_EQ(file.keys[kCommandNone], 0);
    EXPECT_EQ(file.keys[kCommandNever], 0);
    EXPECT_EQ(file.keys[kCommandPickUp], 'g');
    EXPECT_EQ(file.keys[kCommandTarget], 'T');
    // No '.' appears among the symbols.
    EXPECT_FALSE(file.dotBound);
}

TEST(KeybindingFile, CommentsAndShortFiles) {
    // A '#' right after a symbol binds the symbol and starts a comment.
    const KeybindingFile file = Parse("10 # delay\n# a whole line\n.#rest\nQ  8 # north\n2");
    ASSERT_EQ(file.outcome, KeybindingFile::kReadable);
    EXPECT_EQ(file.keys[kCommandRest], '.');
    EXPECT_TRUE(file.dotBound);
    EXPECT_EQ(file.keys[kCommandQuit], 'Q');
    EXPECT_EQ(file.keys[kCommandNorth], '8');
    EXPECT_EQ(file.keys[kCommandSouth], '2');
    EXPECT_EQ(file.keys[kCommandWest], 0);  // fewer symbols leave the rest unbound
}

TEST(KeybindingFile, RefusesSpoiledAndAmbiguousFiles) {
    const struct {
        const char* text;
        const char* why;
    } spoiled[] = {
        {"# comment first\n50 5Q8", "no number first"},
        {"fast 5Q8", "no number first"},
        {"", "empty"},
        {"50 5Q\xbd" "8", "the byte that means no key"},
        {"50 5Q8\xe9" "4", "a letter no key gives"},
        {"50 5Q8\x01" "4", "a control character"},
        {"50 5", "quit left unbound: a game that cannot be left"},
    };
    // Each of these texts must be refused as a whole, whatever was read before the fault.
    for (const auto& file : spoiled) EXPECT_EQ(Parse(file.text).outcome, KeybindingFile::kSpoiled) << file.why;

    // Both 'z' and 'q' repeat, and 'z' repeats first in the text.
    const KeybindingFile twice = Parse("50 5zqz2q");
    EXPECT_EQ(twice.outcome, KeybindingFile::kSymbolBoundTwice);
    EXPECT_EQ(twice.collidingSymbol, 'q');  // the lower of the two colliding symbols
}

TEST(KeybindingFile, TheShippedFileBindsEveryCommandTheWayTheTutorialTellsIt) {
    std::ifstream in(std::string(HOLLOWMERE_SOURCE_DIR) + "/data/Keybindings.txt");
    ASSERT_TRUE(in);
    const KeybindingFile file = ParseKeybindings(in);
    ASSERT_EQ(file.outcome, KeybindingFile::kReadable);
    EXPECT_GT(file.delayMs, 0);
    for (int32_t command = 0; command < kCommandCount; ++command) {
        // These two indices take no key, so they are left out of the comparison.
        if (command == kCommandNone || command == kCommandNever) continue;
        EXPECT_EQ(file.keys[command], kStandard[command]) << "command " << command;
    }
}

}  // namespace

namespace {

class KeybindingReading : public ScreenTest {};

TEST_F(KeybindingReading, ANamedCharactersOwnFileWinsAndANegativeDelayIsNoDelay) {
    // The files below are written by relative path, so they land in the working directory this
    // object holds for the test.
    const ScopedWorkingDirectory directory;
    std::ofstream("Keybindings.txt") << "30 5Q82467913<>";
    const KeybindingFile common = ReadKeybindingFile("Keybindings.txt");
    UseKeybindings(common);
    EXPECT_EQ(runDelayMs, 30);
    EXPECT_EQ(keyTable[kCommandNorth], '8');
    EXPECT_EQ(keyTable[kCommandPickUp], 0);

    // Naming a character makes UseKeybindings look for Data/<name>/<name>.txt before falling back
    // to the file it was given.
    programArgs = {"-name", "Tester"};
    UseKeybindings(common);  // no file of its own yet: the common one
    EXPECT_EQ(runDelayMs, 30);

    std::filesystem::create_directories("Data/Tester");
    std::ofstream("Data/Tester/Tester.txt") << "-5 .Qkjhlyubn";
    UseKeybindings(common);
    // The character's file wins, and its delay of -5 is stored as 0.
    EXPECT_EQ(runDelayMs, 0);
    EXPECT_EQ(keyTable[kCommandNorth], 'k');
    EXPECT_EQ(player.dotBound, 1);

    // The character's own file needs no common one beside it.
    std::filesystem::remove("Keybindings.txt");
    // Cleared so the checks below can only pass if the character's file is read again.
    keyTable.fill(0);
    const KeybindingFile none = ReadKeybindingFile("Keybindings.txt");
    EXPECT_EQ(none.outcome, KeybindingFile::kUnreadable);
    UseKeybindings(none);
    EXPECT_EQ(keyTable[kCommandNorth], 'k');
}

}  // namespace
