// The damage ranges the character pages show, and whose high ends melee,
// shooting and throwing use.
#include <algorithm>
#include <cstdint>
#include <string>

#include "items/worn_gear.h"
#include "player/damage_terms.h"
#include "toolkit/text_format.h"
#include "world/accessory_properties.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/item_kind.h"
#include "world/player.h"
#include "world/skill_def.h"

namespace {

// Each call overwrites its buffer; the text stays valid until the next call.
std::string meleeDamageBuffer;
// The two ranges use separate buffers, so the melee and ranged texts can be held at the same time.
std::string rangedDamageBuffer;

// The fighting style, then the floor's mood.
void ScaleByStyleAndFloor(DamageRange& range, double aggressiveShare) {
    // The low and high ends go through the same steps separately. The aggressive share comes
    // first, and the style mastery ring then adds 15% of the already raised value; for example, 80
    // with share 0.25 becomes 100, and the ring adds 15 to make 115.
    for (int32_t* value : {&range.low, &range.high}) {
        if (player.fightingStyle == kStyleAggressive) {
            *value += Trunc(*value * aggressiveShare);
            if (RingHas(kPropertyStyleMastery)) *value += Trunc(*value * 0.15);
        } else if (player.fightingStyle == kStyleDefensive) {
            *value -= Trunc(*value * 0.3);
        }
        const int32_t feeling = FloorFeelingAt(player.currentFloor);
        // A provocative floor adds 30% and a calm floor takes 30% away; any other feeling leaves
        // the value alone.
        if (feeling == kFeelingProvocative) *value += Trunc(*value * 0.3);
        if (feeling == kFeelingCalm) *value += Trunc(*value * -0.3);
    }
}

}  // namespace

const char* Player::FormatMeleeDamageRange(int32_t* highEnd) {
    const ItemData* main = player.EquippedItem(kSlotMainWeapon);
    const ItemData* second = player.EquippedItem(kSlotSecondWeapon);
    const bool ranged = MainWeaponIsRanged();
    // A ranged main weapon draws on boosted dexterity, and anything else draws on boosted
    // strength. Both ranges start from the level and this attribute damage.
    const int32_t attribute = AttributeDamage(ranged ? dexterity + dexterityBoost : strength + strengthBoost);
    DamageRange first{level, attribute};
    DamageRange other{level, attribute};
    if (main != nullptr) {
        AddWeapon(first, *main, true);
        if (ranged) {
            AddToBoth(first, profRanged);
        } else if (second == nullptr) {
            const ItemKind* kind = KindOf(main);
            // A one-handed weapon uses one-handed proficiency; any other subtype, or an unknown
            // kind, uses two-handed proficiency.
            AddToBoth(first, kind != nullptr && kind->subtype == kSubtypeOneHanded ? profOneHanded : profTwoHanded);
        } else {
            AddToBoth(first, profTwoWeapon);
        }
        // The second range gains a weapon only for melee with both weapons held. Without a main
        // weapon, both ranges keep only their base terms.
        if (!ranged && second != nullptr) {
            AddWeapon(other, *second, true);
            AddToBoth(other, profTwoWeapon);
        }
    }
    const double aggressiveShare = ranged ? 0.125 : 0.25;
    for (DamageRange* range : {&first, &other}) {
        ScaleByGear(*range);
        ScaleByStyleAndFloor(*range, aggressiveShare);
    }
    // The high end reported is always that of the main range.
    if (highEnd != nullptr) *highEnd = first.high;
    // The text shows two ranges whenever a second weapon is equipped.
    meleeDamageBuffer = second == nullptr ? FormatText("%d-%d", first.low, first.high)
                                          : FormatText("%d-%d/%d-%d", first.low, first.high, other.low, other.high);
    return meleeDamageBuffer.c_str();
}

const char* Player::FormatRangedDamageRange(int32_t* highEnd) {
    const ItemData* thrown = player.EquippedItem(kSlotThrownWeapon);
    const ItemKind* kind = KindOf(thrown);
    // Without a thrown weapon of known kind, the text is "-" and the high end is 0.
    if (kind == nullptr) {
        if (highEnd != nullptr) *highEnd = 0;
        rangedDamageBuffer.assign(1, '-');
        return rangedDamageBuffer.c_str();
    }
    // The attribute is the mean of boosted dexterity and strength; for example, 10 + 2 + 14 + 0
    // gives 13.
    const int32_t attribute = AttributeDamage((dexterityBoost + strengthBoost + dexterity + strength) / 2);
    DamageRange range{level, attribute};
    AddWeapon(range, *thrown, false);
    AddToBoth(range, profThrown + traits[kTraitThrownDamage]);
    // The expertise skill adds half the level to both ends.
    if (IsSkillLearned(kSkillThrownExpertise)) AddToBoth(range, level / 2);
    ScaleByGear(range);
    ScaleByStyleAndFloor(range, 0.125);
    if (highEnd != nullptr) *highEnd = range.high;
    rangedDamageBuffer = FormatText("%d-%d", range.low, range.high);
    return rangedDamageBuffer.c_str();
}
