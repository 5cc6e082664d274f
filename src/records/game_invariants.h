#pragma once
// What must hold of a game between turns, whatever the player did: where the
// character and the monsters stand, what the tiles say of them, what lies on
// the tiles, what the character carries and wears. The soak checks it after
// every turn, a load refuses a save whose game breaks it, and the tests call it
// on the states they build; a broken rule is a fault in the code that last
// changed the state (or, in a loaded save, damage to the file).
#include <cstdint>
#include <string>
#include <vector>

// Which floors the tile rules look at: the monster phase and the player's turn
// change only the character's floor, so a check after each turn can skip the rest.
enum class InvariantScope { kCharactersFloor, kEveryFloor };

// One line per broken rule of the game's state (empty when the game is
// sound), each naming the rule and the place, for example
// "monster 'rat' on floor 3 at (10, 4) stands on '#'".
std::vector<std::string> BrokenStateInvariants(InvariantScope scope = InvariantScope::kEveryFloor);
// The same, and a line when a text has lost its end at the screen's right edge
// since the program began: a fault of the play so far, which says nothing of
// the state a save holds.
std::vector<std::string> BrokenGameInvariants(InvariantScope scope = InvariantScope::kEveryFloor);
