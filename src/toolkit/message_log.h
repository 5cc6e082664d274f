#pragma once
// The three message lines under the map and the 200-line message history.
// Text arrives one word at a time through PrintMessage.
#include <string>
#include <vector>

constexpr int kHistoryLines = 200;
// The three message rows under the map.
constexpr int kFirstMessageRow = 19;
constexpr int kLastMessageRow = 21;

class MessageLog {
public:
    MessageLog();

    void PrintMessage(const std::string& word);
    void FlushMessages(bool noPrompt);
    // The wait that answers a "Press space." prompt: shows the pending page with
    // its prompt (a page a redraw has just flushed is on the screen already),
    // waits for the space bar under it, and then at once draws the words that
    // followed the prompt without room on its page, as the next page, still
    // pending. A further prompt among them gets its own page and its own wait
    // before this returns. noPrompt as for FlushMessages.
    void WaitForSpaceUnderPrompt(bool noPrompt = false);
    // Ends the pending page with "-More-" as a full page ends, shows it and waits
    // for any key: for a text the player must read before something takes the
    // controls away. A "Press space." prompt on the pending page, or one whose
    // page is shown with words held after it, first gets its page and its wait
    // for the space bar; the words that came after it then end in the "-More-".
    // Nothing pending, nothing happens.
    void FlushWithMore();
    // The "Message Buffer" screen: the history, scrolled until the player leaves
    // it; the screen is then cleared and the game draws itself back (toolkit_hooks.h).
    void ShowMessageBuffer();
    static char LastColourCode(std::string text);
    static void PadToWidth(std::string& text);
    static int VisibleLength(std::string text);
    static std::string StripColourCodes(const std::string& text);

    std::string line[3];
    bool used[3] = {false, false, false};
    // A "Press space." prompt is on the pending page. The words after it are
    // held until the page is flushed: they join the prompt's page when all of
    // them fit there, and otherwise come whole on the page after its wait.
    bool promptOnPage = false;
    std::vector<std::string> heldWords;
    std::string blank;
    std::string history[kHistoryLines];

private:
    // Puts the word on the first line with room for it, after a "-More-" page when none has.
    void PlaceWord(const std::string& word);
    // True when the held words, and then the sleeping character's prompt when
    // one is due, all fit on the pending page without a "-More-".
    bool HeldWordsFit(bool sleeperPrompt) const;
    // Passes the held words to PrintMessage again, in their order.
    void ReleaseHeldWords();
    // Draws the pending lines where they will stand, leaving them pending.
    void ShowPendingPage() const;
    // Draws the lines, moves them into the history and empties them.
    void EndPage();
};

extern MessageLog messageLog;

// Overwrites rows first..last with the blank line, outside the message log.
void BlankMessageRows(int first = kFirstMessageRow, int last = kLastMessageRow);
// Prints "Press space. ", flushes, and waits for the space bar; returns 32.
int WaitForSpace();
// Passes a sentence to the message log word by word, each word with its trailing
// blank; blanks after the first stay with their word, so spacing is kept. "Press
// space." (or "(Press space)") goes as one piece, so no page break parts it.
void PrintWords(const std::string& text);
