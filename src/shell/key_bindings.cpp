/*
 * Turns the key-binding file into the key table in three steps: ReadKeybindingFile loads at most a
 * megabyte of text, ParseKeybindings checks it and records an outcome in a KeybindingFile, and
 * UseKeybindings either ends on a bad outcome with its screen or hands the file to BindKeys. In
 * "-name" mode a readable per-character file replaces the common one, even when it parses worse.
 */
#include "shell/key_bindings.h"

#include <sstream>
#include <string>

#include "shell/command_line.h"
#include "toolkit/drawing.h"
#include "toolkit/platform.h"
#include "toolkit/program_end.h"
#include "toolkit/terminal.h"
#include "toolkit/text_format.h"
#include "world/player.h"

namespace {

// How far a '#' comment is skipped; text beyond this on the same line would be read as symbols.
constexpr std::streamsize kLongestComment = 10000;
// Far more than 34 symbols with a long comment each.
constexpr std::size_t kLargestKeyFile = 1u << 20;

[[noreturn]] void KeybindingFailure(const char* text, int32_t x) {
    DrawText(text, x, 20, kRed);
    DrawText("Press a key to exit.", 28, 5, kRed);
    ReadKey();
    QuitGame();
}

}  // namespace

KeybindingFile ParseKeybindings(std::istream& in) {
    KeybindingFile file;
    if (!(in >> file.delayMs)) {
        // Without the delay nothing would be bound, and the game could not even be quit.
        file.outcome = KeybindingFile::kSpoiled;
        file.delayMs = 0;
        return file;
    }
    int32_t k = 0;
    // When the input ends before every command is bound, the remaining keys stay at 0 from keys{},
    // which is what the quit check below looks for.
    while (k < kCommandCount) {
        // These two commands take no symbol from the file, so the file's symbols skip over them.
        if (k == kCommandNone || k == kCommandNever) {
            ++k;
            continue;
        }
        char c = 0;
        if (!(in >> c)) break;
        // A symbol no key can give (such as the byte that means no key, or a
        // letter of another alphabet) would leave its command out of reach.
        if (!IsVisibleCharacter(static_cast<unsigned char>(c))) {
            file.outcome = KeybindingFile::kSpoiled;
            return file;
        }
        // A comment does not advance k, so it may stand between any two symbols.
        if (c == '#') {
            in.ignore(kLongestComment, '\n');
            continue;
        }
        file.keys[k] = static_cast<signed char>(c);
        if (c == '.') file.dotBound = true;
        ++k;
    }
    // A game that cannot be left must not start.
    if (file.keys[kCommandQuit] == 0) {
        file.outcome = KeybindingFile::kSpoiled;
        return file;
    }
    // Symbols are counted in ascending order, so the lowest one bound twice is the one reported.
    for (int symbol = 0; symbol < 128; ++symbol) {
        if (!IsVisibleCharacter(symbol)) continue;
        int count = 0;
        for (signed char key : file.keys) count += key == symbol ? 1 : 0;
        if (count >= 2) {
            file.outcome = KeybindingFile::kSymbolBoundTwice;
            file.collidingSymbol = static_cast<char>(symbol);
            return file;
        }
    }
    return file;
}

KeybindingFile ReadKeybindingFile(const std::string& path) {
    std::string text;
    if (!PlatformReadFile(path, kLargestKeyFile, text)) {
        KeybindingFile unreadable;
        unreadable.outcome = KeybindingFile::kUnreadable;
        return unreadable;
    }
    std::istringstream in(text);
    return ParseKeybindings(in);
}

void BindKeys(const KeybindingFile& file) {
    keyTable = file.keys;
    runDelayMs = file.delayMs < 0 ? 0 : file.delayMs;
    player.dotBound = file.dotBound ? 1 : 0;
}

void UseKeybindings(const KeybindingFile& common) {
    KeybindingFile file = common;
    if (IsNameMode()) {
        const std::string own = CharacterFilePath(NamedCharacter(), ".txt");
        // The per-character file is used only when it can be read; its outcome then replaces the
        // common file's entirely.
        if (PlatformCanRead(own)) file = ReadKeybindingFile(own);
    }
    switch (file.outcome) {
        case KeybindingFile::kUnreadable:
            KeybindingFailure("You don't have the keybindings.txt file!", 20);
        case KeybindingFile::kSpoiled:
            KeybindingFailure("You've messed up your Keybindings.txt!", 21);
        case KeybindingFile::kSymbolBoundTwice:
            DrawText("You can't bind one symbol to two or more commands.", 15, 20, kRed);
            DrawText("Please edit your Keybindings.txt and restart the game.", 13, 21, kRed);
            DrawChar(file.collidingSymbol, 0, 22, kRed);
            DrawText("is the colliding symbol.", 23, 22, kRed);
            DrawText("Press a key to exit.", 28, 5, kRed);
            ReadKey();
            QuitGame();
        case KeybindingFile::kReadable:
            break;
    }
    BindKeys(file);
}
