#pragma once
// One game at a time plays a character: the game that plays it holds a lock on
// a file beside its save ("<name>.lock", or "Data/<NAME>/<NAME>.lock" in
// "-name" mode) for as long as it plays it. Were two games to play one
// character, the last to save would undo the other's game, or bring a dead
// character's save back.
#include <string>

enum class CharacterClaim {
    kClaimed,          // this game holds the character now
    kPlayedElsewhere,  // another game holds it
    kCannotLock,       // its lock file cannot be opened, so nothing can keep a second game out
};

// Locks the character's lock file without waiting, and keeps the lock until
// ReleaseCharacter or the end of the program, however it ends. A game holds
// one character: a new claim lets the one before go.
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

// The start of a "-name" game: makes the character's folder "Data/<NAME>/"
// (and "Data/") when missing, then claims the character. Returns the line to
// print when the game cannot start (the folder cannot be made, another game
// plays the character, or the lock cannot be had), else "". Outside "-name"
// mode it does nothing.
std::string ClaimNamedCharacter();
