// What a monster's ability adds to a blow or shot that landed: ailments,
// warmth and cold, drained blood and energy, a blink, a knock-back, falling walls.
#include <algorithm>

#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "monsters/monster_attack_steps.h"
#include "player/surroundings.h"
#include "toolkit/id_rows.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/accessory_properties.h"
#include "world/floor.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

// True one time in n.
bool OneIn(int32_t n) {
    const int32_t roll = rng.Random(n);
    return roll == 0;
}

void Confuse(Monster& /*monster*/, int32_t /*damageTaken*/) {
    // Rolls one in seven first, then applies only while the player is not already dizzy, so
    // dizziness never stacks; a new spell lasts 2 + Random(4) turns, 2 to 5.
    if (!OneIn(7) || player.dizziness != 0) return;
    player.dizziness = 2 + rng.Random(4);
    PrintWords("You feel dizzy. ");
    FlashOnPlayer(kRed);
}

// Heals the monster by its first damage bound, not by the damage dealt, capped at its maximum: hp
// 10, bound 4, maximum 12 gives 12.
void DrainLife(Monster& monster, int32_t /*damageTaken*/) {
    if (!OneIn(5)) return;
    monster.hp = std::min(monster.hp + monster.damageBound1, monster.maxHp);
    PrintWords("It drains your blood. ");
    FlashOnPlayer(kRed);
}

// A blinking monster lands only on plain floor in view, free of the player, sages and monsters.
bool IsBlinkSquare(const Floor& floor, int32_t monsterFloor, int32_t x, int32_t y) {
    // Only a square in view now and showing plain floor passes this first test.
    if (floor.At(x, y).visibleNow != 1 || floor.At(x, y).glyph != kFloorGlyph) return false;
    // Offsets of 0, 0 make the sage check look at exactly (x, y).
    if (IsSageAt(x, y, 0, 0, monsterFloor) || IsMonsterAt(x, y, monsterFloor)) return false;
    // The player's position blocks the square only when the player is on the monster's floor.
    return !(player.currentFloor == monsterFloor && x == player.x && y == player.y);
}

// One in seven; the monster moves only if at least one square passes IsBlinkSquare.
void Blink(Monster& monster, int32_t /*damageTaken*/) {
    if (!OneIn(7)) return;
    Floor* floor = FloorAt(monster.floor);
    if (floor == nullptr) return;
    // The full scan runs first, so a floor with no fitting square costs one pass instead of a
    // million random draws.
    bool any = false;
    for (int32_t x = 0; x < kFloorWidth && !any; ++x) {
        for (int32_t y = 0; y < kFloorHeight && !any; ++y) any = IsBlinkSquare(*floor, monster.floor, x, y);
    }
    if (!any) return;
    // Squares are drawn until one fits; after very many tries the first fitting one in scan order is taken.
    constexpr int32_t kTries = 1000000;
    int32_t x = 0;
    int32_t y = 0;
    bool found = false;
    for (int32_t attempt = 0; attempt < kTries && !found; ++attempt) {
        x = rng.Random(kFloorWidth);
        y = rng.Random(kFloorHeight);
        found = IsBlinkSquare(*floor, monster.floor, x, y);
    }
    // Runs only if every random draw failed; because the first scan found a fitting square, this
    // scan always ends with found set.
    for (int32_t sx = 0; sx < kFloorWidth && !found; ++sx) {
        for (int32_t sy = 0; sy < kFloorHeight && !found; ++sy) {
            x = sx;
            y = sy;
            found = IsBlinkSquare(*floor, monster.floor, x, y);
        }
    }
    // The old tile's flag is cleared before the move, and the new one is set after it, so the
    // monster is marked on its new tile only.
    floor->At(monster.x, monster.y).monsterPresent = 0;
    PlaceMonster(monster, x, y);
    floor->At(x, y).monsterPresent = 1;
    PrintWords("Immediately after attacking the " + std::string(monster.name) + " blinks elsewhere. ");
}

void CatchSickness(Monster& /*monster*/, int32_t /*damageTaken*/) {
    // One in fifteen, and only for a player not already sick and not wearing hygienic armour. Kind
    // 0 gives both effects, kind 1 only fever and kind 2 only sickness.
    if (!OneIn(15) || player.sickness != 0 || player.WearsArmourProperty(kPrefixHygienic)) return;
    const int32_t kind = rng.Random(3);
    if (kind != 2) {
        const int32_t fever = rng.Random(125);
        // Fever grows by 125 to 249.
        player.fever += 125 + fever;
    }
    if (kind != 1) {
        const int32_t sickness = rng.Random(50);
        // Sickness grows by 40 to 89.
        player.sickness += 40 + sickness;
    }
    PrintWords("You sneeze and feel sick. ");
    FlashOnPlayer(kRed);
}

void Poison(Monster& /*monster*/, int32_t /*damageTaken*/) {
    // One in twelve. Skipped if the player is already poisoned or wears poison-proof armour.
    // Poison then grows by 20 to 39.
    if (!OneIn(12) || player.poison != 0 || player.WearsArmourProperty(kPrefixPoisonProof)) return;
    PrintWords("You feel poisoned. ");
    player.poison += 20 + rng.Random(20);
    FlashOnPlayer(kRed);
}

void ChillWithTouch(Monster& /*monster*/, int32_t /*damageTaken*/) {
    // The ring of cold immunity blocks it before any roll. A chill lowers body temperature by 75
    // to 224.
    if (RingHas(kPropertyColdImmunity) || !OneIn(6)) return;
    player.bodyTemperature -= 75 + rng.Random(150);
    PrintWords("You shiver. ");
    FlashOnPlayer(kRed);
}

void WarmWithTouch(Monster& /*monster*/, int32_t /*damageTaken*/) {
    // The heat-immunity ring blocks it. Warmth adds 75 to 224 to body temperature and also dries
    // the clothes by 50.
    if (RingHas(kPropertyHeatImmunity) || !OneIn(6)) return;
    player.bodyTemperature += 75 + rng.Random(150);
    player.DryClothes(50);
    PrintWords("A wave of warmth flows through you. ");
    FlashOnPlayer(kRed);
}

// The attacker's offset pushes the player on by as much; off the map, or onto
// anything but free floor, the player stays.
void KnockBack(Monster& monster, int32_t /*damageTaken*/) {
    // Roll 1 of 5, one chance in five.
    const int32_t roll = rng.Random(5);
    if (roll != 1) return;
    Floor* floor = FloorAt(player.currentFloor);
    if (floor == nullptr) return;
    // For player (5,5) and monster (4,6) the target is (6,4). An adjacent attacker pushes one
    // square; one two squares off would push two.
    const int32_t x = player.x + (player.x - monster.x);
    const int32_t y = player.y + (player.y - monster.y);
    if (!Floor::OnMap(x, y) || floor->At(x, y).glyph != kFloorGlyph) return;
    if (IsMonsterAt(x, y, player.currentFloor) || IsSageAt(x, y, 0, 0, player.currentFloor)) return;
    PrintWords("The powerful strike knocks you back a bit. ");
    Tile& left = floor->At(player.x, player.y);
    // The flag on the square the player leaves is cleared, and it is set on the square the player
    // lands on, so it follows the player.
    if (left.monsterPresent == 1) left.monsterPresent = 0;
    player.x = x;
    player.y = y;
    floor->At(x, y).monsterPresent = 1;
    // The view is updated after the coordinates change, so it is seen from the new square.
    UpdatePlayerView();
}

void StartBleeding(Monster& /*monster*/, int32_t damageTaken) {
    // A hit of 1 damage never starts bleeding. Stanching armour blocks it.
    if (!OneIn(9) || player.WearsArmourProperty(kPrefixStanching) || damageTaken < 2) return;
    const bool alreadyBleeding = player.bleeding > 0;
    // An extra one in ten when already bleeding, so worsening happens one time in 90 overall.
    if (alreadyBleeding && !OneIn(10)) return;
    PrintWords(alreadyBleeding ? "The bleeding gets worse. " : "You start to bleed. ");
    // The wet-clothes message is shown only when WetClothes reports true.
    if (OneIn(4) && player.WetClothes(50, 2)) PrintWords("Your clothes get wet from the blood. ");
    const int32_t extra = rng.Random(6);
    // Bleeding grows by 5 to 10.
    player.bleeding += 5 + extra;
    FlashOnPlayer(kRed);
}

void Paralyze(Monster& /*monster*/, int32_t /*damageTaken*/) {
    // Paralysis lasts 2 to 5 turns and never stacks. This is the only effect here with no flash.
    if (!OneIn(8) || player.paralysis != 0) return;
    player.paralysis = 2 + rng.Random(4);
    PrintWords("You are paralyzed. ");
}

// Draining energy never takes more than there is; with a very small store one point goes.
void BurnEnergy(Monster& /*monster*/, int32_t /*damageTaken*/) {
    if (!OneIn(5) || player.sp == 0) return;
    // With maximum energy 30, range is 10 and the burn is 1 to 10. With maximum 2, range is 0 and
    // the burn is 1.
    const int32_t range = player.maxSp / 3;
    int32_t burn = 1;
    if (range >= 1) burn += rng.Random(range);
    // std::max keeps the upper bound at least 0, the lower bound, as std::clamp requires.
    player.sp = std::clamp(player.sp - burn, 0, std::max(player.maxSp, 0));
    PrintWords("The monster's attack sucks energy out of you! ");
    FlashOnPlayer(kRed);
}

void SlowDown(Monster& /*monster*/, int32_t /*damageTaken*/) {
    // Neither stacks on slowness nor acts on a speed-boosted player. It adds 6 to 12 turns.
    if (!OneIn(12) || player.slowness != 0 || player.speedBoost != 0) return;
    player.slowness += 6 + rng.Random(7);
    PrintWords("The monster's magically enhanced attack slows you down! ");
    FlashOnPlayer(kRed);
}

void GiveFrostbite(Monster& /*monster*/, int32_t /*damageTaken*/) {
    // Skipped while frostbite lasts. It cools by 50 to 99 and sets 200 to 299 turns.
    if (!OneIn(15) || player.frostbite != 0) return;
    const int32_t cold = rng.Random(50);
    player.bodyTemperature -= 50 + cold;
    const int32_t turns = rng.Random(100);
    player.frostbite += 200 + turns;
    // The losses are kept in their own fields. Maximum health 57 loses 11 (20 percent, truncated)
    // and becomes 46.
    player.frostbiteMaxHpLoss = static_cast<int32_t>(player.maxHp * 0.2);
    player.maxHp -= player.frostbiteMaxHpLoss;
    player.frostbiteHpLoss = static_cast<int32_t>(player.hp * 0.1);
    // Health 50 loses 5 (10 percent) and becomes 45. The min keeps health no higher than the
    // reduced maximum.
    player.hp = std::min(player.hp - player.frostbiteHpLoss, player.maxHp);
    PrintWords("You get a frostbite from the monster's chilly attack! You feel weak. ");
    FlashOnPlayer(kRed);
}

void Immobilize(Monster& /*monster*/, int32_t /*damageTaken*/) {
    if (!OneIn(6) || player.immobility != 0) return;
    // Adds 10 to 19 turns, only when not already held.
    player.immobility += 10 + rng.Random(10);
    PrintWords("The monster firmly grasps and immobilizes you! ");
    FlashOnPlayer(kRed);
}

void MakeClumsy(Monster& /*monster*/, int32_t /*damageTaken*/) {
    if (!OneIn(9) || player.clumsiness != 0) return;
    // Adds 6 to 13 turns, only when not already clumsy.
    player.clumsiness += 6 + rng.Random(8);
    PrintWords("The strike was targeted at your eyes and weakens the accuracy of your motions considerably! You feel "
               "clumsy. ");
    FlashOnPlayer(kRed);
}

// The walls around the player fall; the player is hurt by each of them.
void CrumbleWalls(Monster& monster, int32_t /*damageTaken*/) {
    if (!OneIn(9)) return;
    const Player& p = player;
    // Skipped when the 3 by 3 block around the player would reach the map's outermost ring, so
    // only inner walls fall.
    if (p.x == 1 || p.y == 1 || p.x == kFloorWidth - 2 || p.y == kFloorHeight - 2) return;
    Floor* floor = FloorAt(monster.floor);
    if (floor == nullptr) return;
    // The corner tile's colour picks the ground colour for felled walls. Other schemes keep the
    // tile's colour.
    const ColourCode corner = floor->At(0, 0).colour;
    int32_t felled = 0;
    for (int32_t x = p.x - 1; x <= p.x + 1; ++x) {
        for (int32_t y = p.y - 1; y <= p.y + 1; ++y) {
            Tile& tile = floor->At(x, y);
            if (tile.glyph != kWallGlyph) continue;
            tile.glyph = kFloorGlyph;
            tile.mark = 0;
            if (corner == kIcyWalls) tile.colour = kIcyGround;
            if (corner == kStoneWalls || corner == kSnowyWalls) tile.colour = kSnowyGround;
            ++felled;
        }
    }
    if (felled == 0) return;
    UpdatePlayerView();
    PrintWords("The monster stomps the ground to collapse the nearby walls on you! ");
    // Each fallen wall costs 4 percent of current health, truncated toward zero: health 100 with 3
    // walls loses 12, while health 10 with 1 wall loses nothing.
    if (player.hp >= 1) player.hp += static_cast<int32_t>(player.hp * -0.04 * felled);
    FlashOnPlayer(kRed);
}

void Frighten(Monster& /*monster*/, int32_t /*damageTaken*/) {
    if (!OneIn(9) || player.horror != 0) return;
    // Horror lasts 3 to 6 turns. It is flashed in magenta, not red.
    player.horror += 3 + rng.Random(4);
    PrintWords("The monster's visage twists into your worst nightmare! You cannot look at the horror, for fear grips "
               "you hard. ");
    FlashOnPlayer(kMagenta);
}

// What an ability adds to a hit that landed; most abilities add nothing.
struct AbilityHitRow {
    // Must equal the row's position, since the table is looked up by ability id.
    MonsterAbility ability;
    // Null means the ability adds nothing to a landed hit. Only StartBleeding reads damageTaken.
    void (*hit)(Monster& monster, int32_t damageTaken);
};

// Indexed by ability.
constexpr AbilityHitRow kAbilityHits[] = {
    {kAbilityNone, nullptr},
    {kAbilityConfusion, Confuse},
    {kAbilityLifeDrain, DrainLife},
    {kAbilityBlinks, Blink},
    {kAbilityContagiousSickness, CatchSickness},
    {kAbilityPoisonous, Poison},
    {kAbilityColdTouch, ChillWithTouch},
    {kAbilityWarmTouch, WarmWithTouch},
    {kAbilityKnockback, KnockBack},
    {kAbilityBleeding, StartBleeding},
    {kAbilityParalyzes, Paralyze},
    {kAbilityReincarnates, nullptr},
    {kAbilityExplodes, nullptr},
    {kAbilityDeflectsMissiles, nullptr},
    {kAbilitySummonsHelp, nullptr},
    {kAbilityBurnsEnergy, BurnEnergy},
    {kAbilitySlowingTouch, SlowDown},
    {kAbilityFrostbites, GiveFrostbite},
    {kAbilityImmobilizes, Immobilize},
    {kAbilityClumsiness, MakeClumsy},
    {kAbilityDeterioratesItems, nullptr},
    {kAbilityCrumblesWalls, CrumbleWalls},
    {kAbilityTerrainSpecific, nullptr},
    {kAbilitySpiky, nullptr},
    {kAbilityStalker, nullptr},
    {kAbilityChameleon, nullptr},
    {kAbilityPack, nullptr},
    {kAbilityThreeStrikes, nullptr},
    {kAbilityCharges, nullptr},
    {kAbilityCounterAttacks, nullptr},
    {kAbilityStillDeciding, nullptr},
    {kAbilityFear, Frighten},
    {kAbilitySoaksClothes, nullptr},
};

// Checked at compile time, so adding an ability without a row in its place stops the build instead
// of misindexing.
static_assert(OneRowPerIdInOrder(kAbilityHits, &AbilityHitRow::ability, kAbilityNone, kHighestMonsterAbility + 1),
              "one row per monster ability, in id order");

}  // namespace

// Nothing happens on a floor where monsters are stupid, or for an ability id outside the table.
// Otherwise the row's effect, if any, runs with its own chance roll.
void Monster::ApplyMonsterSpecialHit(int32_t damageTaken) {
    if (MonstersAreStupidHere()) return;
    if (ability < 0 || ability > kHighestMonsterAbility) return;
    if (kAbilityHits[ability].hit != nullptr) kAbilityHits[ability].hit(*this, damageTaken);
}
