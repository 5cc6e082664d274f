#include "toolkit/message_log.h"

#include <utility>

#include "toolkit/drawing.h"
#include "toolkit/terminal.h"
#include "toolkit/toolkit_hooks.h"

MessageLog messageLog;

namespace {

constexpr int kLineWidth = 80;       // lines 1 and 2 take a word while the result stays narrower
constexpr int kLastLineWidth = 72;   // line 3 keeps room for "-More-"
constexpr int kPaddedWidth = 79;
constexpr const char* kMore = "-More-";
constexpr int kMoreWidth = 6;
// One piece, so that a page break never parts its words.
constexpr const char* kPressSpace = "Press space. ";

// "Press space.", "(Press space)" or "(Press Space)": a piece that asks for the space bar.
bool IsSpacePrompt(const std::string& word) {
    return word.find("Press space") != std::string::npos || word.find("Press Space") != std::string::npos;
}

// Calls piece for each word of the text, each word with the blanks after it;
// blanks before the first word make a piece of their own, so spacing is kept.
template <typename Piece>
void ForEachWord(const std::string& text, Piece piece) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            piece(text.substr(start));
            return;
        }
        while (end < text.size() && text[end] == ' ') ++end;
        piece(text.substr(start, end - start));
        start = end;
    }
}

// A word with no blank in it, cut into pieces a line can hold; a markup pair
// is never split.
template <typename Piece>
void ForEachLineOfWord(const std::string& word, Piece piece) {
    std::string part;
    int width = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        const bool markup = word[i] == kColourMarkup && i + 1 < word.size();
        if (!markup && width == kPaddedWidth) {
            piece(part);
            part.clear();
            width = 0;
        }
        part += word[i];
        if (markup) {
            part += word[++i];
        } else {
            ++width;
        }
    }
    if (!part.empty()) piece(part);
}

// The line (0 to 2) that takes the word, after the lines it passes over are
// padded, which closes them; -1 when the page has no room left for it.
int LineTaking(std::string (&text)[3], const std::string& word) {
    if (MessageLog::VisibleLength(text[0] + word) < kLineWidth) return 0;
    MessageLog::PadToWidth(text[0]);
    if (MessageLog::VisibleLength(text[1] + word) < kLineWidth) return 1;
    MessageLog::PadToWidth(text[1]);
    if (MessageLog::VisibleLength(text[2] + word) < kLastLineWidth) return 2;
    return -1;
}

// Appends the word to line k. A line's first word opens it in the colour in
// force: bright cyan on line 1, as every page of messages starts; on lines 2
// and 3 the colour the line above ends in, which so carries over.
void AppendToLine(std::string (&text)[3], bool (&taken)[3], int k, const std::string& word) {
    if (!taken[k]) text[k] += std::string("@") + (k == 0 ? 'C' : MessageLog::LastColourCode(text[k - 1]));
    text[k] += word;
    taken[k] = true;
}

// Rewrites the three message rows: a used line with its markup, any other row blank.
void DrawMessageRows(const std::string (&text)[3], const bool (&taken)[3], const std::string& blank) {
    for (int k = 0; k < 3; ++k) {
        if (taken[k]) {
            DrawCodedText(text[k].c_str(), 0, kFirstMessageRow + k, kOnBlack);
        } else {
            DrawText(blank, 0, kFirstMessageRow + k, kBlack);
        }
    }
}

}  // namespace

MessageLog::MessageLog() : blank(80, ' ') {}

void MessageLog::PrintMessage(const std::string& word) {
    // A piece wider than a line could only be cut off on the screen, or make a
    // page of blank lines: the log takes it word by word instead.
    if (VisibleLength(word) >= kLineWidth) {
        ForEachWord(word, [this](const std::string& piece) {
            if (VisibleLength(piece) < kLineWidth) {
                PrintMessage(piece);
            } else {
                ForEachLineOfWord(piece, [this](const std::string& part) { PrintMessage(part); });
            }
        });
        return;
    }
    // What follows a prompt waits for the flush, which alone can tell whether
    // all of it fits on the prompt's page.
    if (!heldWords.empty() || promptOnPage) {
        heldWords.push_back(word);
        return;
    }
    PlaceWord(word);
    if (IsSpacePrompt(word)) promptOnPage = true;
}

void MessageLog::PlaceWord(const std::string& word) {
    const int k = LineTaking(line, word);
    if (k >= 0) {
        AppendToLine(line, used, k, word);
        if (k == 0 && toolkitHooks.wordOnFirstLine != nullptr) toolkitHooks.wordOnFirstLine();
        return;
    }
    line[2] += kMore;
    const char colour = LastColourCode(line[2]);
    EndPage();
    ReadKey();
    line[0] += std::string("@") + colour + word;
    used[0] = true;
}

bool MessageLog::HeldWordsFit(bool sleeperPrompt) const {
    std::string text[3] = {line[0], line[1], line[2]};
    bool taken[3] = {used[0], used[1], used[2]};
    const auto fits = [&text, &taken](const std::string& word) {
        const int k = LineTaking(text, word);
        if (k < 0) return false;
        AppendToLine(text, taken, k, word);
        return true;
    };
    for (const std::string& word : heldWords) {
        // A prompt of their own needs a page of its own, for its own wait.
        if (IsSpacePrompt(word) || !fits(word)) return false;
    }
    return !sleeperPrompt || fits(kPressSpace);
}

void MessageLog::FlushMessages(bool noPrompt) {
    // Words held after a prompt whose page went by without the log's wait open this page.
    if (!promptOnPage) ReleaseHeldWords();
    const bool waitForSpace =
        used[0] && !noPrompt && toolkitHooks.flushWaitsForSpace != nullptr && toolkitHooks.flushWaitsForSpace();
    // The words after a prompt stay on its page only when all of them fit
    // there; otherwise none does, and they come whole after its wait.
    if (promptOnPage && !heldWords.empty() && HeldWordsFit(waitForSpace)) {
        std::vector<std::string> held;
        held.swap(heldWords);
        for (const std::string& word : held) PlaceWord(word);
    }
    // The sleeping character's prompt ends the page, after any other.
    if (waitForSpace) PlaceWord(kPressSpace);
    EndPage();
    if (waitForSpace) WaitForSpaceKey();
}

void MessageLog::EndPage() {
    for (std::string& text : line) PadToWidth(text);
    DrawMessageRows(line, used, blank);
    if (used[0]) {
        const int count = 1 + (used[1] ? 1 : 0) + (used[2] ? 1 : 0);
        // Newest first: the last line of the page becomes entry 0.
        for (int shift = 0; shift < count; ++shift) {
            for (int i = kHistoryLines - 1; i > 0; --i) history[i] = std::move(history[i - 1]);
            history[0].clear();
        }
        for (int k = 0; k < count; ++k) history[count - 1 - k] = line[k];
    }
    for (int k = 0; k < 3; ++k) {
        line[k].clear();
        used[k] = false;
    }
    promptOnPage = false;
}

void MessageLog::WaitForSpaceUnderPrompt(bool noPrompt) {
    if (used[0]) FlushMessages(noPrompt);
    for (;;) {
        WaitForSpaceKey();
        if (heldWords.empty()) return;
        ReleaseHeldWords();
        if (!promptOnPage) {
            // The player sees at once what came after the prompt; it stays
            // pending, so that what the turn still says joins its page.
            ShowPendingPage();
            return;
        }
        // Another prompt came before the flush: its page, and its own wait.
        FlushMessages(false);
    }
}

void MessageLog::ReleaseHeldWords() {
    std::vector<std::string> held;
    held.swap(heldWords);
    for (const std::string& word : held) PrintMessage(word);
}

void MessageLog::ShowPendingPage() const {
    std::string text[3] = {line[0], line[1], line[2]};
    for (std::string& padded : text) PadToWidth(padded);
    DrawMessageRows(text, used, blank);
}

void MessageLog::FlushWithMore() {
    // A prompt's page, with the words held after it, comes first and waits for
    // its space bar; the words that did not fit there are then the pending page.
    if (promptOnPage || !heldWords.empty()) WaitForSpaceUnderPrompt(true);
    if (!used[0]) return;
    int last = used[2] ? 2 : used[1] ? 1 : 0;
    // Line 3 always keeps room for "-More-"; a fuller line 1 or 2 passes it to the next.
    if (VisibleLength(line[last]) + kMoreWidth > kPaddedWidth) {
        PadToWidth(line[last]);
        line[last + 1] += std::string("@") + LastColourCode(line[last]);
        used[++last] = true;
    }
    line[last] += kMore;
    FlushMessages(true);
    ReadKey();
}

char MessageLog::LastColourCode(std::string text) {
    char answer = 'C';
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == kColourMarkup) answer = text[i + 1];
    }
    return answer;
}

void MessageLog::PadToWidth(std::string& text) {
    const int width = VisibleLength(text);
    if (width < kPaddedWidth) text.append(static_cast<std::size_t>(kPaddedWidth - width), ' ');
}

int MessageLog::VisibleLength(std::string text) {
    int length = 0;
    for (const char c : text) length += c == kColourMarkup ? -1 : 1;
    return length;
}

std::string MessageLog::StripColourCodes(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kColourMarkup) {
            ++i;  // the markup letter goes with it
            continue;
        }
        plain.push_back(text[i]);
    }
    return plain;
}

void BlankMessageRows(int first, int last) {
    for (int row = first; row <= last; ++row) DrawText(messageLog.blank, 0, row, kBlack);
}

int WaitForSpace() {
    messageLog.PrintMessage(kPressSpace);
    messageLog.WaitForSpaceUnderPrompt();
    return kKeySpace;
}

namespace {

// "Press " or "(Press ", the first word of a prompt to press a key.
bool IsPressWord(const std::string& word) {
    const std::string bare = word.substr(0, word.find_last_not_of(' ') + 1);
    return bare == "Press" || bare == "(Press";
}

bool IsSpaceWord(const std::string& word) { return word.rfind("space", 0) == 0 || word.rfind("Space", 0) == 0; }

}  // namespace

void PrintWords(const std::string& text) {
    // "Press space." stays one piece: a page break between its words would leave
    // the game waiting for the space bar under a page that does not say so.
    std::string held;
    ForEachWord(text, [&held](const std::string& word) {
        if (!held.empty()) {
            if (IsSpaceWord(word)) {
                messageLog.PrintMessage(held + word);
                held.clear();
                return;
            }
            messageLog.PrintMessage(held);
            held.clear();
        }
        if (IsPressWord(word)) {
            held = word;
        } else {
            messageLog.PrintMessage(word);
        }
    });
    if (!held.empty()) messageLog.PrintMessage(held);
}
