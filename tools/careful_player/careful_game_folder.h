#pragma once
// Each game of the careful player plays in a folder of its own from its very
// first key: the game keeps its lock, its save, the hall of fame and the
// post-mortems in the folder it runs in, and games that met in one folder
// would refuse each other's name at the prompt or mix their results.
#include <cstdint>
#include <string>

#include "shell/key_bindings.h"
#include "world/game_file_names.h"

struct CarefulTraining;

// The files a game reads at its start, copied from the working directory into each game's folder.
constexpr const char* kCarefulDataFiles[] = {kMonsterFileName, kItemFileName, kFloorsFileName, kKeybindingsFileName};

// The folder (below the working directory) of the training's game of the seed.
std::string CarefulGameFolder(const CarefulTraining& training, uint32_t seed);

// Makes the folder ready for a game: made when missing, with the data files
// of the working directory and an empty "Mortems/" (without it the game would
// take itself for the first one played there and open the tutorial). What
// the folder held already stays. False when any of it cannot be made.
bool MakeCarefulGameFolder(const std::string& folder);
