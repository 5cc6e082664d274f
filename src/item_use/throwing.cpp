// The throw command: the item in the thrown-weapon slot at one monster, one of
// a stack at a time, landing where it was aimed.
#include <algorithm>
#include <string>

#include "item_use/ranged_attack.h"
#include "items/inventory.h"
#include "items/worn_gear.h"
#include "player/damage_terms.h"
#include "player/strike_effects.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/item_kind.h"
#include "world/monster.h"
#include "world/monster_abilities.h"
#include "world/player.h"
#include "world/skill_def.h"
#include "world/to_hit_result.h"

namespace {

// The chance is a percentage, tested against Random(100). Example: agility 14 and boost 2 give 16
// / 4 = 4, the skill adds 6 for 10, and the deadlier boon adds 30 for 40; a zero is raised to 1
// before the boon is added.
int32_t ThrowCriticalChance(const Player& p) {
    int32_t chance = (p.agility + p.agilityBoost) / 4;
    if (IsSkillLearned(kSkillEnhancedDeadliness)) chance += 6;
    if (chance == 0) chance = 1;
    if (p.berserkBoon == kBoonDeadlier) chance += 30;
    return chance;
}

// One item of the thrown stack is gone; the last one empties the slot.
void SpendThrownItem(Player& p) {
    // The slot holds an inventory index; an empty slot leaves nothing to spend.
    const int32_t slot = p.equipSlots[kSlotThrownWeapon];
    ItemData* item = p.InventoryItem(slot);
    if (item == nullptr) return;
    if (item->quantity > 1) {
        --item->quantity;
        return;
    }
    // The kind is read while item still points at the entry, before the entry is removed.
    p.lastThrownKind = item->kind;
    RemoveInventoryEntry(slot);
    p.equipSlots[kSlotThrownWeapon] = -1;
    // Removing the entry changes the inventory, so it is re-sorted and stats are recomputed after
    // the slot is emptied.
    p.SortInventory();
    p.RecomputePlayerStats();
}

}  // namespace

// In all three outcomes, deflected, missed or hit, the item lands on the target's square and one
// of the stack is spent, and the spending comes last, after the kind has been read.
void Player::ResolveThrownProjectile(Monster& target) {
    const ItemData* thrown = player.EquippedItem(kSlotThrownWeapon);
    if (thrown == nullptr) return;
    const int32_t kind = thrown->kind;
    const int32_t crit = ThrowCriticalChance(*this);

    if (IsDeflected(*this, target)) {
        PrintWords("The monster deflects your projectile! ");
        LandMissile(target.x, target.y, kind, false);
        SpendThrownItem(*this);
        return;
    }
    const int32_t toHit = RollRangedToHit(*this, target, true);
    if (toHit != kToHitHit) {
        LandMissile(target.x, target.y, kind, false);
        ReportRangedMiss(target, toHit);
        SpendThrownItem(*this);
        return;
    }

    TrainWeaponProficiency(kProficiencyThrown);
    int32_t damage = RollMeleeDamage(1, true, false);
    if (preparedSkill == kSkillRangersRendingThrow) {
        int32_t high = 0;
        FormatRangedDamageRange(&high);
        UseRendingSkill(*this, target, high);
    }
    const int32_t criticalRoll = rng.Random(100);
    const bool critical = criticalRoll < crit;
    // Example: 10 damage on a critical becomes Trunc(18.0) = 18; armour comes off after the
    // multiplier, the piercing boon gives back half of it, and the result is never below 1.
    if (critical) damage = Trunc(damage * 1.8);
    damage -= target.rangedArmour;
    if (berserkBoon == kBoonPiercing) damage += target.rangedArmour / 2;
    damage = std::max(damage, 1);
    target.hp -= damage;

    std::string text = "@WYou ";
    if (critical) text += "@Ycritically@W ";
    // A hit doing no more than maxHp / 18 reads as a scratch; with maxHp 90 it takes more than 5
    // damage to read as a plain hit.
    text += damage > target.maxHp / 18 ? "hit " : "hit, but merely scratch ";
    // A kind outside the table prints an empty name.
    const char* kindName = IsItemKindIndex(kind) ? itemKinds[kind].name : "";
    PrintWords(text);
    PrintMonsterName("", target, false, " ");
    PrintWords("with a ");
    messageLog.PrintMessage(kindName + std::string(".@C "));
    target.ReportMonsterHealth();
    LandMissile(target.x, target.y, kind, false);
    if (critical && target.hp > 0) target.SpillMonsterBlood(true);
    target.KillMonster();
    SpendThrownItem(*this);
}

// Returns 1 once a throw is resolved and 0 when aiming gives no target; refusals return whatever
// RefuseRanged gives.
int32_t Player::Throw() {
    if (RingHas(kPropertyNoRangedWeapons)) return RefuseRanged("Your ring glows. Only melee combat feels like an option! ");
    if (player.EquippedItem(kSlotThrownWeapon) == nullptr) return RefuseRanged("Equip a thrown weapon. ");
    if (!AimRangedAttack(*this, "throw", false)) return 0;
    // The fear check comes after aiming because it needs the chosen target.
    if (horror > 0 && target->ability == kAbilityFear) return RefuseRanged("You're too horrified to throw at that monster! ");
    ResolveThrownProjectile(*target);
    return 1;
}
