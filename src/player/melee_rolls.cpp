// The character's to-hit and damage rolls, which melee, shooting and throwing share.
#include <algorithm>

#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "player/damage_terms.h"
#include "toolkit/random_mother.h"
#include "world/accessory_properties.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/item_kind.h"
#include "world/player.h"
#include "world/skill_def.h"
#include "world/to_hit_result.h"

namespace {

// Clumsiness can raise a to-hit threshold no higher than this.
constexpr int32_t kClumsyThresholdCap = 850;
// The modes of RollMeleeDamage.
constexpr int32_t kMeleeMode = 0;

// An accurate weapon adds four points a point of dexterity, an inaccurate one takes them.
int32_t AccuracyOf(const ItemData* weapon, int32_t dexterity) {
    // A null weapon or a negative prefix adds nothing. At dexterity 12 an accurate weapon gives
    // +48 and an inaccurate one gives -48.
    if (weapon == nullptr || weapon->prefix < 0) return 0;
    if (weapon->prefix == kPrefixAccurate) return 4 * dexterity;
    if (weapon->prefix == kPrefixInaccurate) return -4 * dexterity;
    return 0;
}

}  // namespace

// Builds a bonus from weapon proficiency, traits, prefixes, rings and boon. When bonusOnly is set
// it returns only that bonus. Otherwise it adds a random draw and compares the total with the
// character's toHitThreshold: above the threshold is a hit, within dodge below it is dodged, and
// lower still is a miss.
int32_t Player::RollToHit(bool thrown, int32_t dodge, bool bonusOnly) {
    const int32_t dex = dexterity + dexterityBoost;
    int32_t bonus = 0;
    const ItemData* main = player.EquippedItem(kSlotMainWeapon);
    if (!thrown && main != nullptr) {
        const ItemData* second = player.EquippedItem(kSlotSecondWeapon);
        if (second == nullptr) {
            const ItemKind* kind = KindOf(main);
            // A main weapon with no known kind counts as one-handed here.
            const int32_t subtype = kind != nullptr ? kind->subtype : kSubtypeOneHanded;
            if (subtype == kSubtypeOneHanded) bonus = 5 * profOneHanded;
            if (subtype == kSubtypeTwoHanded) bonus += 5 * profTwoHanded;
            // The ranged trait helps a bow, the melee trait every other weapon.
            if (subtype == kSubtypeRanged) {
                // With profRanged 3 and one point of the trait, a bow gives 5 * (3 + 2) = 25.
                bonus += 5 * (profRanged + 2 * traits[kTraitRangedToHit]);
            } else {
                bonus += 10 * traits[kTraitMeleeToHit];
            }
            bonus += AccuracyOf(main, dex);
        } else {
            // Two weapons use the two-weapon proficiency, and only the second weapon's prefix
            // counts; the main weapon's accuracy is ignored.
            bonus = 5 * (profTwoWeapon + 2 * traits[kTraitMeleeToHit]);
            bonus += AccuracyOf(second, dex);
        }
    }
    // The block above needs !thrown, so bonus is still 0 here. A throw with an empty thrown slot
    // keeps a bonus of 0.
    if (thrown && player.EquippedItem(kSlotThrownWeapon) != nullptr) bonus = 5 * profThrown;
    // These ring and boon terms apply to every kind of attack and are part of the bonusOnly
    // result.
    if (RingHas(kPropertyAccuracy)) bonus += 4 * dex;
    if (RingHas(kPropertyClumsyHands)) bonus -= 4 * dex;
    if (berserkBoon == kBoonAccurate) bonus += 250;

    int32_t threshold = toHitThreshold;
    // Clumsiness raises the threshold by Trunc of 0.625 of it, up to the cap: 400 becomes 650,
    // while 600 would become 975 and is held at 850.
    if (clumsiness > 0) threshold = std::min(threshold + Trunc(0.625 * threshold), kClumsyThresholdCap);
    if (bonusOnly) return bonus;

    int32_t roll = bonus + rng.Random(1000);
    // A roll equal to the threshold rolls on; it can only end in a hit.
    while (roll == threshold) roll += rng.Random(1000);
    if (roll > threshold) return kToHitHit;
    // With threshold 500 and dodge 100, a roll of 450 is dodged and 380 misses.
    return roll >= threshold - dodge ? kToHitDodged : kToHitMiss;
}

// A melee strike uses strength. Any other mode uses dexterity, or the average of strength and
// dexterity when thrown: strength 14 and dexterity 10 give 12.
int32_t Player::RollMeleeDamage(int32_t mode, bool thrown, bool secondWeapon) {
    const int32_t str = strength + strengthBoost;
    const int32_t dex = dexterity + dexterityBoost;
    int32_t attribute = str;
    if (mode != kMeleeMode) attribute = thrown ? (str + dex) / 2 : dex;
    DamageRange range{level, AttributeDamage(attribute)};

    const ItemData* main = player.EquippedItem(kSlotMainWeapon);
    const ItemData* second = player.EquippedItem(kSlotSecondWeapon);
    const bool mainIsRanged = MainWeaponIsRanged();
    if (mode == kMeleeMode && !thrown) {
        // A bow in the main hand fights as bare hands, for both strikes.
        const ItemData* weapon = secondWeapon ? second : main;
        if (weapon != nullptr && !mainIsRanged) {
            AddWeapon(range, *weapon, true);
            // The two-weapon proficiency applies whenever a second weapon is worn, even to the
            // main-hand strike.
            if (secondWeapon || second != nullptr) {
                pendingDamageBonus += profTwoWeapon;
            } else {
                const ItemKind* kind = KindOf(weapon);
                // Unlike RollToHit, a weapon with no known kind gets the two-handed proficiency
                // here.
                const bool oneHanded = kind != nullptr && kind->subtype == kSubtypeOneHanded;
                pendingDamageBonus += oneHanded ? profOneHanded : profTwoHanded;
            }
        }
    } else if (!thrown) {
        if (main != nullptr && mainIsRanged) {
            AddWeapon(range, *main, true);
            pendingDamageBonus += profRanged;
        }
    } else if (const ItemData* missile = player.EquippedItem(kSlotThrownWeapon)) {
        AddWeapon(range, *missile, false);
        pendingDamageBonus += traits[kTraitThrownDamage] + profThrown;
        // Thrown expertise adds half the level, rounded down: level 15 gives +7.
        if (IsSkillLearned(kSkillThrownExpertise)) pendingDamageBonus += level / 2;
    }
    ScaleByGear(range);

    // The span is at least 1, so high equal to or below low still gets a draw.
    const int32_t span = std::max(range.high - range.low, 1);
    const int32_t roll = rng.Random(span);
    int32_t damage = range.low + roll + pendingDamageBonus;
    // Everything in pendingDamageBonus, including amounts added before this call, is spent on this
    // one roll.
    pendingDamageBonus = 0;

    const bool melee = mode == kMeleeMode && !thrown;
    if (fightingStyle == kStyleAggressive) {
        // Each multiplier works on the running total. An aggressive melee strike turns 40 into 50,
        // and mastery then adds Trunc(7.5) = 7 for 57. At range, 40 becomes 45.
        damage += Trunc(damage * (melee ? 0.25 : 0.125));
        if (RingHas(kPropertyStyleMastery)) damage += Trunc(damage * 0.15);
    } else if (fightingStyle == kStyleDefensive) {
        // Defensive turns 40 into 28.
        damage += Trunc(damage * -0.3);
    }
    const int32_t feeling = FloorFeelingAt(currentFloor);
    if (feeling == kFeelingProvocative) damage += Trunc(damage * 0.3);
    if (feeling == kFeelingCalm) damage += Trunc(damage * -0.3);
    // Wild rage adds 150%, so the damage ends at two and a half times: 28 becomes 70.
    if (activeSkill == kSkillWildRage) damage += Trunc(damage * 1.5);
    return damage;
}
