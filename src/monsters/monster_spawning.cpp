// Bringing an ordinary monster into being: its level, its kind, cavern and floor-colour
// adaptation, its tile, and the companions of a pack.
#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

#include "monsters/monster_list.h"
#include "monsters/monster_variants.h"
#include "toolkit/random_mother.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

// Upper bound for the computed level plus jitter in Spawn; the lower bound there is 0.
constexpr int32_t kHighestWantedLevel = 50;

// The colour of the corner wall tells a floor's colour scheme.
ColourCode CornerWallColour(int32_t floor) { return floorArray[floor].At(0, 0).colour; }

// Without byDepth the level follows the player: level 4 gives 3 * 4 - 1 = 11. By depth, floor 5
// gives 7.15, truncated to 7. It is raised to 8 when the roll of rng.Random(100) is at most
// GetFractionPercent(7.15). A whole-number depth is never raised.
int32_t WantedLevel(int32_t floor, bool byDepth) {
    if (!byDepth) return 3 * player.level - 1;
    const float depth = static_cast<float>(floor) * 1.43f;
    int32_t wanted = static_cast<int32_t>(depth);
    const int32_t roundUpPercent = GetFractionPercent(depth);
    if (roundUpPercent > 0) {
        const int32_t roll = rng.Random(100);
        if (roll <= roundUpPercent) ++wanted;
    }
    return wanted;
}

// An upward and a downward jitter are each drawn only when rng.Random(500) returns 0, so both can
// apply and partly cancel. A swing happens when rng.Random(20) returns 0 and replaces them with 2
// * s - 2; for example, s = 0 gives -2.
int32_t LevelJitter() {
    int32_t jitter = 0;
    const int32_t upChance = rng.Random(500);
    if (upChance == 0) jitter = rng.Random(5);
    const int32_t downChance = rng.Random(500);
    if (downChance == 0) {
        const int32_t down = rng.Random(5);
        jitter -= down;
    }
    const int32_t swingChance = rng.Random(20);
    if (swingChance == 0) {
        const int32_t swing = rng.Random(3);
        jitter = 2 * swing - 2;
    }
    return jitter;
}

// A snowman under the player calls up tougher monsters, magic writing weaker ones.
int32_t JitterFromPlayersTile(int32_t floor) {
    // No adjustment while the player is off any valid floor or off the map.
    if (!IsFloorNumber(player.currentFloor) || !Floor::OnMap(player.x, player.y)) return 0;
    const char underfoot = CurrentFloor()->At(player.x, player.y).glyph;
    int32_t jitter = 0;
    // A snowman counts only below floor 32 and writing only above floor 3. One tile holds a single
    // glyph, so at most one of the two applies.
    if (floor < 32 && underfoot == kSnowmanGlyph) jitter += 4;
    if (floor > 3 && underfoot == kWritingGlyph) jitter -= 4;
    return jitter;
}

// Maps the floor's corner wall to the kind colour SuitsFloorColour asks for: icy walls to light
// cyan, stone walls to grey, anything else to white.
ColourCode WantedKindColour(int32_t floor) {
    const ColourCode corner = CornerWallColour(floor);
    if (corner == kIcyWalls) return kLightCyan;
    if (corner == kStoneWalls) return kGrey;
    return kWhite;
}

// Everything a monster takes from its template unchanged.
void CopyTemplate(Monster& monster, const MonsterTemplate& from) {
    std::memcpy(monster.name, from.name, sizeof monster.name);
    // The last byte is forced to a terminator even when the copied name filled the whole buffer.
    monster.name[sizeof monster.name - 1] = '\0';
    monster.colour = from.stats.colour;
    monster.glyph = from.stats.glyph;
    monster.hp = from.stats.hitPoints;
    monster.maxHp = from.stats.hitPoints;
    monster.damageBound1 = from.stats.damageBound1;
    monster.damageBound2 = from.stats.damageBound2;
    monster.meleeArmour = from.stats.meleeArmour;
    monster.rangedArmour = from.stats.rangedArmour;
    // A quarter of the summed armour, truncated: 10 and 6 give 16 / 4 = 4.
    monster.armourFloor = (monster.meleeArmour + monster.rangedArmour) / 4;
    monster.dodge = from.stats.dodge;
    monster.toHitThreshold = from.stats.toHitThreshold;
    monster.speed = from.stats.speed;
    monster.actThreshold = from.stats.actThreshold;
    monster.regenerationPeriod = from.stats.regenerationPeriod;
    monster.regenerationAmount = from.stats.regenerationAmount;
    monster.level = from.stats.level;
    monster.ability = from.stats.ability;
    monster.ranged = from.stats.ranged;
    monster.living = from.stats.living;
    // A negative template experience is stored as 0.
    monster.experience = std::max<int64_t>(from.stats.experience, 0);
    monster.next = nullptr;
}

// Subtracts 6 percent, truncated. For example, 50 becomes 50 - 3 = 47, while any value from 0 to
// 16 stays unchanged because its 6 percent truncates to 0.
int32_t LessSixPercent(int32_t value) { return value - static_cast<int32_t>(static_cast<float>(value) * 0.06f); }

// Cavern dwellers are a little weaker.
void ScaleForCavern(Monster& monster) {
    // Hit points are scaled to 94 percent and truncated, unlike the other stats. So 10 becomes 9
    // here, where LessSixPercent would keep it at 10. maxHp is reset to match.
    monster.hp = static_cast<int32_t>(static_cast<float>(monster.hp) * 0.94f);
    monster.maxHp = monster.hp;
    monster.damageBound1 = LessSixPercent(monster.damageBound1);
    monster.damageBound2 = LessSixPercent(monster.damageBound2);
    monster.meleeArmour = LessSixPercent(monster.meleeArmour);
    monster.rangedArmour = LessSixPercent(monster.rangedArmour);
    // Recomputed from the reduced armour so the floor stays a quarter of the new sum.
    monster.armourFloor = (monster.meleeArmour + monster.rangedArmour) / 4;
}

// A square qualifies only if it is on the map, plain floor, flagged unoccupied, has no listed
// monster, and has no sage.
bool FreeForCompanion(int32_t x, int32_t y, int32_t floor) {
    if (!Floor::OnMap(x, y)) return false;
    const Tile& tile = floorArray[floor].At(x, y);
    // The occupied flag also keeps a companion off the player's square.
    return tile.glyph == kFloorGlyph && tile.monsterPresent == 0 && !IsMonsterAt(x, y, floor) &&
           !IsSageAt(x, y, 0, 0, floor);
}

// A companion on the first free neighbour of (x, y), linked behind `after`; null when none.
// Kept clear of the up stairs, a companion whose square lies within two tiles of one is not placed.
Monster* AddCompanion(const Monster& leader, const MonsterTemplate& from, Monster& after, bool clearOfUpStairs) {
    // Neighbours are tried column by column from (-1, -1), (-1, 0), (-1, 1) to (1, 1). The first
    // free one wins.
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const int32_t x = leader.x + dx;
            const int32_t y = leader.y + dy;
            if (!FreeForCompanion(x, y, leader.floor)) continue;
            // The search ends here instead of moving on, so a free square near up stairs stops
            // this companion altogether.
            if (clearOfUpStairs && floorArray[leader.floor].CountGlyphAround(x, y, 2, kUpStairsGlyph) > 0) return nullptr;
            Monster* companion = new (std::nothrow) Monster;
            if (companion == nullptr) return nullptr;
            CopyTemplate(*companion, from);
            PlaceMonster(*companion, x, y, leader.floor);
            floorArray[leader.floor].At(x, y).monsterPresent = 1;
            // CopyTemplate cleared the companion's link, so Spawn ends up with the chain leader,
            // first companion, second companion, handed to AppendMonsters in one go. Companions
            // take the template's stats directly, without cavern scaling or floor-colour matching.
            after.next = companion;
            return companion;
        }
    }
    return nullptr;
}

int32_t Spawn(int32_t x, int32_t y, int32_t floor, bool byDepth, int32_t variant, int32_t level,
              bool companionsClearOfUpStairs) {
    if (!IsFloorNumber(floor) || !Floor::OnMap(x, y)) return 0;
    Floor& map = floorArray[floor];
    // An occupied square yields 0 before any allocation or random draw.
    if (map.At(x, y).monsterPresent != 0) return 0;
    Monster* monster = new (std::nothrow) Monster;
    if (monster == nullptr) return 0;

    const int32_t wanted = WantedLevel(floor, byDepth);
    int32_t jitter = LevelJitter();
    if (!byDepth) jitter += JitterFromPlayersTile(floor);
    // Clamps the total into 0..50. Wanted 48 with jitter 4 becomes jitter 2 (total 50); wanted 1
    // with jitter -3 becomes jitter -1 (total 0).
    if (wanted + jitter > kHighestWantedLevel) jitter = kHighestWantedLevel - wanted;
    if (wanted + jitter < 0) jitter = -wanted;
    const ColourCode wantedColour = WantedKindColour(floor);

    PlaceMonster(*monster, x, y, floor);
    const MonsterTemplate from =
        ChooseMonsterKind(level != kComputedLevel ? level : wanted + jitter, variant, wantedColour);
    if (from.kind < 0) {
        // No kind of the data fits this level and floor: nothing is made.
        delete monster;
        return 0;
    }
    CopyTemplate(*monster, from);
    if (map.layoutType == kLayoutCavern) ScaleForCavern(*monster);
    monster->MatchMonsterToFloorColour();
    // The occupied flag is set only once a kind was found, so a failed spawn leaves the square
    // free.
    map.At(x, y).monsterPresent = 1;

    // Packs form only for depth-based spawns. A second companion is attempted only when the first
    // was placed, and it is linked behind the first.
    if (monster->ability == kAbilityPack && byDepth) {
        Monster* first = AddCompanion(*monster, from, *monster, companionsClearOfUpStairs);
        if (first != nullptr) AddCompanion(*monster, from, *first, companionsClearOfUpStairs);
    }
    // Links the leader together with any companions chained behind it.
    AppendMonsters(monster);
    return 1;
}

}  // namespace

int32_t SpawnMonster(int32_t x, int32_t y, int32_t floor, bool byDepth, int32_t variant, int32_t level) {
    return Spawn(x, y, floor, byDepth, variant, level, false);
}

int32_t SpawnMonsterClearOfUpStairs(int32_t x, int32_t y, int32_t floor, bool byDepth, int32_t variant, int32_t level) {
    return Spawn(x, y, floor, byDepth, variant, level, true);
}

// Only chameleons, floating walls and rolling boulders are recoloured. A wall-shaped one takes the
// corner wall's colour; any other takes icy ground on icy floors and snowy ground elsewhere.
// kOnRed is then ORed in for each variant word in the name, so a variant keeps its mark.
void Monster::MatchMonsterToFloorColour() {
    // strnlen keeps the view inside the buffer when the name has no terminator.
    const std::string_view ownName(name, strnlen(name, sizeof name));
    if (ability != kAbilityChameleon && ownName != "floating wall" && ownName != "rolling boulder") return;
    if (!IsFloorNumber(floor)) return;
    const ColourCode corner = CornerWallColour(floor);
    if (glyph == kWallGlyph) {
        colour = corner;
    } else {
        colour = corner == kIcyWalls ? kIcyGround : kSnowyGround;
    }
    for (const char* word : kMonsterVariantWords) {
        if (ownName.find(word) != std::string_view::npos) colour |= kOnRed;
    }
}
