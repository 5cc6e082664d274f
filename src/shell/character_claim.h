#pragma once
// One game at a time plays a character: the game that plays it holds a lock on
// a file beside its save ("<name>.lock", or "Data/<NAME>/<NAME>.lock" in
// "-name" mode) for as long as it plays it. Were two games to play one
// character, the last to save would undo the other's game, or bring a dead
// character's save back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/platform.h"

enum class CharacterClaim {
    kClaimed,          // this game holds the character now
    kPlayedElsewhere,  // another game holds it
    kCannotLock,       // its lock file cannot be opened, so nothing can keep a second game out
};

// Locks the character's lock file without waiting, and keeps the lock until
// ReleaseCharacter or the end of the program, however it ends; the lock file
// goes with the lock. A game holds one character: a new claim lets the one
// before go. A save that stands at the character's path then is not yet this
// game's: it becomes so once the game has read it (ReadCharacterSave).
CharacterClaim ClaimCharacter(const std::string& name);
// Lets the character go, when its game did not start after all (a load that failed).
void ReleaseCharacter();
// True while this game holds a character.
bool HoldsCharacter();
// The name the held character's files are built from (its lock, every save
// and the save's removal): the name it was claimed by, NAME in "-name" mode,
// otherwise the one typed for a new character or the one its save was loaded
// by. Never the name the save holds: a copied or renamed save writes only its
// own file. "" while no character is held.
std::string HeldCharacterName();

// The held character's save is read, written and removed here alone. Before
// each write and each removal the game makes sure that its save's path holds
// what it last read or wrote there (or nothing, where it left nothing): a lock
// file removed or moved while the game played may have let another game play
// the character meanwhile, and that game's save, or its removal at a death, is
// not this one's to undo. What stands there is judged by the bytes it holds,
// not by which file holds them: some file systems give a file that has not
// changed a new number, and a new file may get an old one.

// Reads the held character's save, at most maxBytes of it, and only from a
// regular file standing at its path itself (through a link two games could
// play one save). False when no character is held or there is no such file
// to read. What was read is this game's to write over or remove from now on.
bool ReadCharacterSave(std::size_t maxBytes, std::vector<uint8_t>& bytes);

// What became of a write of the held character's save.
enum class SaveWrite {
    kWritten,
    kHeldElsewhere,    // its lock file went, and another game holds the character now
    kSaveChanged,      // something else stands at the save's path: another game's save, or none where one was
    kFailedOlderKept,  // the file could not be written; the save that stood there stays as it was
    kFailed,           // the file could not be written, and no save stands there (or no character is held)
};
// Writes the bytes as the held character's save, whole or not at all. The
// check that the save's path still holds this game's comes once the new save
// is written whole, right before it takes the old one's place; anything but
// kWritten leaves whatever stands there as it was.
SaveWrite WriteCharacterSave(std::vector<uint8_t> bytes);
// Removes the held character's save, where the check finds it this game's;
// true when it was removed.
bool RemoveCharacterSave();

// The line that says why what stands at a save's path is no save: a link, a
// folder, a pipe. "" for what may be a save (a regular file, readable or not)
// or nothing. A load refuses such a thing, and a new character may not take
// its name (the first save would replace it); either way it stays.
std::string NotASaveLine(const std::string& saveFile, PathKind kind);

// The start of a "-name" game: makes the character's folder "Data/<NAME>/"
// (and "Data/") when missing, then claims the character. Returns the line to
// print when the game cannot start (the folder cannot be made, another game
// plays the character, or the lock cannot be had), else "". Outside "-name"
// mode it does nothing.
std::string ClaimNamedCharacter();
