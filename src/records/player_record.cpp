// The player's record in a save file: 736 bytes of fields in the file's own
// order (which is not the order of the fields in memory), then the inventory.
#include "records/item_record.h"
#include "toolkit/field_codec.h"
#include "world/floor.h"
#include "world/player.h"
#include "world/skill_def.h"

namespace {

// The equipment slots in the order the file keeps them.
constexpr EquipSlot kSlotFileOrder[kEquipSlotCount] = {
    kSlotMainWeapon, kSlotSecondWeapon, kSlotThrownWeapon, kSlotShield,     kSlotChest,
    kSlotLeggings,   kSlotHelmet,       kSlotBoots,        kSlotGauntlets,  kSlotRightRing,
    kSlotLeftRing,   kSlotAmulet,       kSlotClothShirt,   kSlotClothTrousers, kSlotClothCap,
    kSlotClothSocks, kSlotClothGloves,  kSlotMainHandSwap, kSlotSecondHandSwap,
};

// The traits in the order the file keeps them (the letters of the trait menu).
constexpr TraitIndex kTraitFileOrder[kTraitCount] = {
    kTraitExtraHp,          kTraitExtraSp,       kTraitExtraDodge,      kTraitExtraSpeed,
    kTraitSpRegeneration,   kTraitHpRegeneration, kTraitExtraSkillPoint, kTraitCarryingCapacity,
    kTraitMeleeCritical,    kTraitRangedCritical, kTraitMeleeToHit,      kTraitRangedToHit,
    kTraitThrownDamage,
};

// The pronoun has five bytes in memory and four in the file.
constexpr size_t kPronounFileWidth = 4;

// Writes or reads a timer's count, period and amount in that order; the one template serves both
// FieldWriter and FieldReader, so both directions keep the same layout.
template <typename Stream, typename Timer>
void TransferRegenTimer(Stream& stream, Timer& timer) {
    stream.Field(timer.count);
    stream.Field(timer.period);
    stream.Field(timer.amount);
}

// The calls here are the record's layout: one sequence both writes and reads, so adding, moving or
// removing a call changes the layout for writing and reading alike.
template <typename Stream, typename Record>
void TransferPlayerFields(Stream& stream, Record& p) {
    stream.Text(p.name, sizeof p.name);
    // The file width is fixed at four bytes, apart from the size of the field in memory.
    stream.Text(p.pronoun, kPronounFileWidth);
    // Positions are held to the floor's size, and floor numbers to 0 through kLastFloor.
    stream.Field(p.x, 0, kFloorWidth - 1);
    stream.Field(p.y, 0, kFloorHeight - 1);
    stream.Field(p.currentFloor, 0, kLastFloor);
    stream.Field(p.deepestFloor, 0, kLastFloor);
    stream.Field(p.gold);
    // Slots follow kSlotFileOrder, so the enum's order can change without touching the file.
    for (EquipSlot slot : kSlotFileOrder) stream.Field(p.equipSlots[slot]);
    stream.Field(p.carryingCapacity);
    stream.Field(p.carriedWeight);
    stream.Field(p.turns);
    stream.Field(p.level);
    // Raw byte arrays whose sizes are part of the record: a change in the number of item kinds or
    // demon flags changes its length.
    stream.Bytes(p.identifiedKinds, sizeof p.identifiedKinds);
    stream.Bytes(p.demonSlainFlags, sizeof p.demonSlainFlags);
    stream.Field(p.dodge);
    stream.Field(p.burdened);
    stream.Field(p.hp);
    stream.Field(p.maxHp);
    stream.Field(p.sp);
    stream.Field(p.maxSp);
    stream.Field(p.sightRadius);
    stream.Field(p.bodyTemperature);
    stream.Field(p.glyphColour);
    stream.Field(p.piety);
    stream.Field(p.pendingDamageBonus);
    stream.Field(p.glyph);
    stream.Field(p.strength);
    stream.Field(p.dexterity);
    stream.Field(p.stamina);
    stream.Field(p.agility);
    stream.Field(p.vitality);
    stream.Field(p.speed);
    stream.Field(p.actThreshold);
    stream.Field(p.energy);
    TransferRegenTimer(stream, p.hpRegen);
    TransferRegenTimer(stream, p.spRegen);
    stream.Field(p.experience);
    stream.Field(p.levelThreshold);
    stream.Field(p.toHitThreshold);
    stream.Field(p.naturalArmour);
    // Race and training are held to the ranges between their first and last constants.
    stream.Field(p.race, kRaceHuman, kRaceDwarven);
    stream.Field(p.training, kTrainingWarrior, kTrainingRanger);
    stream.Field(p.runKey);
    stream.Field(p.quickRestCount);
    stream.Field(p.ammoAutoPickup);
    stream.Field(p.lowHpWarned);
    stream.Field(p.poison);
    stream.Field(p.bleeding);
    stream.Field(p.fever);
    stream.Field(p.sickness);
    stream.Field(p.dizziness);
    stream.Field(p.sleep);
    stream.Field(p.paralysis);
    stream.Field(p.clumsiness);
    stream.Field(p.frostbite);
    stream.Field(p.slowness);
    stream.Field(p.immobility);
    stream.Field(p.horror);
    stream.Field(p.berserkBoon, kBoonNone, kBoonSwifter);
    stream.Field(p.berserkTurns);
    stream.Field(p.profOneHanded);
    stream.Field(p.profTwoHanded);
    stream.Field(p.profShield);
    stream.Field(p.profThrown);
    stream.Field(p.profRanged);
    stream.Field(p.profTwoWeapon);
    stream.Field(p.fightingStyle, kStyleNormal, kStyleFast);
    stream.Field(p.kills);
    stream.Field(p.trapLock);
    stream.Field(p.preparedSkill);
    stream.Field(p.saveCount);
    stream.Field(p.skillPoints);
    stream.Field(p.strengthBoost);
    stream.Field(p.dexterityBoost);
    stream.Field(p.agilityBoost);
    stream.Field(p.speedBoost);
    stream.Field(p.stoneSkinTurns);
    // -1 is accepted beside every skill index.
    stream.Field(p.quickSkill, -1, kSkillCount - 1);
    stream.Field(p.prayers);
    stream.Field(p.goldPaidToSages);
    stream.Field(p.predictedKiller);
    stream.Field(p.frostbiteHpLoss);
    stream.Field(p.frostbiteMaxHpLoss);
    stream.Field(p.insured);
    stream.Field(p.deathsAverted);
    stream.Field(p.goldPaidToSmiths);
    // Accepts kNoItemKind through the last item kind.
    stream.Field(p.lastThrownKind, kNoItemKind, kItemKindCount - 1);
    // Traits follow the trait menu's letter order, as kTraitFileOrder lists them.
    for (TraitIndex trait : kTraitFileOrder) stream.Field(p.traits[trait]);
    stream.Field(p.startMode);
}

// The fixed fields come first, then the inventory as a list, then the slot check; the check must
// come after the list, since it needs the inventory's size.
template <typename Stream, typename Record>
void TransferPlayerRecord(Stream& stream, Record& p) {
    TransferPlayerFields(stream, p);
    // Each item is a record of kItemRecordSize bytes, passed through TransferItemRecord.
    stream.List(p.inventory, INT32_MAX, kItemRecordSize,
                [](auto& itemStream, auto& item) { TransferItemRecord(itemStream, item); });
    // Every slot holds an entry of the inventory, or nothing.
    const int32_t carried = static_cast<int32_t>(p.inventory.size());
    // Runs on writing as well as reading. With three items carried, indices -1 through 2 pass and
    // 3 fails.
    for (int32_t index : p.equipSlots) stream.Check(index >= -1 && index < carried);
}

}  // namespace

// Writing and reading go through the same template, so the two cannot drift apart.
void Player::WritePlayerRecord(FieldWriter& writer) const { TransferPlayerRecord(writer, *this); }
void Player::ReadPlayerRecord(FieldReader& reader) { TransferPlayerRecord(reader, *this); }
