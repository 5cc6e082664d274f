// The five unique demons and the copies of the final demon: fixed statistics, not kinds.
#include <cstring>
#include <new>

#include "monsters/monster_list.h"
#include "toolkit/random_mother.h"
#include "world/floor.h"
#include "world/monster.h"

namespace {

// Field order matters: both tables below are filled positionally in this order.
struct DemonStats {
    const char* name;
    int32_t floor;  // the demon's own floor; -1 for a copy
    ColourCode colour;
    int32_t hp;
    int32_t maxHp;
    int32_t damageMin;
    int32_t damageMax;
    int32_t dodge;
    int32_t toHitThreshold;
    int32_t speed;
    int64_t experience;
    int32_t regenerationPeriod;
    int32_t regenerationAmount;
    int32_t meleeArmour;
    int32_t rangedArmour;
    int32_t armourFloor;
    int32_t level;
    int32_t trickState;  // kept in the ability field
};

// StatsFor searches by floor, so the first entry whose floor matches is used.
const DemonStats kDemons[] = {
    {kUniqueDemonNames[0], DemonFloorOfBlock(0), kMagenta, 100, 100, 11, 13, 30, 200, 1000, 20, 20, 8, 8, 8, 4, 12, -5},
    {kUniqueDemonNames[1], DemonFloorOfBlock(1), kMagenta, 240, 240, 22, 24, 60, 400, 2000, 160, 25, 17, 12, 11, 5, 21, 0},
    {kUniqueDemonNames[2], DemonFloorOfBlock(2), kMagenta, 400, 400, 38, 42, 100, 350, 1000, 1280, 20, 26, 21, 21, 10, 30, 0},
    {kUniqueDemonNames[3], DemonFloorOfBlock(3), kMagenta, 600, 600, 48, 53, 300, 300, 1000, 20476, 20, 40, 30, 30, 15, 42, 0},
    {kUniqueDemonNames[4], DemonFloorOfBlock(4), kLightMagenta, 800, 800, 68, 72, 250, 250, 1000, 163828, 20, 53, 37, 38, 18, 51, 0},
};

// Copy kinds 1 to 4: the final demon's splits and mirror images.
const DemonStats kCopies[] = {
    {kUniqueDemonNames[kFinalDemon], -1, kLightMagenta, 250, 400, 44, 46, 100, 250, 1000, 0, 20, 1, 18, 18, 9, 51, -5},
    {kUniqueDemonNames[kFinalDemon], -1, kLightMagenta, 50, 160, 44, 46, 75, 300, 1000, 0, 20, 1, 15, 15, 7, 51, -5},
    {kUniqueDemonNames[kFinalDemon], -1, kLightMagenta, 125, 200, 44, 46, 75, 300, 1000, 0, 20, 1, 15, 15, 7, 51, -5},
    {kUniqueDemonNames[kFinalDemon], -1, kLightMagenta, 50, 160, 44, 46, 75, 300, 1000, 0, 20, 1, 15, 15, 7, 51, -5},
};

// Copy kinds 1 to 4 ignore the floor and index kCopies directly: kind 3 gives kCopies[2].
// kFloorsOwnDemon looks the floor up in kDemons. Any other value, or a floor with no demon, gives
// null.
const DemonStats* StatsFor(int32_t floor, int32_t copyKind) {
    if (copyKind >= 1 && copyKind <= 4) return &kCopies[copyKind - 1];
    if (copyKind != kFloorsOwnDemon) return nullptr;
    for (const DemonStats& demon : kDemons) {
        if (demon.floor == floor) return &demon;
    }
    return nullptr;
}

void Fill(Monster& demon, const DemonStats& stats) {
    // Copies at most sizeof name - 1 characters of the table's name.
    std::strncpy(demon.name, stats.name, sizeof demon.name - 1);
    demon.glyph = kDemonGlyph;
    demon.colour = stats.colour;
    demon.hp = stats.hp;
    demon.maxHp = stats.maxHp;
    demon.damageBound1 = stats.damageMin;
    demon.damageBound2 = stats.damageMax;
    demon.dodge = stats.dodge;
    demon.toHitThreshold = stats.toHitThreshold;
    demon.speed = stats.speed;
    // Every demon pays 1000 energy per action. TickMonster adds speed each pass, so speed 2000
    // builds up enough for two actions per pass.
    demon.actThreshold = 1000;
    demon.experience = stats.experience;
    demon.regenerationPeriod = stats.regenerationPeriod;
    demon.regenerationAmount = stats.regenerationAmount;
    demon.meleeArmour = stats.meleeArmour;
    demon.rangedArmour = stats.rangedArmour;
    demon.armourFloor = stats.armourFloor;
    demon.level = stats.level;
    demon.ability = stats.trickState;
    // Every demon is made a shooter, which TakeMonsterTurn never lets strike in melee.
    demon.ranged = 1;
    demon.living = 1;
}

}  // namespace

void CreateUniqueDemon(int32_t x, int32_t y, int32_t floor, int32_t copyKind) {
    const DemonStats* stats = StatsFor(floor, copyKind);
    // A floor without a demon of its own, or a place off the map, gets nothing.
    if (stats == nullptr || !IsFloorNumber(floor) || !Floor::OnMap(x, y)) return;
    Monster* demon = new (std::nothrow) Monster;
    // An allocation failure silently creates nothing.
    if (demon == nullptr) return;
    PlaceMonster(*demon, x, y, floor);
    Fill(*demon, *stats);
    // Only a floor's own demon draws its trick variant; copies keep the value the new object
    // started with.
    if (copyKind == kFloorsOwnDemon) {
        const int32_t roll = rng.Random(2);
        demon->trickVariant = roll == 0 ? 1 : 0;
    }
    floorArray[floor].At(x, y).monsterPresent = 1;
    // The occupied flag is set before linking, so the square is already marked when the demon
    // joins the list.
    AppendMonsters(demon);
}
