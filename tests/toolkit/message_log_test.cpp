#include "toolkit/message_log.h"
#include "toolkit/terminal.h"

#include <functional>
#include <vector>

#include "support/screen_test.h"
#include "toolkit/drawing.h"
#include "world/player.h"

namespace {

TEST(MessageLogText, WidthsColoursAndStripping) {
    EXPECT_EQ(MessageLog::VisibleLength("@Rred@C"), 3);
    EXPECT_EQ(MessageLog::VisibleLength("@@"), -2);
    EXPECT_EQ(MessageLog::LastColourCode("plain"), 'C');
    EXPECT_EQ(MessageLog::LastColourCode("@Ra@Yb c"), 'Y');
    EXPECT_EQ(MessageLog::LastColourCode("@Ra@"), 'R');  // a trailing '@' selects nothing
    EXPECT_EQ(MessageLog::StripColourCodes("@CYou @Rdie@C... @@R!"), "You die... R!");

    std::string text = "@Rab";
    MessageLog::PadToWidth(text);
    EXPECT_EQ(MessageLog::VisibleLength(text), 79);
    std::string wide(85, 'x');
    MessageLog::PadToWidth(wide);
    EXPECT_EQ(wide.size(), 85u);
}

class MessageLogScreen : public ScreenTest {
protected:
    static void Print(const std::vector<std::string>& words) {
        for (const std::string& word : words) messageLog.PrintMessage(word);
    }
    // The text as a message row shows it: blanks to the edge of the screen.
    static std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }
    // Words ten columns wide.
    static std::string Word(char c) { return std::string(9, c) + " "; }
    // Lines 1 and 2 full, line 3 filled to the column before `column`.
    static void FillPageUpTo(int column) {
        Print({std::string(79, 'a'), std::string(79, 'b'), std::string(column - 1, 'c') + " "});
    }
};

TEST_F(MessageLogScreen, WordsWrapAndCarryTheirColourToTheNextLine) {
    Print({"@R" + Word('a'), Word('b'), Word('c'), Word('d'), Word('e'), Word('f'), Word('g')});
    EXPECT_EQ(MessageLog::VisibleLength(messageLog.line[0]), 70);
    EXPECT_EQ(messageLog.line[0].substr(0, 6), "@C@Raa");
    messageLog.PrintMessage(Word('h'));  // 70 + 10 would reach 80: the word opens line 2
    EXPECT_EQ(MessageLog::VisibleLength(messageLog.line[0]), 79);
    EXPECT_EQ(messageLog.line[1], "@R" + Word('h'));

    messageLog.FlushMessages(false);
    EXPECT_EQ(TextAt(19, 0, 12), "aaaaaaaaa bb");
    EXPECT_EQ(ColourAt(19, 0), 12);
    EXPECT_EQ(TextAt(20, 0, 10), Word('h'));
    EXPECT_EQ(ColourAt(20, 0), 12);
    EXPECT_EQ(Row(21), std::string(80, ' '));
    EXPECT_EQ(messageLog.history[0], "@R" + Word('h') + std::string(69, ' '));
    EXPECT_EQ(MessageLog::StripColourCodes(messageLog.history[1]).substr(0, 10), Word('a'));
    EXPECT_TRUE(messageLog.line[0].empty());
    EXPECT_FALSE(messageLog.used[0]);
}

TEST_F(MessageLogScreen, AFullPageAsksForAKeyWithMore) {
    player.runKey = '8';
    for (int i = 0; i < 7; ++i) messageLog.PrintMessage(Word('a'));
    EXPECT_EQ(player.runKey, kNoRunKey);  // a word on line 1 ends a run
    player.runKey = '8';
    for (int i = 0; i < 7; ++i) messageLog.PrintMessage(Word('b'));
    messageLog.PrintMessage("@Y" + Word('c'));
    for (int i = 0; i < 6; ++i) messageLog.PrintMessage(Word('d'));  // line 3 ends at 70 of its 72
    EXPECT_EQ(player.runKey, '8');  // words on lines 2 and 3 do not

    Type("x");
    messageLog.PrintMessage(Word('e'));
    EXPECT_EQ(TextAt(21, 60, 16), "ddddddddd -More-");
    EXPECT_EQ(ColourAt(21, 70), 14);
    EXPECT_EQ(messageLog.line[0], "@Y" + Word('e'));  // the colour before the break goes on
    EXPECT_EQ(player.runKey, '8');
    EXPECT_EQ(MessageLog::StripColourCodes(messageLog.history[0]).substr(60, 16), "ddddddddd -More-");
    EXPECT_EQ(messageLog.history[2].substr(0, 10), "@C" + std::string(8, 'a'));
}

TEST_F(MessageLogScreen, FlushingNothingBlanksTheRowsAndKeepsTheHistory) {
    DrawText("stale", 0, 20, 11);
    messageLog.history[0] = "old";
    messageLog.FlushMessages(false);
    EXPECT_EQ(Row(20), std::string(80, ' '));
    EXPECT_EQ(messageLog.history[0], "old");
    EXPECT_TRUE(messageLog.history[1].empty());
}

TEST_F(MessageLogScreen, MarkupOnlyWordsStillFitOnAPaddedLine) {
    for (int i = 0; i < 8; ++i) messageLog.PrintMessage(Word('a'));  // line 1 padded to 79
    messageLog.PrintMessage("@G");
    EXPECT_EQ(messageLog.line[0].substr(messageLog.line[0].size() - 2), "@G");
}

TEST_F(MessageLogScreen, TheHistoryKeepsTheLast200LinesNewestFirst) {
    for (int i = 0; i < 205; ++i) {
        messageLog.PrintMessage("line" + std::to_string(i) + " ");
        messageLog.FlushMessages(false);
    }
    EXPECT_EQ(messageLog.history[0].substr(0, 10), "@Cline204 ");
    EXPECT_EQ(messageLog.history[199].substr(0, 8), "@Cline5 ");

    // A page of three lines stores its last line as the newest entry.
    for (int i = 0; i < 15; ++i) messageLog.PrintMessage(Word(static_cast<char>('a' + i / 7)));
    messageLog.FlushMessages(false);
    EXPECT_EQ(messageLog.history[0].substr(2, 9), std::string(9, 'c'));
    EXPECT_EQ(messageLog.history[2].substr(2, 9), std::string(9, 'a'));
    EXPECT_EQ(messageLog.history[3].substr(0, 10), "@Cline204 ");
}

TEST_F(MessageLogScreen, ASleepingCharacterMustPressSpaceAfterEachFlush) {
    player.sleep = 3;
    messageLog.PrintMessage("Zzz ");
    Type("ab ");
    messageLog.FlushMessages(false);
    EXPECT_EQ(TextAt(19, 0, 17), "Zzz Press space. ");

    // Nothing pending: no wait.
    messageLog.FlushMessages(false);

    // WaitForSpace asks twice while asleep: once itself, once in the flush;
    // the second wait too runs under the page that asks for it.
    Type("q ");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { WaitForSpace(); }));
    EXPECT_EQ(TextAt(19, 0, 26), "Press space. Press space. ") << Dump();
    Type("  ");
    EXPECT_EQ(WaitForSpace(), 32);
    EXPECT_EQ(messageLog.history[0].substr(0, 28), "@CPress space. Press space. ");

    // Words after a prompt that fit stay on its page, before the sleeper's prompt.
    Type("  ");
    PrintWords("torn into pieces! Press space. ");
    PrintWords("You feel less burdened. ");
    messageLog.WaitForSpaceUnderPrompt();
    EXPECT_EQ(TextAt(19, 0, 67), "torn into pieces! Press space. You feel less burdened. Press space.");
}

// The log never holds a piece wider than a line: it would be cut at the edge of
// the screen, after a page of blank lines asking for a key.
TEST_F(MessageLogScreen, APieceWiderThanALineIsBrokenAtItsWords) {
    std::string sentence;
    for (int i = 0; i < 17; ++i) sentence += "abcd ";  // 85 columns
    messageLog.PrintMessage(sentence);
    EXPECT_EQ(MessageLog::VisibleLength(messageLog.line[0]), 79);
    EXPECT_EQ(messageLog.line[1], "@Cabcd abcd ");
    messageLog.FlushMessages(false);
    EXPECT_EQ(TextAt(19, 0, 75), sentence.substr(0, 75));
    EXPECT_EQ(TextAt(20, 0, 10), "abcd abcd ");

    // A word wider than a line is cut where the line ends, its markup kept whole.
    messageLog.PrintMessage("@R" + std::string(100, 'w') + " ");
    EXPECT_EQ(messageLog.line[0], "@C@R" + std::string(79, 'w'));
    EXPECT_EQ(messageLog.line[1], "@R" + std::string(21, 'w') + " ");
    messageLog.FlushMessages(false);
    EXPECT_EQ(TextAt(19, 0, 79), std::string(79, 'w'));
    EXPECT_EQ(ColourAt(19, 0), 12);
    EXPECT_EQ(TextAt(20, 0, 22), std::string(21, 'w') + " ");
    EXPECT_EQ(ColourAt(20, 0), 12);
}

// A page break never parts "Press" from "space.": the game ignores every other key
// while it waits, so the page it waits under must say so.
TEST_F(MessageLogScreen, PressSpaceIsNeverPartedByAPageBreak) {
    const std::vector<std::function<void()>> prompts = {
        [] { WaitForSpace(); },
        [] { PrintWords("Press space. "); },
        [] {
            player.sleep = 1;
            messageLog.FlushMessages(false);
        },
    };
    for (const auto& prompt : prompts) {
        messageLog = MessageLog();
        // Lines 1 and 2 full, line 3 with room for "Press " but not for "space. ".
        Print({std::string(79, 'a'), std::string(79, 'b'), std::string(60, 'c') + " "});
        Type("x ");
        prompt();
        player.sleep = 0;
        if (messageLog.used[0]) messageLog.FlushMessages(false);
        EXPECT_EQ(TextAt(19, 0, 13), "Press space. ") << Dump();
        std::string page;
        for (const std::string& line : messageLog.history) {
            if (line.find("-More-") != std::string::npos) page = MessageLog::StripColourCodes(line);
        }
        EXPECT_EQ(page.substr(60, 7), " -More-") << page;
    }
}

// What follows a prompt before the page is flushed stays on the prompt's page
// when all of it fits there, with a sleeping character's prompt after it;
// otherwise none of it does, and it comes whole on the next page, drawn as soon
// as the space bar answers the prompt (or both prompts, for a sleeper). At the
// wait the prompt's page is on the screen, "-More-" nowhere.
TEST_F(MessageLogScreen, TheWordsAfterAPromptStayOnItsPageOnlyWhenAllOfThemFit) {
    struct Case {
        const char* what;
        int promptColumn;  // where "torn into pieces! Press space." starts on row 21
        std::string after;
        bool stays;
        bool sleeping = false;
    };
    const std::string burden = "You feel less burdened. ";
    const std::string longer = "You feel less burdened, and the pack sits lighter on your back. ";
    const Case cases[] = {
        {"room after the prompt", 10, burden, true},
        {"no room after the prompt", 39, burden, false},
        {"room for its first words only", 10, longer, false},
        {"room for the words but not for a sleeper's prompt after them", 10, burden, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto prompt = [&c] {
            messageLog = MessageLog();
            FillPageUpTo(c.promptColumn);
            PrintWords("torn into pieces! Press space. ");
            PrintWords(c.after);
            player.sleep = c.sleeping ? 1 : 0;
        };
        const std::string promptLine = std::string(c.promptColumn - 1, 'c') + " torn into pieces! Press space. " +
                                       (c.stays ? c.after : "") + (c.sleeping ? "Press space. " : "");

        prompt();
        EXPECT_TRUE(RunUntilItWaitsForAKey([] { messageLog.WaitForSpaceUnderPrompt(); }));
        EXPECT_EQ(Row(21), Padded(promptLine)) << Dump();
        EXPECT_EQ(Dump().find("-More-"), std::string::npos) << Dump();

        // The space bar and nothing more: no key is read after it.
        prompt();
        Type(c.sleeping ? "  " : " ");
        messageLog.WaitForSpaceUnderPrompt();
        if (c.stays) {
            EXPECT_EQ(Row(21), Padded(promptLine)) << Dump();
        } else {
            EXPECT_EQ(Row(19), Padded(c.after)) << Dump();
            EXPECT_EQ(Row(21), std::string(80, ' '));
        }
        // The history keeps each page as it was drawn.
        player.sleep = 0;
        messageLog.FlushMessages(false);
        const int promptEntry = c.stays ? 0 : 1;
        EXPECT_EQ(MessageLog::StripColourCodes(messageLog.history[promptEntry]), Padded(promptLine).substr(0, 79));
        if (!c.stays) {
            EXPECT_EQ(MessageLog::StripColourCodes(messageLog.history[0]), Padded(c.after).substr(0, 79));
        }
    }
}

// More than a page after a prompt: the prompt's page waits for its space bar,
// then the words come on "-More-" pages of their own, the last one drawn at once.
TEST_F(MessageLogScreen, APageOfWordsAfterAPromptComesAfterItsWait) {
    const auto prompt = [] {
        messageLog = MessageLog();
        PrintWords("Your boots are torn into pieces! Press space. ");
        for (int i = 0; i < 25; ++i) messageLog.PrintMessage(Word(static_cast<char>('a' + i / 7)));
    };
    prompt();
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { messageLog.WaitForSpaceUnderPrompt(); }));
    EXPECT_EQ(TextAt(19, 0, 46), "Your boots are torn into pieces! Press space. ") << Dump();
    EXPECT_EQ(Row(20), std::string(80, ' '));

    prompt();
    Type(" ");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { messageLog.WaitForSpaceUnderPrompt(); }));
    EXPECT_EQ(TextAt(19, 0, 10), Word('a')) << Dump();
    EXPECT_EQ(TextAt(21, 60, 16), "ccccccccc -More-");

    prompt();
    Type(" x");
    messageLog.WaitForSpaceUnderPrompt();
    EXPECT_EQ(TextAt(19, 0, 40), Word('d') + Word('d') + Word('d') + Word('d')) << Dump();
    EXPECT_EQ(Row(20), std::string(80, ' '));
    EXPECT_EQ(messageLog.history[3].substr(0, 20), "@CYour boots are tor");
}

// Each prompt waits under its own page, even when the next one was printed
// before the flush; the words after the second stay on its page, as they fit.
TEST_F(MessageLogScreen, ASecondPromptBeforeTheFlushGetsItsOwnPageAndWait) {
    const auto prompts = [] {
        messageLog = MessageLog();
        PrintWords("The gas burns! Press space. ");
        PrintWords("You feel sick. Press space. ");
        PrintWords("You cough. ");
    };
    for (const std::string keys : {"", " "}) {
        SCOPED_TRACE(keys.size());
        prompts();
        Type(keys);
        EXPECT_TRUE(RunUntilItWaitsForAKey([] { messageLog.WaitForSpaceUnderPrompt(); }));
        const std::string page =
            keys.empty() ? "The gas burns! Press space. " : "You feel sick. Press space. You cough. ";
        EXPECT_EQ(Row(19), page + std::string(80 - page.size(), ' ')) << Dump();
    }
    prompts();
    Type("  ");
    messageLog.WaitForSpaceUnderPrompt();
    EXPECT_EQ(messageLog.history[0].substr(0, 40), "@CYou feel sick. Press space. You cough.");
    EXPECT_EQ(messageLog.history[1].substr(0, 29), "@CThe gas burns! Press space.");
}

// A text that must be read before something takes the controls away, while
// words wait after a prompt: the prompt's page comes first and waits for its
// space bar (no other key), then the words that followed it, ended by "-More-"
// and a key. Words that fit stay on the prompt's page, and its wait is the last.
TEST_F(MessageLogScreen, AMoreAfterAPromptWaitsUnderThePromptAndThenUnderTheWords) {
    struct Case {
        const char* what;
        int promptColumn;       // where "torn into pieces! Press space." starts on row 21
        bool flushedByARedraw;  // the prompt's page is on the screen already, its wait to come
        bool stays;
    };
    const Case cases[] = {
        {"no room after the prompt", 39, false, false},
        {"no room, the prompt's page flushed by a redraw", 39, true, false},
        {"room after the prompt", 10, false, true},
    };
    const std::string burden = "You feel less burdened. ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto prompt = [&c, &burden] {
            messageLog = MessageLog();
            FillPageUpTo(c.promptColumn);
            PrintWords("torn into pieces! Press space. ");
            PrintWords(burden);
            if (c.flushedByARedraw) messageLog.FlushMessages(false);
        };
        const std::string promptLine =
            std::string(c.promptColumn - 1, 'c') + " torn into pieces! Press space. " + (c.stays ? burden : "");
        const std::string wordsLine = burden + "-More-";

        prompt();
        Type("x");
        EXPECT_TRUE(RunUntilItWaitsForAKey([] { messageLog.FlushWithMore(); }));
        EXPECT_EQ(Row(21), Padded(promptLine)) << Dump();
        EXPECT_EQ(Dump().find("-More-"), std::string::npos) << Dump();

        if (!c.stays) {
            prompt();
            Type("x ");
            EXPECT_TRUE(RunUntilItWaitsForAKey([] { messageLog.FlushWithMore(); }));
            EXPECT_EQ(Row(19), Padded(wordsLine)) << Dump();
            EXPECT_EQ(Row(21), std::string(80, ' '));
        }

        prompt();
        Type(c.stays ? "x " : "x y");
        messageLog.FlushWithMore();
        EXPECT_FALSE(messageLog.used[0]);
        EXPECT_TRUE(messageLog.heldWords.empty());
        // Newest first: the words' page, then the prompt's.
        const int promptEntry = c.stays ? 0 : 1;
        EXPECT_EQ(MessageLog::StripColourCodes(messageLog.history[promptEntry]), Padded(promptLine).substr(0, 79));
        if (!c.stays) {
            EXPECT_EQ(MessageLog::StripColourCodes(messageLog.history[0]), Padded(wordsLine).substr(0, 79));
        }
    }
}

// A character that cannot act is shown each page with its own prompt. When the
// page is too full for it and words wait behind a prompt already there, the
// "-More-" comes first, then the prompt alone leads the next page (never past
// the screen's edge behind the waiting words), and the words come after its wait.
TEST_F(MessageLogScreen, ASleepersPromptLeadsItsPageBeforeTheWaitingWords) {
    Print({std::string(79, 'a'), std::string(79, 'b'), std::string(29, 'c') + " "});
    PrintWords("torn into pieces! Press space. ");
    const std::string waiting = "You feel less burdened, and the pack sits lighter on your tired and frozen back. ";
    PrintWords(waiting);
    player.sleep = 1;
    Type("x");
    EXPECT_TRUE(RunUntilItWaitsForAKey([] { messageLog.FlushMessages(false); }));
    EXPECT_EQ(Row(19), "Press space." + std::string(68, ' ')) << Dump();
    EXPECT_EQ(Row(20), std::string(80, ' '));
    player.sleep = 0;
    Type("x ");
    messageLog = MessageLog();
    Print({std::string(79, 'a'), std::string(79, 'b'), std::string(29, 'c') + " "});
    PrintWords("torn into pieces! Press space. ");
    PrintWords(waiting);
    player.sleep = 1;
    messageLog.FlushMessages(false);
    player.sleep = 0;
    messageLog.FlushMessages(false);
    // Newest first: the waiting words' page, then the prompt's.
    EXPECT_EQ(MessageLog::StripColourCodes(messageLog.history[1]).substr(0, 16), "You feel less bu");
    EXPECT_EQ(MessageLog::StripColourCodes(messageLog.history[2]), "Press space." + std::string(67, ' '));
}

}  // namespace
