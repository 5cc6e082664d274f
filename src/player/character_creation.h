#pragma once
// The new-game screens' help.
#include <cstdint>

// The right half of the race (1), training (2) and attribute (3) screens; nothing for other pages.
void ShowCreationHelp(int32_t page);
