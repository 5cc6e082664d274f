// The character's close combat: one attack turn against one adjacent monster,
// a strike for each wielded weapon, with the prepared strike skills, critical
// strikes, the monster's armour and the striking weapon's prefix.
#include <algorithm>
#include <cstring>
#include <string>

#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "player/damage_terms.h"
#include "player/strike_effects.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "toolkit/xy.h"
#include "world/direction.h"
#include "world/floor.h"
#include "world/item_kind.h"
#include "world/monster.h"
#include "world/monster_messages.h"
#include "world/player.h"
#include "world/skill_def.h"
#include "world/to_hit_result.h"

namespace {

// Marks that no strike effect is carried from the first strike to the second.
constexpr int32_t kUnusedEffect = 0;

// The prefix of the item in the slot, or kNoPrefix.
int32_t PrefixIn(int32_t slot) {
    const ItemData* item = player.EquippedItem(slot);
    return item != nullptr ? item->prefix : kNoPrefix;
}

// What one attack keeps from strike to strike.
struct Attack {
    Monster* monster;
    bool bareHands;
    // 2 only when both the main and second weapon slots are filled; otherwise 1.
    int32_t strikes;
    // A percentage compared with Random(100) on each hit. Increases made during the first strike
    // are still in force for the second.
    int32_t criticalChance;
    bool forcedHit = false;
    int32_t carriedEffect = kUnusedEffect;
    // Set only when flashing is asked for and no skill is prepared. The flash happens at most
    // once, on the first hit that the monster survives.
    bool flashPending;
};

// For example, agility 14, a boost of 2 and trait 1 give 16/4 + 1 = 5, and the skill raises this
// to 11. Slots are read main first, so a heart-seeking main weapon with a harmless second weapon
// ends at 1, while the reverse order ends at 2.
int32_t StartingCriticalChance(const Player& p) {
    int32_t chance = (p.agility + p.agilityBoost) / 4 + p.traits[kTraitMeleeCritical];
    if (IsSkillLearned(kSkillEnhancedDeadliness)) chance += 6;
    // A zero chance becomes 1, which a heart-seeking weapon can then double.
    if (chance == 0) chance = 1;
    for (int32_t slot : {kSlotMainWeapon, kSlotSecondWeapon}) {
        const int32_t prefix = PrefixIn(slot);
        if (prefix == kPrefixHeartSeeking) chance *= 2;
        if (prefix == kPrefixHarmless) chance = 1;
    }
    return chance;
}

// Accurate and desperate strikes decide before the blows whether they are sure to hit.
void PrepareForcedHit(Player& p, Attack& attack) {
    // The accurate strike is consumed here whether it hits or misses, and it forces a hit when
    // Random(10) gives 5 or more. The desperate strike stays prepared until a strike lands.
    if (p.preparedSkill == kSkillAccurateStrike) {
        const int32_t roll = rng.Random(10);
        attack.forcedHit = roll >= 5;
        FlashStrike(*attack.monster, kYellow);
        p.preparedSkill = 0;
    } else if (p.preparedSkill == kSkillDesperateStrike) {
        // For example, 20 of 100 hp gives 20, so the hit is forced when the roll is under 70. At
        // 90% health or more, no roll can force it.
        const int32_t health = p.maxHp > 0 ? p.hp * 100 / p.maxHp : 0;
        const int32_t roll = rng.Random(101);
        attack.forcedHit = roll < 90 - health;
        if (std::strcmp(attack.monster->name, kUniqueDemonNames[kNonehes]) == 0) {
            // Against the named demon, a result of 0 from Random(3) takes the forced hit away
            // again.
            const int32_t resisted = rng.Random(3);
            if (resisted == 0) attack.forcedHit = false;
        }
    }
}

void ReportMiss(const Attack& attack, int32_t toHit) {
    const Monster& monster = *attack.monster;
    // A dodge names the monster as the one acting; every other miss result is reported as the
    // character missing.
    if (toHit == kToHitDodged) {
        PrintWords("@I" + MonsterSubject(monster) + " dodges your attack.@C ");
        return;
    }
    const char* opening = attack.bareHands ? "@IUsing your bare hands you miss " : "@IYou miss ";
    PrintWords(opening + MonsterObject(monster) + ".@C ");
}

// Two-weapon training happens only on the first strike, while one- and two-handed training depend
// on the main weapon's subtype. A worn shield trains on every hit.
void TrainAfterHit(Player& p, int32_t strike) {
    const ItemData* main = player.EquippedItem(kSlotMainWeapon);
    if (main != nullptr) {
        if (player.EquippedItem(kSlotSecondWeapon) != nullptr) {
            if (strike == 0) p.TrainWeaponProficiency(kProficiencyTwoWeapon);
        } else if (const ItemKind* kind = KindOf(main)) {
            if (kind->subtype == kSubtypeOneHanded) p.TrainWeaponProficiency(kProficiencyOneHanded);
            if (kind->subtype == kSubtypeTwoHanded) p.TrainWeaponProficiency(kProficiencyTwoHanded);
        }
    }
    if (player.EquippedItem(kSlotShield) != nullptr) p.TrainWeaponProficiency(kProficiencyShield);
}

// The prepared strikes that act on a hit, in their order; the damage may change.
void UsePreparedStrike(Player& p, Attack& attack, int32_t strike, int32_t& damage) {
    Monster& monster = *attack.monster;
    if (p.preparedSkill == kSkillStunningStrike) UseStunningSkill(p, monster);
    // The rending strike is given the high end of the shown melee damage range.
    if (p.preparedSkill == kSkillWarriorsRendingStrike) {
        int32_t high = 0;
        p.FormatMeleeDamageRange(&high);
        UseRendingSkill(p, monster, high);
    }
    // The damage is multiplied by 1.5. The skill is cleared on its first hit, but with two weapons
    // it is carried to the second strike through carriedEffect.
    if (p.preparedSkill == kSkillBrutalStrike || attack.carriedEffect == kSkillBrutalStrike) {
        damage = Trunc(damage * 1.5);
        if (p.preparedSkill == kSkillBrutalStrike) {
            FlashStrike(monster, kBrown);
            if (attack.strikes == 2) attack.carriedEffect = kSkillBrutalStrike;
            p.preparedSkill = 0;
        }
    }
    if (p.preparedSkill == kSkillDesperateStrike || attack.carriedEffect == kSkillDesperateStrike) {
        // The nearer to death, the harder the blow; at full health it is nothing.
        const float health = p.maxHp > 0 ? static_cast<float>(p.hp) / static_cast<float>(p.maxHp) : 1.0f;
        const float wounds = 1.0f - health;
        // The damage is multiplied by 2.66 times the missing share of health. For example, 25 of
        // 100 hp gives 0.75 × 2.66 = 1.995, so 10 damage becomes 19.
        damage = static_cast<int32_t>(wounds * 2.66f * static_cast<float>(damage));
        if (p.preparedSkill == kSkillDesperateStrike) {
            FlashStrike(monster, kWhite);
            if (attack.strikes == 2) attack.carriedEffect = kSkillDesperateStrike;
            p.preparedSkill = 0;
        }
        if (p.berserkBoon == kBoonDeadlier) attack.criticalChance += 30;
        // Returning here skips the critical and piercing strikes for this blow, but the deadlier
        // boon is still added.
        return;
    }
    if (p.preparedSkill == kSkillCriticalStrike) {
        FlashStrike(monster, kLightBlue);
        p.preparedSkill = 0;
        attack.criticalChance += 40;
    }
    // The boon adds 30 on every hit, so with two strikes the second blow has 60 more than the
    // starting chance.
    if (p.berserkBoon == kBoonDeadlier) attack.criticalChance += 30;
    // The mad strike is cleared by the double attack that carries it.
    if (p.preparedSkill == kSkillMadStrike && strike == 0) attack.criticalChance += 50;
    // Piercing is consumed on its first hit.
    if (p.preparedSkill == kSkillPiercingStrike) {
        PierceArmour(monster, "strike", "hitting");
        p.preparedSkill = 0;
    }
}

void ReportHit(const Attack& attack, bool critical, int32_t damage) {
    const Monster& monster = *attack.monster;
    std::string text = attack.bareHands ? "@WUsing your bare hands you " : "@WYou ";
    if (critical) text += "@Ycritically@W ";
    // A blow counts as a scratch when it is at most a ninth of the monster's maximum hp. For
    // example, maxHp 90 means 10 or less.
    text += damage <= monster.maxHp / 9 ? "hit, but it merely scratches " : "hit ";
    text += MonsterObject(monster) + ".@C ";
    PrintWords(text);
}

// A spiky monster's shell hurts whoever hits it, now and then.
void HurtBySpikes(Player& p, const Monster& monster) {
    if (monster.ability != kAbilitySpiky) return;
    // The spikes hurt when Random(2) gives 0. The loss grows with the character's level, and the
    // death check that follows may end the game.
    const int32_t roll = rng.Random(2);
    if (roll != 0) return;
    PrintWords("You are hurt by the monster's spiky shell! ");
    p.hp += Trunc(p.level * -0.67);
    p.CheckPlayerDeath("HE attacked a spiky monster and died.", kDungeonKiller);
}

}  // namespace

// A null monster returns 0; otherwise the result is 1, whether the strikes hit, miss or kill. Bare
// hands cover both an empty main slot and a ranged main weapon.
int32_t Player::MeleeAttack(Monster* monster, bool flash) {
    if (monster == nullptr) return 0;
    const bool mainFilled = player.EquippedItem(kSlotMainWeapon) != nullptr;
    Attack attack{monster,
                  !mainFilled || MainWeaponIsRanged(),
                  mainFilled && player.EquippedItem(kSlotSecondWeapon) != nullptr ? 2 : 1,
                  StartingCriticalChance(*this),
                  false,
                  kUnusedEffect,
                  flash && preparedSkill == 0};
    PrepareForcedHit(*this, attack);

    for (int32_t strike = 0; strike < attack.strikes; ++strike) {
        // The monster's dodge is added to the threshold only for this roll, and then taken off, so
        // the threshold is unchanged afterwards.
        toHitThreshold += monster->dodge;
        const int32_t toHit = RollToHit(false, monster->dodge, false);
        toHitThreshold -= monster->dodge;
        // A forced hit overrides any miss result, dodges included.
        if (toHit != kToHitHit && !attack.forcedHit) {
            ReportMiss(attack, toHit);
            continue;
        }
        TrainAfterHit(*this, strike);
        const bool secondHand = strike == 1;
        int32_t damage = RollMeleeDamage(0, false, secondHand);
        UsePreparedStrike(*this, attack, strike, damage);

        const int32_t criticalRoll = rng.Random(100);
        // Bare hands never strike critically, and a critical strike multiplies the damage by 1.8.
        const bool critical = criticalRoll < attack.criticalChance && !attack.bareHands;
        if (critical) damage = static_cast<int32_t>(static_cast<float>(damage) * 1.8f);

        const int32_t slot = secondHand ? kSlotSecondWeapon : kSlotMainWeapon;
        const int32_t prefix = PrefixIn(slot);
        const int32_t armour = monster->meleeArmour;
        // For example, 20 damage against armour 10 becomes 10, or 15 with a piercing weapon. The
        // piercing boon then adds 5 back. The floor of 1 is applied before the prefix sees the
        // damage.
        damage -= prefix == kPrefixPiercing ? armour / 2 : armour;
        if (berserkBoon == kBoonPiercing) damage += armour / 2;
        damage = std::max(damage, 1);
        if (preparedSkill == kSkillVampiricStrike) DrainLife(*this, *monster);
        ApplyWeaponPrefix(prefix, *monster, "weapon", damage);

        monster->hp -= damage;
        // The flash is shown only if the monster survives the blow.
        if (attack.flashPending && monster->hp >= 1) {
            FlashCharacter(monster->glyph, monster->x, monster->y, monster->colour == kLightRed ? kRed : kLightRed, 50);
            attack.flashPending = false;
        }
        ReportHit(attack, critical, damage);
        monster->ReportMonsterHealth();
        PossessedWeaponSummon(secondHand);
        WearWeapons(secondHand);
        HurtBySpikes(*this, *monster);
        if (critical && monster->hp >= 1) monster->SpillMonsterBlood(true);
        // A kill ends the attack, so the second strike is skipped. DrainCorpse reads the prefix of
        // the weapon that killed.
        if (monster->KillMonster()) {
            DrainCorpse(*this, PrefixIn(slot));
            return 1;
        }
    }
    return 1;
}

// Returns 0 when no monster stands there and -1 when horror stops the attack; otherwise it returns
// 1.
int32_t Player::AttackUnlessHorrified(int32_t command) {
    const XY step = DirectionStep(command);
    const XY target{x + step.x, y + step.y};
    Monster* monster = FindMonsterAt(target.x, target.y, currentFloor);
    if (monster == nullptr) return 0;
    if (horror >= 1 && monster->ability == kAbilityFear) {
        PrintWords("You're too horrified to hit that monster! ");
        messageLog.FlushMessages(false);
        return -1;
    }
    // The prepared skill is saved first, because the first blow can clear preparedSkill.
    const int32_t prepared = preparedSkill;
    const bool doubleStrike = prepared == kSkillDoubleStrike || prepared == kSkillMadStrike;
    // A double strike, a mad strike or the swifter boon gives two attacks, neither of which
    // flashes.
    if (!doubleStrike && berserkBoon != kBoonSwifter) {
        MeleeAttack(monster, true);
        return 1;
    }
    if (doubleStrike) FlashStrike(*monster, kMagenta);
    MeleeAttack(monster, false);
    // The record is only compared: the first blow may have killed the monster.
    if (FindMonsterAt(target.x, target.y, currentFloor) == monster) MeleeAttack(monster, false);
    if (doubleStrike) {
        // A mad strike adds 2 + Random(3) dizziness when Random(3) gives 0.
        if (prepared == kSkillMadStrike && rng.Random(3) == 0) {
            const int32_t extra = rng.Random(3);
            dizziness += 2 + extra;
        }
        // Only the double and mad strikes are cleared here. With the swifter boon alone, the
        // prepared skill is left to the strikes themselves.
        preparedSkill = 0;
    }
    return 1;
}
