// The skills that change the ground around the character: the yell that brings
// ice down, iceballs made from icy floor, walls broken into ice, traps disarmed.
#include "player/damage_terms.h"
#include "skills/skill_effects.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/item_kind.h"
#include "world/named_item_kinds.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

constexpr char kSkillMark = '*';

// Tile (0, 0) is always wall, so its colour is the floor's scheme.
ColourCode SchemeOf(const Floor& floor) { return floor.At(0, 0).colour; }

// Border tiles are never destroyed, so the floor's outer wall stays whole.
bool IsOnBorder(int32_t x, int32_t y) { return x == 0 || x == kFloorWidth - 1 || y == 0 || y == kFloorHeight - 1; }

}  // namespace

bool IsSolidAt(const Floor& floor, int32_t x, int32_t y) {
    const char glyph = floor.GlyphAt(x, y);
    return glyph == kWallGlyph || glyph == kIceBlockGlyph;
}

// Icy walls give icy ground and stone or snowy walls give snowy ground; under any other scheme the
// tile keeps its colour.
void ColourAsIceBlock(const Floor& floor, Tile& tile) {
    const ColourCode scheme = SchemeOf(floor);
    if (scheme == kIcyWalls) tile.colour = kIcyGround;
    if (scheme == kStoneWalls || scheme == kSnowyWalls) tile.colour = kSnowyGround;
}

// Every scheme other than icy walls gives snowy ground.
void ColourAsDisarmedTrap(const Floor& floor, Tile& tile) {
    tile.colour = SchemeOf(floor) == kIcyWalls ? kIcyGround : kSnowyGround;
}

// A tile counts as occupied by a monster or a sage on the character's floor.
bool IsCreatureAt(const Player& p, int32_t x, int32_t y) {
    return FindMonsterAt(x, y, p.currentFloor) != nullptr || IsSageAt(x, y, 0, 0, p.currentFloor);
}

// Wakes every monster on the current floor and sets it hunting, then may fill each of the eight
// neighbouring tiles with an ice block. Always returns 1.
int32_t PerformYell(Player& p) {
    PrintWords(
        "You scream as hard as you can to loosen the stalactites. The cry echoes for many seconds before you hear a "
        "growling response. ");
    for (Monster* monster = monsterListHead; monster != nullptr; monster = monster->next) {
        if (monster->floor != p.currentFloor) continue;
        monster->awake = 1;
        monster->hunting = 1;
    }
    Floor* floor = CurrentFloor();
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            // The roll is drawn before any check, so each of the nine cells uses one random number
            // even when it is skipped.
            const int32_t roll = rng.Random(3);
            const int32_t x = p.x + dx;
            const int32_t y = p.y + dy;
            if (floor == nullptr || !Floor::OnMap(x, y)) continue;
            // A roll of 0 in 3 lets a tile through, so each neighbour is filled about one time in
            // three; a stalactites floor fills every eligible neighbour.
            if (roll != 0 && floor->feeling != kFeelingStalactites) continue;
            Tile& tile = floor->At(x, y);
            if (tile.glyph != kFloorGlyph || IsCreatureAt(p, x, y)) continue;
            // The character's own tile and any tile holding items are never filled.
            if ((dx == 0 && dy == 0) || !tile.items.empty()) continue;
            tile.glyph = kIceBlockGlyph;
            ColourAsIceBlock(*floor, tile);
        }
    }
    return 1;
}

// Works only when the character stands on plain floor coloured as icy ground; otherwise it returns
// 0 and changes nothing.
int32_t PerformCreateIceballs(Player& p) {
    Floor* floor = CurrentFloor();
    Tile* tile = floor != nullptr && Floor::OnMap(p.x, p.y) ? &floor->At(p.x, p.y) : nullptr;
    if (tile == nullptr || tile->glyph != kFloorGlyph || tile->colour != kIcyGround) {
        PrintWords("There's not enough ice here. ");
        return 0;
    }
    PrintWords("You create some hard iceballs. That was cold work. You shiver. ");
    const int32_t f = p.currentFloor;
    // Both terms grow with the floor number. On floor 10 the first term's argument is -7.15 and
    // the second's is about 3.19, plus a further 25, so deeper floors chill the character more.
    p.bodyTemperature += Trunc(f * -1.43 * 0.5);
    p.bodyTemperature -= Trunc((f * 1.43 + 1.0) / 7.0 + 1.0) + 25;
    // The ice is used up: white floor makes no more iceballs.
    tile->colour = kSnowyGround;
    // If no item kind has the iceball name, the ice is still used up and 1 is still returned.
    const int32_t kind = ItemKindNamed(kIceballName);
    if (kind != kNoItemKind) {
        tile->PutItemOnTile(kind, kRollDurability, kRollBlessing, kNotIdentified, kMadeByGame, kRollPrefix, kNotEmpty);
        tile->RefreshTopItem();
    }
    return 1;
}

// Returns 1 in every outcome, including when there is nothing to destroy.
int32_t PerformDestroyWalls(Player& p) {
    const Direction direction = AskSkillDirection();
    const int32_t x = p.x + direction.step.x;
    const int32_t y = p.y + direction.step.y;
    Floor* floor = CurrentFloor();
    // Off the map and on the border are refused alike.
    if (floor == nullptr || !Floor::OnMap(x, y) || IsOnBorder(x, y)) {
        PrintWords("The wall is way too hard. You'd break your leg before destroying the wall. ");
        return 1;
    }
    Tile& tile = floor->At(x, y);
    if (tile.glyph == kWallGlyph) {
        tile.glyph = kIceBlockGlyph;
        tile.mark = 0;
        ColourAsIceBlock(*floor, tile);
        PrintWords("The wall collapses into a heap of stone and ice. ");
        FlashCharacter(kSkillMark, x, y, kGrey, 50);
        return 1;
    }
    Monster* monster = FindMonsterAt(x, y, p.currentFloor);
    // A monster drawn with the wall glyph takes 3 times the character's level in damage, and then
    // KillMonster is called on it.
    if (monster != nullptr && monster->glyph == kWallGlyph) {
        PrintWords("The wall writhes in pain! ");
        monster->hp -= 3 * p.level;
        monster->KillMonster();
        FlashCharacter(kSkillMark, x, y, kGrey, 50);
        return 1;
    }
    PrintWords("There's nothing to destroy there! ");
    return 1;
}

// Nothing happens unless a found trap lies within one tile. Then every found trap in the 3 by 3
// square becomes floor, loses its trap kind and is recoloured.
int32_t PerformDisarmTraps(Player& p) {
    Floor* floor = CurrentFloor();
    if (floor == nullptr || floor->CountGlyphAround(p.x, p.y, 1, kFoundTrapGlyph) == 0) {
        PrintWords("You can't see anything to disarm around you. ");
        return 1;
    }
    PrintWords("You disarm all the traps you can see around you. ");
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            const int32_t x = p.x + dx;
            const int32_t y = p.y + dy;
            // The map bounds are checked before At is used, so a character on the map edge is
            // handled.
            if (!Floor::OnMap(x, y) || floor->At(x, y).glyph != kFoundTrapGlyph) continue;
            Tile& tile = floor->At(x, y);
            tile.glyph = kFloorGlyph;
            tile.trapKind = kNoTrap;
            ColourAsDisarmedTrap(*floor, tile);
            FlashCharacter(kSkillMark, x, y, kLightGreen, 50);
        }
    }
    return 1;
}
