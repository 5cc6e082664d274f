// Zapping a wand: the confused hand, the charges, the last charge that turns
// the wand to dust, and the choice of the effect.
#include "item_use/zap_wand.h"

#include <cstddef>
#include <string>

#include "items/appearances.h"
#include "items/inventory.h"
#include "shell/direction_prompt.h"
#include "toolkit/id_rows.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "toolkit/terminal.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/item_kind.h"
#include "world/monster.h"
#include "world/monster_abilities.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

// An effect that needs a direction: the map with the zap message first, the
// wand known at once for those whose bolt always shows, then the question.
char AskZapDirection(int32_t kind, bool identifyFirst) {
    // The map is redrawn before the wand is identified and the direction is asked, so the prompt
    // appears over a fresh screen.
    FullRedraw();
    if (identifyFirst) IdentifyWand(kind);
    return AskDirection();
}

}  // namespace

// dy is tested first, so (0, 0) also gives '-'; a diagonal with equal signs such as (1, 1) or (-1,
// -1) gives '\' and one with opposite signs such as (1, -1) gives '/'.
char BoltGlyph(int32_t dx, int32_t dy) {
    if (dy == 0) return '-';
    if (dx == 0) return '|';
    return dx == dy ? '\\' : '/';
}

void IdentifyWand(int32_t kind) {
    // Kinds outside the item-kind table are ignored, so a bad kind never indexes identifiedKinds.
    if (IsItemKindIndex(kind)) player.identifiedKinds[kind] = 1;
}


bool IsFreeSquare(int32_t x, int32_t y) {
    // The map bounds are checked first, so At is only reached for squares on the map.
    if (!Floor::OnMap(x, y)) return false;
    return CurrentFloor()->At(x, y).glyph == kFloorGlyph && !IsMonsterAt(x, y, player.currentFloor) &&
           !IsSageAt(x, y, 0, 0, player.currentFloor);
}

// The product is truncated: level 7 with factor 3.5 gives 24.5 and so 24.
int32_t LevelTimes(double factor) { return static_cast<int32_t>(static_cast<double>(player.level) * factor); }

void PrintMonsterPhrase(const Monster& monster) {
    // Unique demons are named bare; every other monster gets "the " before its name.
    if (!IsUniqueDemon(monster.name)) messageLog.PrintMessage("the ");
    messageLog.PrintMessage(std::string(monster.name) + ". ");
}

void AnnounceBoltHit(const Monster& monster) {
    PrintWords("The bolt hits ");
    PrintMonsterPhrase(monster);
}

void WoundMonster(Monster& monster, int32_t damage) {
    monster.hp -= damage;
    // KillMonster follows every wound, with the hp already lowered.
    monster.KillMonster();
}

void ElementalHit(Monster& monster, ZapElement element) {
    // The monster has a single ability, so it is never both cold- and warm-natured; kPlain matches
    // neither of the tests below.
    const bool coldNatured = monster.ability == kAbilityColdTouch || monster.ability == kAbilityFrostbites;
    const bool warmNatured = monster.ability == kAbilityWarmTouch;
    const bool unharmed = (element == ZapElement::kCold && coldNatured) || (element == ZapElement::kHeat && warmNatured);
    const bool weak = (element == ZapElement::kCold && warmNatured) || (element == ZapElement::kHeat && coldNatured);
    // Three outcomes, at level 4: a same-nature hit does nothing, a cold bolt on a WarmTouch
    // monster deals 6 x 4 = 24, and any other hit deals LevelTimes(3.5) = 14, or 10 for a unique
    // demon.
    if (unharmed) {
        PrintWords("Nothing happens to the monster. ");
    } else if (weak) {
        PrintWords("The monster shrieks in pain. ");
        WoundMonster(monster, 6 * player.level);
    } else {
        WoundMonster(monster, LevelTimes(IsUniqueDemon(monster.name) ? 2.5 : 3.5));
    }
}

void WoundZapper(int32_t damage, const char* cause) {
    player.hp -= damage;
    // The death check runs only once hp is 0 or below, with the wand killer code and the given
    // cause.
    if (player.hp <= 0) player.CheckPlayerDeath(cause, kWandKiller);
}

void WaitForSpaceOnly() { WaitForSpaceKey(); }

void Player::ZapWand(int32_t index) {
    // An invalid index ends the zap before any confusion roll or charge is spent.
    if (InventoryItem(index) == nullptr) return;
    if (dizziness > 0) {
        // While confused, the zap goes ahead only when rng.Random(3) returns 0; otherwise the turn
        // ends and no charge is used.
        const int32_t steady = rng.Random(3);
        if (steady != 0) {
            PrintWords("You try to aim, but you are too confused to do it. ");
            QuietRedraw();
            return;
        }
    }
    ItemData& wand = *InventoryItem(index);
    // The kind and effect are copied here because the last-charge branch removes the entry, after
    // which the wand reference no longer names this item.
    const int32_t kind = wand.kind;
    if (!IsItemKindIndex(kind)) return;
    const int32_t effect = itemKinds[kind].power;
    if (wand.durability > 0) {
        --wand.durability;
        PrintWords("You zap the ");
        // A known kind shows its real name; an unknown one shows the appearance dealt to it for
        // this game.
        const std::string name = identifiedKinds[kind] == 1 ? std::string(itemKinds[kind].name) : WandAppearanceName(kind);
        messageLog.PrintMessage(name + ". ");
    } else {
        // With no charges left, only a roll of 0 from rng.Random(30) gets one more charge out; any
        // other roll marks the wand empty and casts nothing.
        const int32_t lastCharge = rng.Random(30);
        if (lastCharge != 0) {
            QuietRedraw();
            PrintWords("Nothing happens. ");
            wand.empty = 1;
            return;
        }
        // The spent wand leaves the inventory, which is then resorted and the stats recomputed
        // before the effect plays.
        RemoveInventoryEntry(index);
        SortInventory();
        RecomputePlayerStats();
        PrintWords("You manage to wrench one last charge before the wand turns into dust. ");
    }
    // Both paths that reach here cast the effect named by the kind's power.
    RunWandEffect(effect, kind);
}

int32_t DrawWildEffect() {
    for (;;) {
        // Adding one shifts the roll into the 1-based effect ids; wild magic is drawn again, so
        // CastWildMagic never calls itself.
        const int32_t roll = rng.Random(kWandEffectCount);
        const int32_t effect = roll + 1;
        if (effect != kWandWildMagic) return effect;
    }
}

namespace {

// Each effect gets its id, which tells apart the effects of a family that shares
// a handler, and the wand kind; the ones that need a direction ask for it first.

void CastLightningBolt(int32_t /*effect*/, int32_t kind) { ZapLightningBolt(AskZapDirection(kind, true)); }
void CastFrostBolt(int32_t /*effect*/, int32_t kind) { ZapFrostBolt(AskZapDirection(kind, true)); }
void CastFireBolt(int32_t /*effect*/, int32_t kind) { ZapFireBolt(AskZapDirection(kind, true)); }
void CastSlowBolt(int32_t /*effect*/, int32_t kind) { ZapSlowBolt(AskZapDirection(kind, true)); }
void CastFourRays(int32_t /*effect*/, int32_t kind) { ZapFourRays(kind); }

void CastWildMagic(int32_t /*effect*/, int32_t kind) {
    // The wand becomes known before the drawn effect runs, and the drawn effect receives this
    // wand's kind.
    PrintWords("This wand starts casting an unknown spell that isn't its own. ");
    IdentifyWand(kind);
    RunWandEffect(DrawWildEffect(), kind);
}

void CastBloodRain(int32_t /*effect*/, int32_t kind) { ZapBloodRain(kind); }
void CastDemonicFlames(int32_t /*effect*/, int32_t kind) { ZapDemonicFlames(kind); }
// Every effect on the next tile shares ZapAdjacentWand, which uses the id to choose; like teleport
// and persuasion, it asks for the direction without identifying the wand first.
void CastOnNextTile(int32_t effect, int32_t kind) { ZapAdjacentWand(effect, kind, AskZapDirection(kind, false)); }
void CastTeleport(int32_t /*effect*/, int32_t kind) { ZapTeleport(kind, AskZapDirection(kind, false)); }
void CastDetection(int32_t /*effect*/, int32_t kind) { ZapDetection(kind); }
void CastDigging(int32_t /*effect*/, int32_t kind) { ZapDigging(AskZapDirection(kind, true)); }
void CastCreation(int32_t /*effect*/, int32_t kind) { ZapCreation(kind); }
void CastIdentify(int32_t /*effect*/, int32_t kind) { ZapIdentify(kind); }
void CastPersuasion(int32_t /*effect*/, int32_t kind) { ZapPersuasion(kind, AskZapDirection(kind, false)); }
void CastDetectCurses(int32_t /*effect*/, int32_t kind) { ZapDetectCurses(kind); }

// Each row ties an effect id to its handler; shared handlers such as ZapRingWand and ZapSummon
// tell their effects apart by the id passed in.
struct WandEffectRow {
    WandEffect effect;
    void (*zap)(int32_t effect, int32_t kind);
};

// In id order, from kWandLightningBolt on.
constexpr WandEffectRow kWandEffects[] = {
    {kWandLightningBolt, CastLightningBolt},
    {kWandFrostBolt, CastFrostBolt},
    {kWandFireBolt, CastFireBolt},
    {kWandSeaOfFire, ZapRingWand},
    {kWandBlizzard, ZapRingWand},
    {kWandWildMagic, CastWildMagic},
    {kWandAcidRain, ZapRingWand},
    {kWandSummonWildMonster, ZapSummon},
    {kWandSummonMonster, ZapSummon},
    {kWandTeleport, CastTeleport},
    {kWandDetection, CastDetection},
    {kWandDigging, CastDigging},
    {kWandColdRain, CastOnNextTile},
    {kWandCreation, CastCreation},
    {kWandWarmthDrain, CastOnNextTile},
    {kWandHealthToEnergy, CastOnNextTile},
    {kWandSqueeze, CastOnNextTile},
    {kWandLifeDrain, CastOnNextTile},
    {kWandCampfire, CastOnNextTile},
    {kWandBloodRain, CastBloodRain},
    {kWandFourRays, CastFourRays},
    {kWandIdentify, CastIdentify},
    {kWandPersuasion, CastPersuasion},
    {kWandDetectCurses, CastDetectCurses},
    {kWandSlowBolt, CastSlowBolt},
    {kWandDemonicFlames, CastDemonicFlames},
};

// This check lets RunWandEffect index the table by effect - kWandLightningBolt without searching.
static_assert(OneRowPerIdInOrder(kWandEffects, &WandEffectRow::effect, kWandLightningBolt, kWandEffectCount),
              "one row per wand effect, in id order");

}  // namespace

void RunWandEffect(int32_t effect, int32_t kind) {
    // Every effect works on the character's floor; off the floors there is none.
    if (!IsFloorNumber(player.currentFloor)) return;
    // With the assert, this range test keeps the index inside kWandEffects; ids outside the range
    // do nothing.
    if (effect < kWandLightningBolt || effect > kWandEffectCount) return;
    kWandEffects[effect - kWandLightningBolt].zap(effect, kind);
}
