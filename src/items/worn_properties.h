#pragma once
// What the worn accessories and armour do for their wearer.
#include <cstdint>

#include "world/accessory_properties.h"

// The built-in Blessing of a new accessory of the kind.
int32_t GetAccessoryBlessing(int32_t kind);
// Which accessory GetWornAccessoryProperty looks at.
enum WornAccessory : int32_t { kWornAmulet = 1, kWornRightRing = 2, kWornLeftRing = 3 };
// The property of the accessory worn there; kPropertyNone for none.
int32_t GetWornAccessoryProperty(int32_t which);
