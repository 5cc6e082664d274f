#pragma once
// Saving and loading the game, and what a termination signal does to it.
#include <cstdint>
#include <string>

// Writes the game to the save file of the character this game holds (built
// from the name it holds it by, not from the name the player record carries)
// and ends the program. A save that cannot be written, or that would write
// over another game's, leaves whatever stands there as it was; the player is
// told, and this returns so that the game goes on.
void SaveGame();
// Unpacks and reads the save file of the character this game holds. False,
// after saying so and a key, when it cannot be opened or is damaged: the game
// is then as start-up left it. A save of another version ends the program.
bool LoadGame();
// Asks "Do you want to save (and quit) the game? (y/n)"; 'y' saves and ends the
// program. Returns 0: the command takes no turn.
int32_t SaveAndQuitPrompt();
// After a termination signal in "-name" mode: saves a living character or
// removes a dead one's save, and ends the program.
void OnTerminate(int signalNumber);
