// Using an item from the inventory: potions and wands go to their own rules,
// food is eaten (or drunk) here and warms the character.
#include <string>

#include "item_use/item_use_redraws.h"
#include "player/damage_terms.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/body_temperature_scale.h"
#include "world/item_kind.h"
#include "world/named_item_kinds.h"
#include "world/player.h"
#include "world/unique_demon_names.h"

namespace {

// The seed warms three times in four until the final demon falls, then chills three times in four.
void SeedTurnsTemperature(Player& p) {
    // The amount is 1500 to 3499 in either direction; before the final demon falls rolls 1 to 3
    // warm, and after it only roll 0 warms.
    const int32_t roll = rng.Random(4);
    const int32_t amount = 1500 + rng.Random(2000);
    const bool finalDemonSlain = p.demonSlainFlags[kFinalDemon] == 1;
    if ((roll != 0 && !finalDemonSlain) || (roll == 0 && finalDemonSlain)) {
        p.bodyTemperature += amount;
        PrintWords("This time the seed radiates warmth. ");
    } else {
        p.bodyTemperature -= amount;
        PrintWords("This time the seed radiates cold. ");
    }
}

void EatFood(Player& p, int32_t index) {
    const ItemKind& kind = itemKinds[p.inventory[index].kind];
    const bool seed = HasName(kind, kSpottedSeedName);
    const bool mead = HasName(kind, kFiremeadName);
    // A meal never warms past the top of the hot band, except the spotted seed.
    if (p.bodyTemperature > kHotUpTo && !seed) {
        // Declining returns before UseUpOne, so the item is kept.
        PrintWords("But you really don't need it! ");
        QuietRedraw();
        return;
    }
    QuietRedraw();
    // The temperature before the meal, to tell afterwards whether it rose so frostbite can heal.
    const int32_t before = p.bodyTemperature;
    messageLog.PrintMessage("You ");
    messageLog.PrintMessage("start ");
    messageLog.PrintMessage(mead ? "drinking " : "eating ");
    messageLog.PrintMessage("the ");
    messageLog.PrintMessage(kind.name);
    messageLog.PrintMessage(". ");
    if (mead) {
        PrintWords("This beverage is strong! You feel dizzy. ");
        const int32_t dizzy = rng.Random(6);
        p.dizziness += 4 + dizzy;
    }
    if (HasName(kind, kFlamerootName)) {
        PrintWords("Eating this feels as if a baby red dragon was scorching your throat and stomach! ");
        // The loss is 8.5% of maxHp, truncated; with maxHp 200 the player loses 17.
        p.hp += Trunc(p.maxHp * -0.085);
        if (p.hp < 1) p.CheckPlayerDeath("A flameroot burned HIS stomach fatally.", kDungeonKiller);
    }
    // When the meal would pass kHotUpTo, the temperature is set to exactly kHotUpTo and the rest
    // is lost; the seed skips this cap, so it can end up above it.
    if (p.bodyTemperature + kind.secondValue > kHotUpTo && !seed) {
        PrintWords("You have to stop and discard the rest of it, because the heat is getting way too high. ");
        p.bodyTemperature = kHotUpTo;
    } else {
        PrintWords(mead ? "You finish drinking it. " : "You finish eating it. ");
        p.bodyTemperature += kind.secondValue;
        if (seed) SeedTurnsTemperature(p);
    }
    // Frostbite heals when the meal raised the temperature or left it capped at the top of the hot
    // band.
    if ((p.bodyTemperature > before || p.bodyTemperature == kHotUpTo) && p.frostbite > 0) {
        GiveBackFrostbite(p);
        PrintWords("You recover from the frostbite. ");
    }
    // One item is used up, whether it was finished or discarded partway.
    UseUpOne(p, index);
}

}  // namespace

// An empty index, an unknown kind or any type other than potion, wand or food does nothing;
// potions and wands go to member handlers, food is handled in this file.
void Player::UseItem(int32_t index) {
    const ItemData* item = InventoryItem(index);
    if (item == nullptr) return;
    const int32_t kind = item->kind;
    if (!IsItemKindIndex(kind)) return;
    switch (itemKinds[kind].type) {
        case kItemPotion: DrinkPotion(index); return;
        case kItemWand: ZapWand(index); return;
        case kItemFood: EatFood(*this, index); return;
        default: return;
    }
}
