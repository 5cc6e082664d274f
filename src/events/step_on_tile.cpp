// Everything that happens when the character arrives on a tile, always in the
// same order: the order of the random draws is part of how a seed plays.
#include <cstdint>

#include "events/event_area.h"
#include "events/tile_descriptions.h"
#include "events/world_events.h"
#include "floors/tile_draws.h"
#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/accessory_properties.h"
#include "world/body_temperature_scale.h"
#include "world/current_floor.h"
#include "world/floor_feeling.h"
#include "world/monster.h"
#include "world/sage.h"

namespace {

// Unstable gear now and then throws the character onto a random free floor tile.
void FlopAway(Floor& floor) {
    // Only while some wielded or worn item has the unstable prefix; even then, just one step in
    // 150 moves the character.
    if (!WieldsOrWears(kPrefixUnstable)) return;
    const int32_t flop = rng.Random(150);
    if (flop != 0) return;
    messageLog.PrintMessage("*Flop*. ");
    const int32_t f = player.currentFloor;
    // A target tile is accepted only when it is floor with no sage, no monster and no
    // monsterPresent mark.
    const auto fits = [&floor, f](int32_t x, int32_t y) {
        return floor.At(x, y).glyph == kFloorGlyph && !IsSageAt(x, y, 0, 0, f) && !IsMonsterAt(x, y, f) &&
               floor.At(x, y).monsterPresent == 0;
    };
    XY spot;
    if (!DrawTileUntil(0, fits, spot)) return;
    // monsterPresent also marks the character's own tile, so the mark moves from the old tile to
    // the new one.
    floor.At(player.x, player.y).monsterPresent = 0;
    player.x = spot.x;
    player.y = spot.y;
    floor.At(player.x, player.y).monsterPresent = 1;
}

// A cold body catches an illness more easily.
void CatchIllness() {
    const int32_t t = player.bodyTemperature;
    // Colder bodies face better odds: up to kCoolUpTo the chance is 1 in 10000, up to kNormalUpTo
    // 1 in 15000, otherwise 1 in 20000.
    const int32_t odds = t <= kCoolUpTo ? 10000 : t <= kNormalUpTo ? 15000 : 20000;
    const int32_t sneeze = rng.Random(odds);
    // The draw happens before these checks, so it is spent even when fever, sickness or hygienic
    // armour rule the illness out.
    if (sneeze != 0 || player.fever != 0 || player.sickness != 0 || player.WearsArmourProperty(kPrefixHygienic)) {
        return;
    }
    PrintWords("You sneeze. You've become ill. ");
    WaitForSpace();
    // A roll of 0 gives both illnesses, 1 only sickness and 2 only fever. Fever rises by 125 to
    // 249 and sickness by 50 to 99.
    const int32_t illness = rng.Random(3);
    if (illness == 0 || illness == 2) {
        const int32_t fever = rng.Random(125);
        player.fever += 125 + fever;
    }
    if (illness == 0 || illness == 1) {
        const int32_t sickness = rng.Random(50);
        player.sickness += 50 + sickness;
    }
}

void SlipOnIce(const Floor& floor) {
    if (RingHas(kPropertySureFooting) || floor.At(player.x, player.y).colour != kIcyGround) return;
    const bool threatening = floor.feeling == kFeelingThreatening;
    // A threatening floor gives 1 in 100, freezing drizzle 1 in 75, and anything else 1 in 1250.
    const int32_t odds = threatening ? 100 : floor.weather == kWeatherFreezingDrizzle ? 75 : 1250;
    const int32_t slip = rng.Random(odds);
    if (slip != 0) return;
    PrintWords("You slip and fall over! ");
    // Damage is 1 to 3*level+3 on a threatening floor, otherwise 1 to 2*level+2; at level 4 that
    // is 1 to 10.
    const int32_t damage = rng.Random(threatening ? 3 * player.level + 3 : 2 * player.level + 2);
    player.hp -= damage + 1;
    player.CheckPlayerDeath("HE slipped on an icy floor and cracked HIS head.", kDungeonKiller);
    WaitForSpace();
}

// How much a passing wind or breeze changes the body temperature on this floor.
int32_t DraughtStrength() {
    // On floor 3, 1.43*3 truncates to 4 and (1+4)/2 is 2 by integer division, so the draught is
    // 30.
    const int32_t depthTerm = static_cast<int32_t>(1.43 * player.currentFloor);
    return 15 * ((1 + depthTerm) / 2);
}

void FeelColdWind() {
    const int32_t wind = rng.Random(7500);
    if (wind != 0) return;
    PrintWords("A cold wind makes you shiver. ");
    player.bodyTemperature -= DraughtStrength();
    WaitForSpace();
}

// The warmth a breeze brings dries the clothes too.
void FeelWarmBreeze() {
    const int32_t breeze = rng.Random(7500);
    if (breeze != 0) return;
    player.bodyTemperature += DraughtStrength();
    PrintWords(player.bodyTemperature < kHotUpTo
                   ? "A warm breeze blows your face. "
                   : "A warm breeze blows your already sweaty body, as if it wasn't hot enough already. ");
    WaitForSpace();
    // On floor 3, (4.29+1)*0.5 = 2.645 truncates to 2, so the clothes dry by 30, as much as the
    // breeze warmed.
    player.DryClothes(static_cast<int32_t>((1.43 * player.currentFloor + 1.0) * 0.5) * 15);
}

}  // namespace

// Each handler makes its own random draws, so this fixed order decides which draw goes where.
// Items are described before money and ammunition are picked up, and FindHiddenTrap runs only
// after TriggerTrap.
void StepOnTile() {
    Floor* floor = CurrentFloor();
    if (floor == nullptr || !Floor::OnMap(player.x, player.y)) return;
    FlopAway(*floor);
    DescribeStairs();
    DescribeItemsHere();
    DescribeFeatureHere();
    DescribeBloodStand();
    EnterTrainingRoom();
    MeetRotatingMask();
    GreetNpc();
    SummonAngryHorde();
    CatchIllness();
    SlipOnIce(*floor);
    SinkInDeepSnow();
    DropStalactite();
    ShakeLevel();
    FeelColdWind();
    FeelWarmBreeze();
    HearPriestPrayer();
    TriggerAvalanche();
    TriggerTrap();
    FindHiddenTrap();
    DigUpItem();
    PickUpMoneyAndAmmo();
}
