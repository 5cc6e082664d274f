// The built program in a tmux session: start-up, the title menu and the ways start-up refuses to go on.
#include <gtest/gtest.h>

#include <csignal>

#include "e2e/dungeon_walker.h"
#include "support/game_session.h"

namespace {

// The title menu answers only its own digits: after "x", "7" and F1, "(5) Quit" is still on row
// 16, so the program neither left the menu nor ended, and "5" then ends it with exit code 1.
TEST(Startup, ShowsTheTitleScreenAndQuitsWithFive) {
    GameSession game;
    game.Start();
    EXPECT_SHOWN(game, 9, 11, "|/\\)      Welcome to the Hollowmere!             (/\\|");
    EXPECT_SHOWN(game, 12, 17, "(1) Start a new adventure");
    EXPECT_SHOWN(game, 16, 17, "(5) Quit");
    EXPECT_SHOWN(game, 24, 60, "Version 1.06b");
    game.Type("x7");
    game.Press("F1");
    EXPECT_SHOWN(game, 16, 17, "(5) Quit");
    game.Type("5");
    ExpectExitCode(game, 1);
}

TEST(Startup, TheTutorialFromTheMenuReturnsToTheTitle) {
    GameSession game;
    game.Start();
    ASSERT_TRUE(game.WaitForText("Welcome to the Hollowmere!")) << game.Dump();
    // "4" opens the tutorial; inside it, "2" typed before "1" changes nothing, so the 'l' and '?'
    // checks after "1" show that each page is reached only from the one before it.
    game.Type("4");
    EXPECT_SHOWN(game, 0, 35, "Tutorial");
    EXPECT_SHOWN(game, 2, 0, "  Welcome to the short beginner tutorial of Hollowmere! Here's a few tips");
    EXPECT_SHOWN(game, 8, 62, "'w'");
    EXPECT_SHOWN(game, 11, 31, "'5'");
    game.Type("2");  // not yet
    game.Type("1");
    EXPECT_SHOWN(game, 8, 37, "'l'");
    EXPECT_SHOWN(game, 11, 25, "'?'");
    game.Type("2");
    EXPECT_SHOWN(game, 2, 0, "     -You will want to learn skills");
    game.Type("3");
    EXPECT_SHOWN(game, 0, 28, "Setting Up Your Terminal");
    EXPECT_SHOWN(game, 24, 15, "     Read the page, then press '4' to return.     ");
    game.Type("4");
    EXPECT_SHOWN(game, 9, 21, "Welcome to the Hollowmere!");
    // The Mortems folder exists after only a tutorial visit; the NewGame test below makes it by
    // hand so that a new game skips the first-play tutorial.
    EXPECT_TRUE(game.FileExists("Mortems"));
    game.Type("5");
    ExpectExitCode(game, 1);
}

// "-scores" shows the hall of fame and no title menu, and one key of any kind ends the program.
TEST(Startup, HighScoresOnlyEndAfterOneKey) {
    GameSession game;
    game.Start(SessionOptions().WithArguments({"-scores"}));
    ASSERT_TRUE(game.WaitForText("Hall of Fame")) << game.Dump();
    game.Type("x");
    ExpectExitCode(game, 1);
}

TEST(Startup, RefusesAMissingSpoiledOrAmbiguousKeyFile) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::vector<std::pair<int, std::string>> shown;  // (row, text) at the text's column
        // One column for each entry of `shown`, matched by index in the loop below, so both
        // vectors must be the same length.
        std::vector<int> columns;
    };
    const std::string keys = "5Q82467913<>giefcxwaltupLsS?mCFqvT";
    // A number, a space, then one symbol per command. "twice" puts 'q' in two places and 'z' in
    // two, yet the screen is expected to name 'q' as the colliding symbol.
    std::string twice = "50 " + keys;
    twice[twice.find('v')] = 'q';   // cycle quick skill on 'q' as well
    twice[twice.find('x')] = 'z';   // and two on 'z'
    twice[twice.find('a')] = 'z';
    // The byte literals are split ("\xbd" "2467913") because a hex escape takes in every hex digit
    // after it and would otherwise swallow the '2' or '4'.
    const Case cases[] = {
        {"missing", std::nullopt, {{20, "You don't have the keybindings.txt file!"}}, {20}},
        {"byte 189", "50 5Q8\xbd" "2467913", {{20, "You've messed up your Keybindings.txt!"}}, {21}},
        {"no number first", "# keys\n50 " + keys, {{20, "You've messed up your Keybindings.txt!"}}, {21}},
        // Either would start a game that cannot be left, or a command no key reaches.
        {"quit unbound", "50 5", {{20, "You've messed up your Keybindings.txt!"}}, {21}},
        {"a letter outside ASCII", "50 5Q8\xe9" "467913", {{20, "You've messed up your Keybindings.txt!"}}, {21}},
        {"a symbol twice",
         twice,
         {{20, "You can't bind one symbol to two or more commands."},
          {21, "Please edit your Keybindings.txt and restart the game."},
          {22, "q"},
          {22, "is the colliding symbol."}},
         {15, 13, 0, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession game;
        // No file in a case means the session's Keybindings.txt is removed, so the "missing"
        // refusal is reached.
        if (c.file) {
            game.WriteFile("Keybindings.txt", *c.file);
        } else {
            game.RemoveFile("Keybindings.txt");
        }
        game.Start();
        // Each text is checked at its own row and column: the "a symbol twice" case checks row 22
        // twice, "q" at column 0 and the rest of the line at column 23.
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_SHOWN(game, c.shown[i].first, c.columns[i], c.shown[i].second);
        // Every refusal leaves the start-up line on row 10 beside the "Press a key to exit." line
        // on row 5, and any key then ends the program with exit code 1.
        EXPECT_SHOWN(game, 5, 28, "Press a key to exit.");
        EXPECT_SHOWN(game, 10, 20, "Initializing game, please wait...");
        game.Type(" ");
        ExpectExitCode(game, 1);
    }
}

// Each size is one short in a single dimension, 79 columns or 24 rows, so the width and the height
// are refused separately.
TEST(Startup, ATerminalSmallerThan80By25IsRefusedInRed) {
    for (const auto& [columns, rows] : {std::pair{79, 25}, std::pair{80, 24}}) {
        SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
        GameSession game;
        game.Start(SessionOptions().WithSize(columns, rows));
        EXPECT_SHOWN(game, 2, 6, "Your terminal is too small. Please resize it to 80x25 or larger.");
        EXPECT_SHOWN(game, 3, 16, "You'll have to restart the game after that.");
        EXPECT_SHOWN(game, 5, 28, "Press a key to exit.");
        const auto screen = game.ColouredScreen();
        // The size is asserted before screen[5][28] is read, so a short screen fails here and is
        // never indexed past its end.
        ASSERT_GT(screen.size(), 5u);
        EXPECT_EQ(screen[5][28].foreground, 1);  // red
        game.Type("q");
        ExpectExitCode(game, 1);
    }
}

// Under "vt100" the message is matched anywhere on the screen, with its indent of 29 spaces and
// its rule of 75 dashes, rather than at fixed screen positions.
TEST(Startup, ATerminalWithoutColoursIsToldOnStandardOutput) {
    GameSession game;
    game.Start(SessionOptions().WithTerminal("vt100"));
    EXPECT_TRUE(game.WaitForText("Your terminal program doesn't support the minimum requirement of 16 colors!"))
        << game.Dump();
    EXPECT_TRUE(game.WaitForText(std::string(29, ' ') + "Press a key to exit")) << game.Dump();
    EXPECT_TRUE(game.WaitForText(std::string(75, '-'))) << game.Dump();
    game.Type("k");
    ExpectExitCode(game, 1);
}

TEST(Startup, NameModeNeedsAUsableName) {
    struct Case {
        std::vector<std::string> arguments;
        const char* text;
    };
    // "../evil" has only 7 characters but is still refused, so the check covers more than length.
    // "Abcdefghijklmno" has 15, one over the limit. Each of these ends with exit code 255, not 1.
    const Case cases[] = {
        {{"-name"}, "Provide a name too."},
        {{"-name", "../evil"}, "The name must be 1 to 14 printable characters"},
        {{"-name", "Abcdefghijklmno"}, "The name must be 1 to 14 printable characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        GameSession game;
        game.Start(SessionOptions().WithArguments(c.arguments));
        EXPECT_TRUE(game.WaitForText(c.text)) << game.Dump();
        ExpectExitCode(game, 255);
    }
}

}  // namespace

// Character creation asks its own questions between '1' and the dungeon; its
// keys go where the comment below says.
TEST(NewGame, TheFirstPlayOpensTheTutorialThenTheGameGreets) {
    GameSession game;
    game.Start();
    ASSERT_TRUE(game.WaitForText("Welcome to the Hollowmere!")) << game.Dump();
    game.Type("1");
    // (character creation) main entrance, a specific dwarf warrior with a two-handed weapon, Strength, male
    game.Type("111111");
    ASSERT_TRUE(game.WaitForText(5, 29, "What is your name?")) << game.Dump();
    game.Type("Tester");
    game.Press("Enter");
    game.Type("1");
    EXPECT_SHOWN(game, 2, 0, "  This seems to be your first time playing Hollowmere! Here's a few tips");
    // On a first play the last tutorial page asks for '4' to start playing, where the tutorial
    // opened from the menu asks for '4' to return.
    game.Type("123");
    EXPECT_SHOWN(game, 24, 11, "     Read the page, then press '4' to start playing.     ");
    game.Type("4");
    EXPECT_SHOWN(game, 22, 0, std::string(80, '-'));
    EXPECT_SHOWN(game, 23, 0, "HP: ");
    // 'm' opens the message buffer; its row 24 holds the greeting that starts each game.
    game.Type("m");
    EXPECT_SHOWN(game, 0, 32, "Message Buffer");
    EXPECT_SHOWN(game, 24, 0, "Good luck in the depths. Press '?' for help.");
    game.Type("z");
    EXPECT_SHOWN(game, 23, 0, "HP: ");
    game.Type("Q");
    EXPECT_SHOWN(game, 20, 0, "Do you really want to quit without saving? (Y/n)");
    game.Type("yY");
    ExpectExitCode(game, 1);
}

TEST(NewGame, OnlyTheVeryFirstPlayOpensTheTutorial) {
    GameSession game;
    // An existing Mortems folder marks that the game was played before, so the name screen leads
    // straight to the map.
    game.WriteFile("Mortems/.keep", "");
    game.Start();
    ASSERT_TRUE(game.WaitForText("Welcome to the Hollowmere!")) << game.Dump();
    game.Type("1");
    // (character creation) main entrance, a random character
    game.Type("12");
    ASSERT_TRUE(game.WaitForText(5, 29, "What is your name?")) << game.Dump();
    game.Type("Tester");
    game.Press("Enter");
    EXPECT_SHOWN(game, 23, 0, "HP: ");
    game.Type("QY");
    ExpectExitCode(game, 1);
}

TEST(NewGame, NameModeWithoutASaveGoesStraightToANewCharacter) {
    GameSession game;
    game.Start(SessionOptions().WithArguments({"-name", "Tester"}));
    // (character creation) no name screen: the name is the argument
    ASSERT_TRUE(game.WaitForText(5, 5, "There is a known shortcut")) << game.Dump();
    game.Type("12");
    // The program is started only with "-name", so the title menu and the name screen are both
    // passed over.
    EXPECT_SHOWN(game, 23, 0, "HP: ");  // no title menu, and never the first-play tutorial
    game.Type("QY");
    ExpectExitCode(game, 1);
}

// No single keystroke kills or freezes the game: Ctrl-C and Ctrl-\ are ignored,
// and Ctrl-S does not stop the terminal's output.
TEST(Signals, InterruptsAreIgnoredAndTerminationEndsANamedGameAtTheKeyRead) {
    GameSession game;
    game.Start(SessionOptions().WithArguments({"-name", "Tester"}));
    // (character creation) a random character
    game.Type("12");
    ASSERT_TRUE(game.WaitForText(23, 0, "HP: ")) << game.Dump();
    // SIGINT and SIGQUIT are sent while the game waits for a key. The Help Screen drawn after them
    // and after Ctrl-S shows the game still reads keys and draws.
    game.Signal(SIGINT);
    game.Signal(SIGQUIT);
    game.Press("C-s");
    game.Type("?");
    EXPECT_SHOWN(game, 0, 34, "Help Screen");
    game.Signal(SIGTERM);
    ExpectExitCode(game, 1);
}

// Shrinking the terminal cuts off part of the screen; growing it again brings
// the whole game screen back.
TEST(Resizing, AShrunkAndRegrownTerminalIsDrawnWholeAgain) {
    GameSession game;
    game.Start(SessionOptions().WithArguments({"-name", "Tester"}));
    // (character creation) a random character
    game.Type("12");
    ASSERT_TRUE(game.WaitForText(23, 0, "HP: ")) << game.Dump();
    // The screen is taken only once the game waits for a key, so `before` holds a fully drawn
    // screen.
    ASSERT_TRUE(game.WaitUntilItAwaitsAKey()) << game.Dump();  // the whole screen drawn
    const std::vector<std::string> before = game.Screen();
    game.Resize(60, 20);
    // Before growing the terminal, the test waits until the game has shrunk to 20 rows, so the
    // regrown screen is not merely the old one left standing.
    ASSERT_TRUE(game.WaitForScreen([](const std::vector<std::string>& rows) { return rows.size() == 20; })) << game.Dump();
    game.Resize(80, 25);
    EXPECT_TRUE(game.WaitForScreen([&before](const std::vector<std::string>& rows) { return rows == before; }, 5))
        << game.Dump();
    game.Type("QY");
    ExpectExitCode(game, 1);
}

TEST(Signals, TerminationEndsEvenAQuickMovesLongPause) {
    GameSession game;
    // In "-name" mode the key bindings are read from the character's folder, so this file applies
    // only to Tester.
    game.WriteFile("Data/Tester/Tester.txt", "2000000000 5Q82467913<>giefcxwaltupLsS?mCFqvT");
    game.Start(SessionOptions().WithArguments({"-name", "Tester"}).WithRealWaits());
    // (character creation) a random character
    game.Type("12");
    ASSERT_TRUE(game.WaitForText(23, 0, "HP: ")) << game.Dump();
    // A quick move whose first step is made waits before its second one.
    bool running = false;
    // 'w' and a direction start a quick move. A direction blocked from the start makes no step, so
    // each of the eight is tried until the turn count rises above zero.
    for (const char direction : std::string("82467913")) {
        game.Type(std::string("w") + direction);
        running = game.WaitForScreen([](const std::vector<std::string>& rows) {
            // A Sight is built from the raw rows only to read its turn count.
            Sight sight;
            sight.rows = rows;
            return sight.Turns() > 0;
        }, 2);
        if (running) break;
    }
    ASSERT_TRUE(running) << "no quick move got going" << game.Dump();
    // SIGTERM comes while the quick move pauses before its second step, and it must end the
    // program with exit code 1.
    game.Signal(SIGTERM);
    ExpectExitCode(game, 1);
}
