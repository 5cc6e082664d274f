#include "game/title_screen.h"

#include <curses.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/character_claim.h"
#include "support/screen_test.h"
#include "support/working_directory.h"
#include "toolkit/drawing.h"
#include "toolkit/platform.h"
#include "world/game_hooks.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

class TitleScreen : public ScreenTest {
protected:
    // A load refused before anything is read: the line that says why, in red
    // and centred, over the way back to the menu.
    void ExpectCentredRefusal(const std::string& line) {
        const int column = (80 - static_cast<int>(line.size())) / 2;
        EXPECT_EQ(TextAt(5, column, static_cast<int>(line.size())), line) << Dump();
        EXPECT_EQ(ColourAt(5, column), kRed);
        EXPECT_EQ(TextAt(6, 19, 38), "Press a key to return to the main menu");
    }
};

TEST_F(TitleScreen, DrawsThePictureAndTheMenuInTheirColours) {
    DrawTitleScreen();
    EXPECT_EQ(Row(3).substr(11, 53), "|`.__________/__|__o_____\\`|'/_____o__|__\\________.'|");
    EXPECT_EQ(Row(9).substr(11, 53), "|/\\)      Welcome to the Hollowmere!             (/\\|");
    EXPECT_EQ(Row(16).substr(11, 53), "|(    (5) Quit                                     )|");
    EXPECT_EQ(Row(22).substr(32, 1), "V");
    struct Case {
        int row;
        int column;
        char shown;
        ColourCode colour;
    };
    const Case cases[] = {
        {0, 27, '}', 9},  {2, 11, '*', 2},  {2, 25, '/', 9},  {3, 11, '|', 6},  {3, 24, '/', 9},  {3, 25, '_', 6},
        {3, 30, 'o', 9},  {3, 37, '`', 12}, {3, 39, '\'', 12}, {3, 52, '\\', 9}, {4, 14, '*', 10}, {4, 30, '^', 9},
        {4, 61, '|', 6},  {7, 35, ',', 9},  {7, 36, ',', 11}, {9, 21, 'W', 15}, {9, 36, 'H', 11}, {9, 37, 'o', 15},
        {10, 21, 'W', 15}, {11, 12, '*', 5}, {11, 13, '*', 13}, {11, 61, '*', 13}, {11, 62, '*', 5}, {12, 17, '(', 11},
        {12, 18, '1', 3}, {12, 19, ')', 11}, {12, 21, 'S', 11}, {18, 13, '.', 6}, {18, 14, '*', 11}, {18, 30, '_', 6},
        {19, 12, '\'', 6}, {19, 13, 'l', 9}, {19, 62, '\'', 6}, {20, 11, '*', 3}, {20, 13, 'l', 9}, {21, 14, '/', 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharAt(c.row, c.column), c.shown) << c.row << "," << c.column;
        EXPECT_EQ(ColourAt(c.row, c.column), c.colour) << c.row << "," << c.column;
    }
}

TEST_F(TitleScreen, OtherKeysAreIgnoredAndFiveQuits) {
    Type("x9\n");
    Press(KEY_F(1));
    Type("5");
    EXPECT_EXIT(TitleMenu(), ::testing::ExitedWithCode(1), "");
}

TEST_F(TitleScreen, TheTutorialComesBackToTheMenuAndMarksTheFolder) {
    const ScopedWorkingDirectory directory;
    Type("41234");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
    EXPECT_TRUE(std::filesystem::is_directory("Mortems"));
    EXPECT_EQ(TextAt(12, 21, 21), "Start a new adventure");
}

TEST_F(TitleScreen, TheLoadPromptKeepsNineCharactersAndRefusesUnsafeNames) {
    Type("2abcdefghijkl");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
    EXPECT_EQ(TextAt(5, 19, 40), "What is the name of the saved character?");
    EXPECT_EQ(TextAt(6, 17, 44), "(The relevant save file's name without .hmd)");
    EXPECT_EQ(TextAt(8, 32, 10), "abcdefghi ");
    EXPECT_EQ(ColourAt(8, 32), 11);

    for (const char* refused : {"2abc\b\b\b../x\n", "2   \n"}) {
        Type(refused);
        EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
        EXPECT_EQ(TextAt(5, 19, 40), "What is the name of the saved character?");
        EXPECT_EQ(TextAt(8, 32, 10), std::string(10, ' ')) << refused;  // asked again
    }
}

// Blanks typed after the name are dropped, as at the new character's name:
// "Ann  Lee " finds "Ann  Lee.hmd" (here an empty one, so damaged, and kept).
TEST_F(TitleScreen, TheLoadPromptDropsTrailingBlanks) {
    const ScopedWorkingDirectory directory;
    std::ofstream("Ann  Lee.hmd");
    Type("2Ann  Lee \n");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
    EXPECT_EQ(TextAt(5, 11, 45), "The save file is damaged and can't be loaded.") << Dump();
    EXPECT_TRUE(std::filesystem::exists("Ann  Lee.hmd"));
}

// A saved character that another game holds is being played (perhaps from
// this very save): the load is refused and the save kept. A failed load lets
// its character go again.
TEST_F(TitleScreen, ALoadOfACharacterAnotherGameHoldsIsRefused) {
    const ScopedWorkingDirectory directory;
    std::ofstream("Bob.hmd").close();  // empty: damaged
    {
        const PlatformFileLock otherGame("Bob.lock", LockWait::kDontWait);
        Type("2Bob\n");
        EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
        ExpectCentredRefusal("Another game is playing that character now.");
        EXPECT_FALSE(HoldsCharacter());
    }
    EXPECT_TRUE(std::filesystem::exists("Bob.hmd"));
    // Unheld, the (damaged) save is read, refused, and its character let go.
    Type("2Bob\n ");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
    EXPECT_EQ(TextAt(12, 17, 25), "(1) Start a new adventure");
    EXPECT_FALSE(HoldsCharacter());
}

// A name whose save would be one of the game's own files is refused before
// anything is read: the file, there or not, stays as it was, is not put aside
// as damaged, and no lock is taken under its name.
TEST_F(TitleScreen, ALoadOfAGameFilesNameIsRefusedAndTouchesNothing) {
    const ScopedWorkingDirectory directory;
    for (const std::string name : {"scores", "monsters", "items", "floors"}) {
        for (const bool there : {true, false}) {
            SCOPED_TRACE(name + (there ? " there" : " missing"));
            const std::string file = name + ".hmd";
            if (there) std::ofstream(file) << "the game's own";
            Type("2" + name + "\n");
            EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
            ExpectCentredRefusal(file + " is one of the game's own files, not a save.");
            EXPECT_FALSE(HoldsCharacter());
            std::vector<std::string> files;
            for (const auto& entry : std::filesystem::directory_iterator(".")) files.push_back(entry.path().filename());
            EXPECT_EQ(files, there ? std::vector<std::string>{file} : std::vector<std::string>{});
            if (there) {
                std::string content;
                std::getline(std::ifstream(file), content);
                EXPECT_EQ(content, "the game's own");
                std::filesystem::remove(file);
            }
        }
    }
}

// What stands at the save's path and is no save is refused for what it is,
// and kept: a link is never followed (a link to Bob's save would let two
// games play it; a link to the hall of fame is no save of another version),
// and a folder or a pipe holds none. Nothing is claimed or left behind.
TEST_F(TitleScreen, ALoadOfWhatIsNoSaveIsRefusedForWhatItIs) {
    const ScopedWorkingDirectory directory;
    std::ofstream("Bob.hmd") << "Bob's save";
    std::ofstream("scores.hmd") << "the hall of fame";
    struct Case {
        const char* what;
        void (*make)();
        const char* line;
    };
    const Case cases[] = {
        {"a link to Bob's save", [] { std::filesystem::create_symlink("Bob.hmd", "Ann.hmd"); },
         "Ann.hmd is a link, not a save file."},
        {"a link to the hall of fame", [] { std::filesystem::create_symlink("scores.hmd", "Ann.hmd"); },
         "Ann.hmd is a link, not a save file."},
        {"a folder", [] { std::filesystem::create_directory("Ann.hmd"); }, "Ann.hmd is a folder, not a save file."},
        {"a named pipe", [] { mkfifo("Ann.hmd", 0600); }, "Ann.hmd is a pipe or a device, not a save file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        Type("2Ann\n");
        EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
        ExpectCentredRefusal(c.line);
        EXPECT_FALSE(HoldsCharacter());
        EXPECT_FALSE(std::filesystem::exists("Ann.lock"));
        EXPECT_TRUE(std::filesystem::is_symlink("Ann.hmd") || std::filesystem::exists("Ann.hmd"));
        std::filesystem::remove("Ann.hmd");
    }
    std::string content;
    std::getline(std::ifstream("Bob.hmd"), content);
    EXPECT_EQ(content, "Bob's save");
    std::getline(std::ifstream("scores.hmd"), content);
    EXPECT_EQ(content, "the hall of fame");
}

// A lock file that cannot be opened (here a link to nowhere) could not keep
// a second game out: the load is refused, and the save and the link stay.
TEST_F(TitleScreen, ALoadWhoseLockFileCannotBeOpenedIsRefused) {
    const ScopedWorkingDirectory directory;
    std::filesystem::create_symlink("nowhere.lock", "Zz.lock");
    std::ofstream("Zz.hmd") << "x";
    Type("2Zz\n");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
    ExpectCentredRefusal("The character's lock file can't be opened.");
    EXPECT_FALSE(HoldsCharacter());
    EXPECT_TRUE(std::filesystem::is_symlink("Zz.lock"));
    EXPECT_TRUE(std::filesystem::exists("Zz.hmd"));
}

// Enter alone names no save: a file called ".hmd" is neither loaded nor removed.
TEST_F(TitleScreen, ALoadOfNoNameIsTheMissingSave) {
    const ScopedWorkingDirectory directory;
    std::ofstream(".hmd") << "not a save of anyone's";
    Type("2\n");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
    EXPECT_EQ(TextAt(5, 11, 57), "Couldn't open the save file. Are you sure that it exists?") << Dump();
    EXPECT_TRUE(std::filesystem::exists(".hmd"));
    EXPECT_FALSE(HoldsCharacter());
}

TEST_F(TitleScreen, AFailedLoadLeavesNothingOfAGameBehind) {
    sages.push_back(cSage{});
    player.gold = 500;
    player.dotBound = 1;  // from the key-binding file: not part of a game
    Type("2ghost\n ");     // the name, then a key for the refusal
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { TitleMenu(); }));
    EXPECT_EQ(TextAt(12, 17, 25), "(1) Start a new adventure");
    EXPECT_TRUE(sages.empty());
    EXPECT_EQ(player.gold, 0);
    EXPECT_EQ(player.dotBound, 1);
}

}  // namespace
