#pragma once
// Start-up's screens for a kind file it cannot start with.
#include "game/game_data.h"

// When the monster or the item file could not be used, its red texts over the
// start-up screen, one key, and the end of the program (the monster file is
// told first); returns when both were read.
void ShowKindFileFailure(const GameDataReport& report);
