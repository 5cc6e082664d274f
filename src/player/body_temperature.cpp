// The dungeon is frozen: the character cools down every turn, faster the deeper
// it goes, until the final demon is slain and the dungeon heats up instead.
#include <algorithm>

#include "items/worn_gear.h"
#include "player/surroundings.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/accessory_properties.h"
#include "world/body_temperature_scale.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/player.h"
#include "world/unique_demon_names.h"

namespace {

// The depth term: trunc(1.43 x floor).
int32_t DepthTerm(int32_t floor) { return static_cast<int32_t>(1.43 * floor); }

// The warmth a burning campfire adds on this floor, before its base of 10.
int32_t CampfireWarmth(int32_t floor) { return (1 + DepthTerm(floor)) / 2; }

// The change of one turn from the amulet, the depth and the floor's feeling.
int32_t EnvironmentChange() {
    // For example, floor 10 gives a DepthTerm of trunc(14.3) = 14. Before the final demon dies,
    // the base change is -trunc(1.53) - 16/2 = -9. A warm feeling makes it 6, and a cold one makes
    // it -16.
    const int32_t floor = player.currentFloor;
    const int32_t feeling = FloorFeelingAt(floor);
    int32_t change = 0;
    // The warmth-loss amulet sets rather than adds, then warmth-keeping adds. With both worn the
    // amulets cancel out to 0.
    if (AmuletHas(kPropertyWarmthLoss)) change = -3;
    if (AmuletHas(kPropertyWarmthKeeping)) change += 3;
    if (player.demonSlainFlags[kFinalDemon] == 0) {
        change += -static_cast<int32_t>((1.43 * floor + 1) / 10) - (2 + DepthTerm(floor)) / 2;
        if (feeling == kFeelingWarm) change += 1 + DepthTerm(floor);
        if (feeling == kFeelingCold) change -= (1 + DepthTerm(floor)) / 2;
    } else {
        // After the final demon dies, floor 10 gives trunc(1.53) + trunc(7.15) = 8 per turn.
        change += static_cast<int32_t>((1.43 * floor + 1) / 10) + static_cast<int32_t>(0.715 * floor);
        if (player.StartsByShortcut() && floor < kShortcutTopFloor + kFloorsPerBlock) change += 1;
        // Only a sum of exactly 0 is raised to 1, for example on floor 0 without amulets. A
        // negative sum from the warmth-loss amulet stays negative.
        if (change == 0) change = 1;
        if (feeling == kFeelingWarm) change += (1 + DepthTerm(floor)) / 2;
        if (feeling == kFeelingCold) change += -1 - DepthTerm(floor);
    }
    return change;
}

// Each comparison prints once when the temperature crosses one band limit in one direction. A turn
// that crosses several limits prints several messages.
void BandMessages(int32_t before, int32_t now) {
    if (now <= kColdUpTo && kColdUpTo < before) PrintWords("You feel cold. ");
    if (now <= kCoolUpTo && kCoolUpTo < before) PrintWords("You feel cool. ");
    if (before < 0 && 0 <= now) PrintWords("You feel cold. ");
    if (before <= kColdUpTo && kColdUpTo < now) PrintWords("You feel cool. ");
    if (before <= kNormalUpTo && kNormalUpTo < now) PrintWords("You feel warm. ");
    if (before <= kWarmUpTo && kWarmUpTo < now) PrintWords("You feel hot. ");
    if (now <= kWarmUpTo && kWarmUpTo < before) PrintWords("You feel warm. ");
    if (now <= kHotUpTo && kHotUpTo < before) PrintWords("You feel hot. ");
}

// A warning that stops play until the space bar, then clears the message rows.
void Alarm(const char* text) {
    PrintWords(text);
    messageLog.WaitForSpaceUnderPrompt();
    BlankMessageRows();
}

// The temperature hurts: 2% of the maximum hit points, at least 1.
void TakeTemperatureDamage() {
    // For example, maxHp 30 truncates to 0 here and still takes 1.
    player.hp -= std::max(static_cast<int32_t>(player.maxHp * 0.02), 1);
}

}  // namespace

void Player::UpdateBodyTemperature() {
    const int32_t before = bodyTemperature;
    int32_t change = EnvironmentChange();
    bool applyChange = true;

    if (OnBurningCampfire()) {
        // On floor 10 the fire gives (1+14)/2 = 7, so normally 17 plus the environment's change.
        const int32_t fire = CampfireWarmth(currentFloor);
        if (bodyTemperature >= kHotUpTo) {
            // Already at or above the hot limit, the fire adds only 2 plus its warmth.
            change += 2 + fire;
        } else if (bodyTemperature + 10 + fire + change >= kHotUpTo) {
            // The fire takes the character straight past the top of the hot band.
            bodyTemperature = kHotUpTo + 4;
            if (SumClothWarmth() > 0) bodyTemperature += 1;
            // The jump already sets the new temperature, so the ordinary change and the clothing
            // bonus below are skipped.
            applyChange = false;
        } else {
            change += 10 + fire;
        }
    }

    if (applyChange) {
        if (change > 0) {
            bodyTemperature += change;
            // Any clothing warmth adds a flat 1 when heating, whatever its amount.
            if (SumClothWarmth() > 0) bodyTemperature += 1;
        } else if (change < 0) {
            const int32_t warmth = SumClothWarmth();
            // Clothing offsets the loss, but the character always loses at least 1. For example, a
            // change of -9 with warmth 5 gives -5, and warmth 12 gives -1.
            if (change + warmth >= 0) {
                bodyTemperature -= 1;
            } else {
                bodyTemperature += change + warmth - 1;
            }
        } else if (rng.Random(2) == 0) {
            bodyTemperature -= 1;
        }
    }

    const int32_t now = bodyTemperature;
    // While feverish, the band messages are not printed. The freezing and boiling alarms below
    // still are.
    if (fever == 0) BandMessages(before, now);
    if (now < 0 && 0 <= before) Alarm("You start freezing. Press space. ");
    if (before <= kHotUpTo && kHotUpTo < now) Alarm("You start boiling. Press space. ");

    // Damage needs both readings below 0, so the turn that starts the freezing only raises the
    // alarm.
    if (now < 0 && before < 0) {
        TakeTemperatureDamage();
        PrintWords("The freezing cold air bites you! ");
        if (frostbite == 0) {
            PrintWords("You get a frostbite. ");
            // Frostbite takes 20% of maxHp and 10% of the current hp, recorded for TickFrostbite
            // to return. For example, maxHp 50 and hp 40 give maxHp 40 and hp 36.
            frostbite += 125;
            const int32_t maxHpLoss = static_cast<int32_t>(maxHp * 0.2);
            frostbiteMaxHpLoss = maxHpLoss;
            maxHp -= maxHpLoss;
            const int32_t hpLoss = static_cast<int32_t>(hp * 0.1);
            frostbiteHpLoss = hpLoss;
            hp -= hpLoss;
            // Losing max HP can leave hp above maxHp, so hp is clamped.
            hp = std::min(hp, maxHp);
        }
        CheckPlayerDeath("HE froze to death.", kDungeonKiller);
    }
    if (now > kHotUpTo && before > kHotUpTo) {
        TakeTemperatureDamage();
        PrintWords("It's way too hot in here! ");
        CheckPlayerDeath("HE boiled to death.", kDungeonKiller);
    }
}

std::string Player::ComputeTemperatureTrend(int32_t& change) {
    int32_t c = EnvironmentChange();
    // Unlike the update, the full 10 plus the fire's warmth is always added here, even near the
    // hot limit.
    if (OnBurningCampfire()) c += CampfireWarmth(currentFloor) + 10;
    // The caller gets the change before the clothing bonus of 1 is added.
    change = c;
    if (c > 0) {
        if (SumClothWarmth() > 0) c += 1;
        // For example, a change of 4 with any clothing warmth becomes 5 and reads as increasing
        // quickly.
        return c < 5 ? "@RIncreasing" : "@rIncreasing quickly";
    }
    if (c < 0) {
        const int32_t covered = c + SumClothWarmth();
        if (covered < -4) return "@BDecreasing quickly";
        if (covered <= -1) return "@CDecreasing";
    }
    // This label also covers a change of 0 and losses fully offset by clothing. Those cases fall
    // by at most 1 per turn in the update.
    return "@cDecreasing slowly";
}

void Player::UpdateWarmthColour() { glyphColour = TemperatureBandColour(FeltTemperatureBand(bodyTemperature, fever)); }
