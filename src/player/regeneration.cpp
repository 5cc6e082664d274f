// Hit points and special points come back a little after every action.
#include <algorithm>

#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "toolkit/terminal.h"
#include "world/accessory_properties.h"
#include "world/body_temperature_scale.h"
#include "world/command_keys.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/player.h"
#include "world/skill_def.h"

namespace {

// A gain happens once a count reaches the period. Enhanced regeneration shortens the period to 20.
constexpr int32_t kNormalRegenPeriod = 33;
constexpr int32_t kFastRegenPeriod = 20;

// The cold slows a regeneration count down, warmth speeds it up.
void BendCountByTemperature(int32_t& count, int32_t temperature) {
    // The count was already raised by one. In the cold band, a 0 from rng.Random(2) takes that
    // tick back; in the cool band, a 0 from rng.Random(4) does. Above the normal band, a 0 from
    // rng.Random(3) adds a second tick. The normal band is left unchanged.
    if (temperature <= kColdUpTo) {
        if (rng.Random(2) == 0) --count;
    } else if (temperature <= kCoolUpTo) {
        if (rng.Random(4) == 0) --count;
    } else if (temperature > kNormalUpTo) {
        if (rng.Random(3) == 0) ++count;
    }
}

// One gain of hit points or special points, with everything that bends it.
void GainPoints(int32_t& points, int32_t maxPoints, int32_t amount, int32_t attribute) {
    // An attribute of 13 leaves 3, giving an extra point when rng.Random(3) returns 0; a multiple
    // of 5 never does. A peaceful floor doubles the base amount. Prefixes, the ring and the amulet
    // each move the gain by half the amount.
    points += amount;
    const int32_t rest = attribute % 5;
    if (rest != 0 && rng.Random(6 - rest) == 0) points += 1;
    if (FloorFeelingAt(player.currentFloor) == kFeelingPeaceful) points += amount;
    for (int32_t slot : {kSlotMainWeapon, kSlotSecondWeapon}) {
        const ItemData* weapon = player.EquippedItem(slot);
        if (!weapon) continue;
        if (weapon->prefix == kPrefixRegenerating) points += amount / 2;
        if (weapon->prefix == kPrefixDegenerating) points -= amount / 2;
    }
    if (RingHas(kPropertyRegeneration)) points += amount / 2;
    if (AmuletHas(kPropertyDegeneration)) points -= amount / 2;
    // Only the top is capped here; a drop below the starting value is undone by the caller.
    points = std::min(points, maxPoints);
}

}  // namespace

void Player::RegeneratePlayer() {
    const int32_t hpAtEntry = hp;
    const int32_t spAtEntry = sp;
    const bool wildRegenerationAtEntry = activeSkill == kSkillWildRegeneration;

    // The switch is made only while both periods are still 33, and after that they stay at 20.
    if (hpRegen.period == kNormalRegenPeriod && spRegen.period == kNormalRegenPeriod &&
        IsSkillLearned(kSkillEnhancedRegeneration)) {
        hpRegen.period = kFastRegenPeriod;
        spRegen.period = kFastRegenPeriod;
    }

    ++hpRegen.count;
    ++spRegen.count;
    BendCountByTemperature(hpRegen.count, bodyTemperature);
    BendCountByTemperature(spRegen.count, bodyTemperature);
    // Outside the range from 0 to the hot band, the HP count is reset, so no HP is gained; SP is
    // not affected.
    if (bodyTemperature > kHotUpTo || bodyTemperature < 0) hpRegen.count = 0;

    // The boon adds 10 to the SP count, so with period 33 SP comes back about every third action.
    if (berserkBoon == kBoonSpRegeneration) spRegen.count += 10;

    if (hpRegen.count >= hpRegen.period) {
        GainPoints(hp, maxHp, hpRegen.amount, vitality);
        hpRegen.count = 0;
    }

    if (activeSkill == kSkillWildRegeneration) {
        if (sp > 0) {
            // The cost is 10% of maxSp, but at least 2. With maxSp 50 and sp 30, sp drops to 25
            // and hp rises by 3. With sp 4, hp rises by 2 and sp ends at 0.
            const int32_t cost = std::max(static_cast<int32_t>(maxSp * 0.1), 2);
            if (cost < sp) {
                sp -= cost;
                hp += static_cast<int32_t>(static_cast<float>(cost) / 1.5f);
            } else {
                hp += static_cast<int32_t>(static_cast<float>(sp) / 1.5f);
                sp = 0;
            }
        }
        // The skill also ends when sp was already 0 on entry.
        if (sp <= 0) {
            activeSkill = 0;
            PrintWords("You run out of energy to regenerate. ");
        }
    }
    hp = std::min(hp, maxHp);

    // The SP gain comes after the wild regeneration has spent SP.
    if (spRegen.count >= spRegen.period) {
        GainPoints(sp, maxSp, spRegen.amount, stamina);
        spRegen.count = 0;
    }

    // An action's regeneration never costs points; only the wild regeneration spends them.
    if (hp < hpAtEntry) hp = hpAtEntry;
    // Checking the skill's state on entry lets the action that switches the skill off still keep
    // its spending.
    if (sp < spAtEntry && !wildRegenerationAtEntry) sp = spAtEntry;

    // A quick rest stops when HP has just filled, or, with HP already full on entry, when SP has
    // just filled.
    if (IsBoundKey(runKey, kCommandRest)) {
        const bool hpJustFilled = hp == maxHp && hpAtEntry != maxHp;
        const bool spJustFilled = hpAtEntry == maxHp && sp == maxSp && spAtEntry != maxSp;
        if (hpJustFilled || spJustFilled) runKey = kNoRunKey;
    }
}

void Player::WarnLowHp() {
    // The warning comes once when HP falls below a third and rearms only above half. With maxHp 90
    // it fires below 30 and rearms above 45.
    if (hp < maxHp / 3 && lowHpWarned == 0) {
        // One piece: the warning and the key it waits for stay together on one row.
        messageLog.PrintMessage("@R**LOW HP!**@C Press space. ");
        messageLog.FlushMessages(false);
        Beep();
        messageLog.WaitForSpaceUnderPrompt();
        lowHpWarned = 1;
    }
    if (hp > maxHp / 2) lowHpWarned = 0;
}
