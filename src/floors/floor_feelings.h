#pragma once
// Floor feelings: the character some floors have, chosen when the floor is
// generated and announced when the player arrives.
#include <cstdint>
#include <string>
#include <vector>

#include "world/floor_feeling.h"  // the feelings the texts tell of

// What arriving at the player's current floor announces, sentence by sentence:
// the feeling, a demon floor's lair never reached before, the weather.
std::vector<std::string> ArrivalTexts();
// Prints the arrival texts word by word and waits for the space bar; prints
// nothing and does not wait when there is nothing to tell.
void PrintFeelingMessage();
