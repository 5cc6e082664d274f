#pragma once
// Reading the key-binding file into the key table.
#include <cstdint>
#include <istream>
#include <string>

#include "world/command_keys.h"

// What reading a key-binding file gave.
struct KeybindingFile {
    enum Outcome { kReadable, kUnreadable, kSpoiled, kSymbolBoundTwice };
    Outcome outcome = kReadable;
    int32_t delayMs = 0;
    KeyTable keys{};
    bool dotBound = false;
    char collidingSymbol = 0;  // for kSymbolBoundTwice: the lowest symbol bound twice
};
// Reads the delay and up to 34 symbols (commands 0-11 and 14-35); '#' starts a
// comment to the end of its line. A file whose first item is no number, that
// holds a symbol outside printable ASCII (the byte 189 among them), or that
// leaves the quit command unbound, is spoiled.
KeybindingFile ParseKeybindings(std::istream& in);

// The key-binding file, in the folder of the game's data.
constexpr const char* kKeybindingsFileName = "Keybindings.txt";

// Reads and parses the key-binding file at the path (its first megabyte, far
// more than any holds); kUnreadable when it is no regular file that can be read.
KeybindingFile ReadKeybindingFile(const std::string& path);

// Puts a readable file's keys into keyTable, its delay (none below 0) into
// runDelayMs, and whether it binds '.' into player.dotBound.
void BindKeys(const KeybindingFile& file);

// Start-up's keys: in "-name" mode the character's own "Data/<name>/<name>.txt"
// when it can be read, else `common`, the key-binding file of the game's data.
// One that cannot be read, is spoiled or binds a symbol twice ends the program
// with its screen; else its keys are bound.
void UseKeybindings(const KeybindingFile& common);
