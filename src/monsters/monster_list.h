#pragma once
// Joining the one monster list, which the monster code alone does; the rest of
// the list's services, used all over the rules, stand in world/monster.h.

class Monster;

// Appends a record, or a run of records already linked behind it, at the tail of the list.
// Records leave the list only through PurgeDeadMonsters and FreeAllMonsters.
void AppendMonsters(Monster* first);
