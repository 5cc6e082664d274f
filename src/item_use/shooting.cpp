// The shoot command: arrows from the bow in the main hand at one monster, with
// the prepared shot skills, critical hits, the bow's prefix, its wear and the
// arrows that can be picked up again.
#include <algorithm>
#include <cstring>
#include <string>

#include "item_use/missiles.h"
#include "item_use/ranged_attack.h"
#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "player/damage_terms.h"
#include "player/strike_effects.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/floor.h"
#include "world/item_kind.h"
#include "world/monster.h"
#include "world/monster_abilities.h"
#include "world/player.h"
#include "world/skill_def.h"
#include "world/to_hit_result.h"

namespace {

// Reads the global player, not a passed-in character; returns kNoPrefix when nothing is in the
// main weapon slot.
int32_t MainWeaponPrefix() {
    const ItemData* bow = player.EquippedItem(kSlotMainWeapon);
    return bow != nullptr ? bow->prefix : kNoPrefix;
}

// Any arrow entry counts, whatever its quantity.
bool HasArrows(const Player& p) {
    return std::any_of(p.inventory.begin(), p.inventory.end(),
                       [](const ItemData& item) { return item.kind == arrowKindIndex; });
}

// Agility 18 with boost 2 and trait 1 gives 20/4 + 1 = 6; heart-seeking doubles that to 12, while
// harmless forces it to 1.
int32_t StartingCriticalChance(const Player& p) {
    int32_t chance = (p.agility + p.agilityBoost) / 4 + p.traits[kTraitRangedCritical];
    const int32_t prefix = MainWeaponPrefix();
    if (prefix == kPrefixHeartSeeking) chance *= 2;
    if (prefix == kPrefixHarmless) chance = 1;
    return chance;
}

// Accurate and desperate shots decide before the roll whether the arrow cannot miss.
bool IsSureShot(Player& p, Monster& monster) {
    // The accurate shot is spent whether or not it succeeds; it is sure when the roll is above 4.
    if (p.preparedSkill == kSkillAccurateShot) {
        const int32_t roll = rng.Random(10);
        FlashStrike(monster, kYellow);
        p.preparedSkill = 0;
        return roll > 4;
    }
    if (p.preparedSkill == kSkillDesperateShot) {
        // Health as a whole percentage; a maximum of 0 counts as 0 percent.
        const int32_t health = p.maxHp > 0 ? p.hp * 100 / p.maxHp : 0;
        const int32_t roll = rng.Random(101);
        // At 20 percent health the shot is sure on a roll below 70, and at 90 percent or more it
        // is never sure. The skill stays set here and is cleared in UsePreparedShot, which runs
        // only once the shot hits.
        bool sure = roll < 90 - health;
        // Against this demon a roll of 0 on Random(3) takes the sureness away again.
        if (std::strcmp(monster.name, kUniqueDemonNames[kNonehes]) == 0) {
            const int32_t resisted = rng.Random(3);
            if (resisted == 0) sure = false;
        }
        return sure;
    }
    return false;
}

// The prepared shots that act on a hit; gives the critical chance of this arrow.
int32_t UsePreparedShot(Player& p, Monster& monster, int32_t crit, int32_t& damage) {
    // Stunning and rending do not return early; after them the plain chance below applies.
    if (p.preparedSkill == kSkillStunningShot) UseStunningSkill(p, monster);
    if (p.preparedSkill == kSkillArchersRendingShot) {
        int32_t high = 0;
        // FormatMeleeDamageRange writes the top of the melee range into high, which rending then
        // uses.
        p.FormatMeleeDamageRange(&high);
        UseRendingSkill(p, monster, high);
    }
    const int32_t deadlier = p.berserkBoon == kBoonDeadlier ? 30 : 0;
    if (p.preparedSkill == kSkillBrutalShot) {
        // 10 damage becomes 15.
        damage = Trunc(damage * 1.5);
        FlashStrike(monster, kBrown);
        p.preparedSkill = 0;
        return crit + deadlier;
    }
    if (p.preparedSkill == kSkillDesperateShot) {
        // The nearer to death, the harder the shot; at full health it is nothing.
        const float health = p.maxHp > 0 ? static_cast<float>(p.hp) / static_cast<float>(p.maxHp) : 1.0f;
        // At 25 of 100 hit points, 10 damage becomes 0.75 times 2.66 times 10, which is 19.95 and
        // truncates to 19.
        damage = static_cast<int32_t>((1.0f - health) * 2.66f * static_cast<float>(damage));
        FlashStrike(monster, kWhite);
        p.preparedSkill = 0;
        return crit + deadlier;
    }
    if (p.preparedSkill == kSkillCriticalShot) {
        FlashStrike(monster, kLightBlue);
        p.preparedSkill = 0;
        // The critical shot adds 40 to the chance.
        return crit + 40 + deadlier;
    }
    // A mad shot adds 50 here but is not cleared; Shoot clears it after both arrows have flown.
    const int32_t chance = crit + deadlier + (p.preparedSkill == kSkillMadShot ? 50 : 0);
    if (p.preparedSkill == kSkillPiercingShot) {
        PierceArmour(monster, "shot", "shooting");
        p.preparedSkill = 0;
    }
    return chance;
}

}  // namespace

void Player::ResolveShot(Monster* monster) {
    if (monster == nullptr) return;
    int32_t crit = StartingCriticalChance(*this);
    // The arrow is spent before any roll, so a miss or a deflection still costs it, while a
    // penetrating shot spends none.
    if (preparedSkill != kSkillPenetratingShot) SpendOneArrow(*this);
    const bool sure = IsSureShot(*this, *monster);
    // The +6 comes after IsSureShot; a chance of 0 is then raised to 1.
    if (IsSkillLearned(kSkillEnhancedDeadliness)) crit += 6;
    if (crit == 0) crit = 1;

    if (IsDeflected(*this, *monster) && !sure) {
        PrintWords("The monster deflects your arrow! ");
        // A deflected arrow lands on the monster's square, where it may still break.
        LandMissile(monster->x, monster->y, arrowKindIndex, false);
        return;
    }
    const int32_t toHit = RollRangedToHit(*this, *monster, false);
    // A sure shot hits even when the roll misses or is dodged.
    if (toHit != kToHitHit && !sure) {
        LandMissile(monster->x, monster->y, arrowKindIndex, false);
        ReportRangedMiss(*monster, toHit);
        return;
    }

    TrainWeaponProficiency(kProficiencyRanged);
    int32_t damage = RollMeleeDamage(1, false, false);
    const int32_t chance = UsePreparedShot(*this, *monster, crit, damage);
    const int32_t criticalRoll = rng.Random(100);
    // The shot is critical when the roll is below the chance, e.g. any roll from 0 to 11 at a
    // chance of 12.
    const bool critical = criticalRoll < chance;
    // 20 damage becomes 36.
    if (critical) damage = Trunc(damage * 1.8);

    const int32_t prefix = MainWeaponPrefix();
    const int32_t armour = monster->rangedArmour;
    // With armour 8, a piercing bow subtracts only 4, and the piercing boon adds 4 back; both
    // together leave the damage unchanged.
    damage -= prefix == kPrefixPiercing ? armour / 2 : armour;
    if (berserkBoon == kBoonPiercing) damage += armour / 2;
    // Every hit deals at least 1.
    damage = std::max(damage, 1);
    if (preparedSkill == kSkillVampiricShot) DrainLife(*this, *monster);
    ApplyWeaponPrefix(prefix, *monster, "arrow", damage);
    monster->hp -= damage;

    std::string text = "@WYou ";
    if (critical) text += "@Ycritically@W ";
    // The threshold is maxHp / 18: at maxHp 90 a hit of 5 only scratches, while a hit of 6 is a
    // full shot.
    text += damage > monster->maxHp / 18 ? "shoot " : "shoot, but it merely scratches ";
    PrintWords(text);
    PrintMonsterName("", *monster, false, ".@C ");
    monster->ReportMonsterHealth();
    PossessedWeaponSummon(false);
    WearWeapons(false);
    // A hitting arrow lands on the monster's square just like a missed one.
    LandMissile(monster->x, monster->y, arrowKindIndex, false);
    if (critical && monster->hp > 0) monster->SpillMonsterBlood(true);
    // A bow that broke in the shot drains nothing: its prefix went with it.
    if (monster->KillMonster()) DrainCorpse(*this, MainWeaponPrefix());
}

int32_t Player::Shoot() {
    if (RingHas(kPropertyNoRangedWeapons)) return RefuseRanged("Your ring glows. Only melee combat feels like an option! ");
    if (!MainWeaponIsRanged()) return RefuseRanged("Equip a ranged weapon. ");
    if (!HasArrows(*this)) return RefuseRanged("You need more arrows. ");

    // Reset before aiming; when aiming gives no target, this field is what Shoot returns.
    targetConfirmed = 0;
    if (!AimRangedAttack(*this, "shoot", true)) return targetConfirmed;
    if (horror > 0 && target->ability == kAbilityFear) return RefuseRanged("You're too horrified to shoot at that monster! ");

    // The skill is read before any arrow flies; it decides whether the strike flash is shown and
    // two arrows are shot.
    const int32_t effect = preparedSkill;
    // The swifter boon gives two arrows even with no skill prepared.
    bool twoShots = berserkBoon == kBoonSwifter;
    if (effect == kSkillDoubleShot || effect == kSkillMadShot) {
        FlashStrike(*target, kMagenta);
        twoShots = true;
    }
    if (!twoShots) {
        ResolveShot(target);
        return 1;
    }
    ResolveShot(target);
    // A kill clears the target; a bow broken by the first arrow shoots no second.
    if (target != nullptr && MainWeaponIsRanged()) {
        // The second arrow needs one left in the pack; the first one was already spent.
        if (ArrowCount() < 1) {
            PrintWords("Not enough arrows. ");
        } else {
            ResolveShot(target);
        }
    }
    if (preparedSkill == kSkillMadShot) {
        const int32_t roll = rng.Random(3);
        // When the roll is 0, dizziness rises by 2 plus a further Random(3).
        if (roll == 0) {
            dizziness += 2;
            const int32_t more = rng.Random(3);
            dizziness += more;
        }
    }
    // Cleared only here, after both arrows, so the second arrow of a mad shot also gets the extra
    // 50 to its critical chance.
    if (preparedSkill == kSkillDoubleShot || preparedSkill == kSkillMadShot) preparedSkill = 0;
    return 1;
}
