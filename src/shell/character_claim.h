#pragma once
// "-name" mode: the character's folder is there before the game starts, and
// one program at a time plays the character.
#include <optional>
#include <string>

#include "toolkit/platform.h"

// In "-name" mode: makes the character's folder "Data/<name>/" (and "Data/")
// when missing, then locks the character for as long as `lock` lives, which
// the program keeps until it ends; were two programs to play one character,
// the last to save would undo the other's game, or bring a dead character's
// save back. Returns the line to print when the game cannot start (the folder
// cannot be made, or another program plays the character), else "". Outside
// "-name" mode it does nothing.
std::string ClaimNamedCharacter(std::optional<PlatformFileLock>& lock);
