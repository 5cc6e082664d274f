#pragma once
// Choosing the kind of a new monster near a wanted level, turned into a variant.
#include <cstdint>

#include "toolkit/colour.h"
#include "world/monster_kind.h"

// What a new monster is made of: a kind's record, possibly turned into a variant.
struct MonsterTemplate {
    int32_t kind = -1;  // the kind drawn; -1 when no kind can qualify
    // The kind's record with the wanted level and, for a variant, its changes and colour.
    MonsterKind stats;
    // The kind's name, with a variant's word in front: wider than a kind's own name.
    char name[70] = {};
};

// Draws a kind near the level that suits a floor of the wanted colour; variant as for SpawnMonster.
MonsterTemplate ChooseMonsterKind(int32_t level, int32_t variant, ColourCode wantedColour);
