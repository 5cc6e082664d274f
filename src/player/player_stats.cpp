// The character's derived statistics: weight and burden, to-hit, dodge, speed,
// regeneration amounts and natural armour.
#include <algorithm>
#include <climits>

#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "toolkit/message_log.h"
#include "world/accessory_properties.h"
#include "world/body_temperature_scale.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/item_kind.h"
#include "world/player.h"
#include "world/skill_def.h"

namespace {

// Sums weight over the inventory in 64 bits and clamps the total into int32 range. Items whose
// kind is not a valid kind index are skipped.
int32_t CarriedWeight(const Player& p) {
    int64_t total = 0;
    for (const ItemData& item : p.inventory) {
        if (!IsItemKindIndex(item.kind)) continue;
        const ItemKind& kind = itemKinds[item.kind];
        const int64_t weight = kind.weight;
        // The heavy and anti-weight prefixes change weight only on armour and weapons; on other
        // types the stack is weighed normally.
        const bool armed = kind.type == kItemArmour || kind.type == kItemWeapon;
        if (armed && item.prefix == kPrefixHeavy) {
            total += 6 * weight;  // a heavy stack weighs six pieces, however many it holds
        } else if (armed && item.prefix == kPrefixAntiWeight) {
            // weighs nothing
        } else {
            // Twenty pieces of weight 1 add 20, whereas a heavy weapon of weight 10 adds 60
            // regardless of its quantity.
            total += static_cast<int64_t>(item.quantity) * weight;
        }
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// The character is quickest warm; the cold slows it, and so does more heat.
int32_t TemperatureSpeedChange(int32_t bodyTemperature, int32_t agilitySpeed) {
    // At agility 10 (agilitySpeed 1050), warm adds 525, cool takes 525 and cold or freezing take
    // 1050. For odd values the halving truncates first: 1155 gives -1154.
    switch (TemperatureBandOf(bodyTemperature)) {
        case kTemperatureFreezing:
        case kTemperatureCold: return -2 * (agilitySpeed / 2);
        case kTemperatureCool: return -(agilitySpeed / 2);
        case kTemperatureNormal: return 0;
        case kTemperatureWarm: return agilitySpeed / 2;
        case kTemperatureHot:
        case kTemperatureBoiling: break;
    }
    // The hot and boiling bands, and any band not named above, slow the character by half.
    return -(agilitySpeed / 2);
}

}  // namespace

// Fills carriedWeight, carryingCapacity, burdened, toHitThreshold, dodge, speed, the regeneration
// amounts and naturalArmour. Burdened is settled first because the to-hit, dodge and speed steps
// below read it.
void Player::RecomputePlayerStats() {
    const int32_t agilityNow = agility + agilityBoost;
    const int32_t dexterityNow = dexterity + dexterityBoost;

    carriedWeight = CarriedWeight(*this);

    carryingCapacity = ComputeCarryingCapacity();

    const uint8_t wasBurdened = burdened;
    // With capacity 200 the limit is 150: a weight of 150 is not burdened, but 151 is.
    burdened = carriedWeight > (carryingCapacity * 3) / 4 ? 1 : 0;
    // A message is printed only when the state changes, so recomputing with no change stays
    // silent.
    if (wasBurdened == 0 && burdened == 1) {
        messageLog.PrintMessage("You ");
        messageLog.PrintMessage("feel ");
        messageLog.PrintMessage("burdened. ");
    } else if (wasBurdened == 1 && burdened == 0) {
        messageLog.PrintMessage("You ");
        messageLog.PrintMessage("feel ");
        messageLog.PrintMessage("less ");
        messageLog.PrintMessage("burdened. ");
    }

    // A lower threshold is better, since RollToHit hits on a roll above it. Level 10 and dexterity
    // 12 give 495 - 120 = 375.
    int32_t toHit = 5 * (109 - level) - 10 * dexterityNow;
    if (IsSkillLearned(kSkillEnhancedAccuracy)) toHit -= 100;
    if (fightingStyle == kStyleAccurate) {
        // At dexterity 12 the accurate style lowers the threshold by 48, and mastery lowers it by
        // a further 24.
        toHit -= static_cast<int32_t>(10 * dexterityNow * 0.4);
        if (RingHas(kPropertyStyleMastery)) toHit += static_cast<int32_t>(10 * dexterityNow * -0.2);
    }
    // Subtracting a negative raises the threshold: the fast style costs 36 at dexterity 12.
    if (fightingStyle == kStyleFast) toHit -= static_cast<int32_t>(10 * dexterityNow * -0.3);
    if (burdened == 1) toHit += 75;
    if (player.EquippedItem(kSlotSecondWeapon) != nullptr) toHit += 145;
    if (activeSkill == kSkillWildRage) toHit -= 100;
    // Below 250 only a third of the distance remains: 100 becomes 200. A value of -500 becomes 0
    // and is then raised to the floor of 10.
    if (toHit < 250) toHit = 250 - (250 - toHit) / 3;
    if (toHit < 10) toHit = 10;
    toHitThreshold = toHit;

    // Agility 10 at level 12 gives 100.
    int32_t evasion = 10 * agilityNow + 4 * (level - 12);
    if (IsSkillLearned(kSkillEnhancedEvasion)) evasion += 100;
    if (RingHas(kPropertyDodge)) evasion += 5 * agilityNow;
    if (RingHas(kPropertyFrailty)) evasion -= 5 * agilityNow;
    evasion += 12 * traits[kTraitExtraDodge];
    if (burdened == 1) evasion -= 100;
    if (activeSkill == kSkillWildRage) evasion += 100;
    if (stoneSkinTurns > 0) evasion /= 2;
    // Above 350 only a third of the excess counts, so 500 becomes 400.
    if (evasion < 0) {
        evasion = 0;
    } else if (evasion > 350) {
        evasion = 350 + (evasion - 350) / 3;
    }
    dodge = evasion;

    const int32_t agilitySpeed = 105 * agilityNow;
    const bool fastLearned = IsSkillLearned(kSkillEnhancedSpeed);
    // The base is 10000, or 11000 with enhanced speed, plus 100 per point of agility.
    int32_t pace = (fastLearned ? 11000 : 10000) + 100 * agilityNow;
    if (RingHas(kPropertySpeed)) pace += agilitySpeed;
    // Swift and slow prefixes on both slots count only while the main slot holds a weapon.
    if (player.EquippedItem(kSlotMainWeapon) != nullptr) {
        for (int32_t slot : {kSlotMainWeapon, kSlotSecondWeapon}) {
            if (SlotHasPrefix(slot, kPrefixSwift)) pace += agilitySpeed;
            if (SlotHasPrefix(slot, kPrefixSlow)) pace -= agilitySpeed;
        }
    }
    pace += 150 * traits[kTraitExtraSpeed];
    // Being burdened discards every gain so far, enhanced speed included. The style, temperature
    // and floor terms below still apply afterwards.
    if (burdened == 1) pace = 10000;
    if (fightingStyle == kStyleFast) {
        // The fast style adds half of agilitySpeed, and mastery a quarter more.
        pace -= static_cast<int32_t>(agilitySpeed * -0.5);
        if (RingHas(kPropertyStyleMastery)) pace += static_cast<int32_t>(agilitySpeed * 0.25);
    }
    // The accurate style resets pace to the base, overriding the burdened value as well.
    if (fightingStyle == kStyleAccurate) pace = fastLearned ? 11000 : 10000;
    pace += TemperatureSpeedChange(bodyTemperature, agilitySpeed);
    if (IsFloorNumber(currentFloor) && floorArray[currentFloor].feeling == kFeelingSlushy) {
        pace -= agilitySpeed / 2;
    }
    // Above 15000 only a third of the excess counts, so 18000 becomes 16000.
    if (pace > 15000) pace = 15000 + (pace - 15000) / 3;
    speed = pace;

    // The part is the attribute divided by 5, but never less than 1: 7 gives 1 and 23 gives 4.
    // With maxHp 120 the amount is 2 plus the trait plus this part.
    const int32_t vitalityPart = vitality / 5 == 0 ? 1 : vitality / 5;
    const int32_t staminaPart = stamina / 5 == 0 ? 1 : stamina / 5;
    hpRegen.amount = maxHp / 60 + traits[kTraitHpRegeneration] + vitalityPart;
    spRegen.amount = maxSp / 70 + traits[kTraitSpRegeneration] + staminaPart;

    // Level 20 and agility 12 give 4 + 15 = 19. Agility's share is capped at 7.
    int32_t armour = std::min(agilityNow / 3, 7) + static_cast<int32_t>(static_cast<float>(level) * 0.79f);
    if (RingHas(kPropertyArmour)) armour += static_cast<int32_t>(static_cast<float>(agilityNow) * 0.24f);
    if (RingHas(kPropertyFrailty)) armour -= agilityNow / 3;
    if (fightingStyle == kStyleDefensive) {
        // Defensive adds 17% and mastery 15% of the raised value. Aggressive takes 30% instead, so
        // 19 becomes 14.
        armour += static_cast<int32_t>(armour * 0.17);
        if (RingHas(kPropertyStyleMastery)) armour += static_cast<int32_t>(armour * 0.15);
    }
    if (fightingStyle == kStyleAggressive) armour -= static_cast<int32_t>(armour * 0.3);
    naturalArmour = armour;
}
