#pragma once
// The item kinds the game finds by their exact name, so the item data must hold
// each of them, of the type given. The starting kit names its own kinds
// (items/starting_kit.h).
#include "world/item_types.h"

constexpr const char* kArrowName = "arrow";  // what bows shoot, counted in one stack
constexpr const char* kIceballName = "iceball";  // what the iceball skill makes of icy ground
constexpr const char* kFiremeadName = "firemead";  // the starting drink, which a sage hands over too
constexpr const char* kFlamerootName = "flameroot";  // burns the stomach of whoever eats it
constexpr const char* kSpottedSeedName = "spotted seed";  // warms or chills whatever the heat

struct NamedItemKind {
    const char* name;
    ItemType type;
};
constexpr NamedItemKind kNamedItemKinds[] = {
    {kArrowName, kItemAmmunition}, {kIceballName, kItemAmmunition},   {kFiremeadName, kItemFood},
    {kFlamerootName, kItemFood},   {kSpottedSeedName, kItemFood},
};
