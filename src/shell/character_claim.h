#pragma once
// One game at a time plays a character: the game that plays it holds a lock on
// a file beside its save ("<name>.lock", or "Data/<NAME>/<NAME>.lock" in
// "-name" mode) for as long as it plays it. Were two games to play one
// character, the last to save would undo the other's game, or bring a dead
// character's save back.
#include <string>

#include "toolkit/platform.h"

enum class CharacterClaim {
    kClaimed,          // this game holds the character now
    kPlayedElsewhere,  // another game holds it
    kCannotLock,       // its lock file cannot be opened, so nothing can keep a second game out
};

// Locks the character's lock file without waiting, and keeps the lock until
// ReleaseCharacter or the end of the program, however it ends; the lock file
// goes with the lock. A game holds one character: a new claim lets the one
// before go. The claim notes what stands at the character's save path then.
CharacterClaim ClaimCharacter(const std::string& name);
// Lets the character go, when its game did not start after all (a load that failed).
void ReleaseCharacter();
// True while this game holds a character.
bool HoldsCharacter();
// The name the played character's files are built from (its lock, every save
// and the save's removal): NAME in "-name" mode; otherwise the name it was
// claimed by, the one typed for a new character or the one its save was
// loaded by. Never the name the save holds: a copied or renamed save writes
// only its own file. "" outside "-name" mode while no character is held.
std::string HeldCharacterName();

// Whether this game may write or remove its character's save (CheckCharacterFiles).
enum class CharacterFiles {
    kOurs,           // it holds the character, and the save's path holds what it last found or left there
    kNotHeld,        // it holds no character
    kHeldElsewhere,  // its lock file went, and another game holds the character now
    kSaveChanged,    // something else stands at the save's path: another game's save, or none where one was
};
// Before this game writes or removes its character's save. A lock file
// removed or moved while the game plays is taken again when no other game
// holds the name meanwhile; anything but kOurs means nothing may be written
// or removed: it would undo another game's.
CharacterFiles CheckCharacterFiles();
// What now stands at the held character's save path is this game's: called
// after the game has read its save (with the identity of the file read), or
// written or removed it.
void NoteCharacterSave(const PlatformFileIdentity& save);
// Removes the held character's save, where CheckCharacterFiles finds it this
// game's; true when it was removed.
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
