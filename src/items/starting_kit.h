#pragma once
// The starting kit by name and count: what Player::GiveStartingKit hands a new
// character, and so the kinds, weights and durabilities the item data must allow.
#include <cstdint>

#include "world/item_types.h"
#include "world/player.h"

// The weaponries character creation offers, two for each training.
enum Weaponry : int32_t {
    kTwoHandedWeapon = 1,
    kWeaponAndShield = 2,
    kDualWield = 3,
    kWeaponAndBow = 4,
    kBowAndArrows = 5,
    kBowAndWeapon = 6,
};
constexpr Weaponry kFirstWeaponry = kTwoHandedWeapon;
constexpr Weaponry kLastWeaponry = kBowAndWeapon;

// The training whose creation screen offers the weaponry.
constexpr Training TrainingOffering(Weaponry weaponry) {
    if (weaponry <= kWeaponAndShield) return kTrainingWarrior;
    return weaponry <= kWeaponAndBow ? kTrainingRanger : kTrainingArcher;
}

// The kinds a start hands out, by what each is for, and its bottles of firemead.
struct StartingKit {
    const char* twoHanded;
    const char* oneHanded;
    const char* shield;
    const char* bow;
    const char* missiles;  // thrown, and worn in the thrown weapon's slot
    int32_t firemeads;
};
constexpr StartingKit kOrdinaryKit = {"crude copper axe", "crude copper sword", "wooden small shield",
                                      "crude willow bow", "flintstone", 1};
// The shortcut's is of bronze grade.
constexpr StartingKit kShortcutKit = {"crude bronze spear", "crude bronze hand axe", "bronze triangle shield",
                                      "crude juniper bow", "dart", 3};

// What a weaponry takes of its kit: the first piece goes on; the second goes on
// beside it or is readied for the weapon swap; and a stack of arrows.
struct WeaponryPieces {
    const char* first;
    const char* second;  // null for none
    int32_t arrows;
};
constexpr WeaponryPieces PiecesOf(int32_t weaponry, const StartingKit& kit) {
    switch (weaponry) {
        case kTwoHandedWeapon: return {kit.twoHanded, nullptr, 0};
        case kWeaponAndShield: return {kit.oneHanded, kit.shield, 0};
        case kDualWield: return {kit.oneHanded, kit.oneHanded, 0};
        case kWeaponAndBow: return {kit.oneHanded, kit.bow, 75};
        case kBowAndArrows: return {kit.bow, nullptr, 200};
        case kBowAndWeapon: return {kit.bow, kit.oneHanded, 150};
        default: return {nullptr, nullptr, 0};
    }
}

// The missiles of the kit: the ranger throws the most.
constexpr int32_t MissileCount(int32_t training) {
    switch (training) {
        case kTrainingArcher: return 20;
        case kTrainingRanger: return 25;
        default: return 15;
    }
}

// The shortcut start's armour and clothes, a full suit of each, handed out worn
// down to the suit's durability.
struct KitGarment {
    const char* name;
    ItemSubtype subtype;
};
struct KitSuit {
    ItemType type;
    int32_t durability;
    KitGarment garments[kSubtypeChest - kSubtypeHelmet + 1];  // one of each subtype from helmet to chest
};
constexpr KitSuit kShortcutSuits[] = {
    {kItemArmour,
     20,
     {{"leather helmet", kSubtypeHelmet},
      {"leather gauntlets", kSubtypeGauntlets},
      {"leather cuirass", kSubtypeChest},
      {"leather greaves", kSubtypeLeggings},
      {"leather boots", kSubtypeBoots}}},
    {kItemCloth,
     15,
     {{"linen socks", kSubtypeBoots},
      {"linen shirt", kSubtypeChest},
      {"linen trousers", kSubtypeLeggings},
      {"linen hat", kSubtypeHelmet},
      {"linen mittens", kSubtypeGauntlets}}},
};
