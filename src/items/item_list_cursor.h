#pragma once
// The cursor of the paged item lists, over the player's inventory.
#include "toolkit/list_cursor.h"

// Opens a list screen on page 0 with the cursor on the first entry, under the
// frame of its two key lines and the column header. The inventory must not be empty.
ListCursor OpenItemList(const char* firstKeys, const char* secondKeys);
