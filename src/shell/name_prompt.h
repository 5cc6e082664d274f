#pragma once
// Where the player types a character's name: at the new character's name
// question and at the title menu's load prompt.
#include <cstdint>
#include <string>

// Reads a name of at most nine characters at the column and row, in bright
// cyan. Blanks typed after the name are dropped (they would stand in the hall
// of fame and in file names, where a second typing without them would miss
// the file). A name that cannot be used in file names, blanks only among
// them, is wiped and asked again; Enter alone gives "".
std::string ReadCharacterName(int32_t x, int32_t y);
