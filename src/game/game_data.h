#pragma once
// The game's data, read from one folder as start-up reads it: the monster
// kinds, the item kinds with their colours and the kind of the arrows bows
// shoot, the key bindings, and the maps of the prebuilt floors. The program,
// the tools, the fuzzers, the benchmarks and the tests all read it here, so
// every one of them finds the same kinds under the same names.
#include <string>

#include "shell/key_bindings.h"
#include "toolkit/data_file.h"

// What reading the game's data gave. A file that could not be used is told
// here, never by ending the program: the caller says it its own way.
struct GameDataReport {
    DataFileResult monsters = DataFileResult::kCannotOpen;
    DataFileResult items = DataFileResult::kCannotOpen;
    bool arrowFound = false;
    // The key-binding file as it was read (its keys are bound when it is readable).
    KeybindingFile keys;
    bool floorsRead = false;

    bool Complete() const;
    // What is wrong, as one line naming the file and where it was looked for; empty when complete.
    std::string Failure(const std::string& where) const;
};

// Reads monsters.hmd and items.hmd from the folder into the game's kind
// tables, maps the item kinds' colours and sets the arrow's kind (the first
// kind named so, as the game looks a kind up), or no kind when there is none;
// reads Keybindings.txt, binding its keys when it is readable; and reads the
// maps of floors.hmd (prebuilt_floors.h). Nothing else is read from the folder,
// and the working directory stays where it is.
GameDataReport ReadGameData(const std::string& folder);
