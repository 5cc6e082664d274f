// Reading a magic writing: the first reading burns the words away with one of
// 23 effects; the blank scroll stays on its pedestal.
#include "events/magic_writing.h"
#include "toolkit/id_rows.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/current_floor.h"

namespace {

// The resurrection deal is never offered while one is already held.
int32_t DrawWritingEffect() {
    // Draws uniformly from kWritingEffectCount effects. A prediction deal drawn while
    // predictedKiller holds a value is drawn again, so its share spreads evenly over the other
    // effects.
    int32_t effect = rng.Random(kWritingEffectCount);
    while (effect == kWritingPredictionDeal && player.predictedKiller != kNoPredictedKiller) {
        effect = rng.Random(kWritingEffectCount);
    }
    return effect;
}

// These wrappers give RevealOrForgetMap's two modes the no-argument shape the table needs: false
// reveals the map, true forgets it.
void RevealMap() { RevealOrForgetMap(false); }
void ForgetMap() { RevealOrForgetMap(true); }

// Pairs an effect id with the function that carries it out.
struct WritingEffectRow {
    WritingEffect effect;
    void (*apply)();
};

// Indexed by effect.
constexpr WritingEffectRow kWritingEffects[] = {
    {kWritingMapRevealed, RevealMap},
    {kWritingMapForgotten, ForgetMap},
    {kWritingTrapsSensed, SenseTraps},
    {kWritingMonstersSensed, SenseMonsters},
    {kWritingItemsSensed, SenseItems},
    {kWritingMoreTraps, AddTraps},
    {kWritingMoreMonsters, AddMonsters},
    {kWritingMoreItems, AddItems},
    {kWritingKindIdentified, IdentifyRandomKind},
    {kWritingKindForgotten, ForgetRandomKind},
    {kWritingToxicGas, PoisonFloorWithGas},
    {kWritingTrapsDestroyed, DestroyHiddenTraps},
    {kWritingIceBlocksDestroyed, DestroyIceBlocks},
    {kWritingMonstersAppear, SummonMonstersAround},
    {kWritingCursesKnown, RevealCurses},
    {kWritingPurseLighter, LightenPurse},
    {kWritingPurseHeavier, HeavierPurse},
    {kWritingExperienceUp, RaiseExperience},
    {kWritingExperienceDown, LowerExperience},
    {kWritingPietyUp, RaisePiety},
    {kWritingPietyDown, LowerPiety},
    {kWritingShockwave, SendShockwave},
    {kWritingPredictionDeal, OfferPredictionDeal},
};

// Checked at compile time, so an effect added without a row in its place, or a row out of order,
// fails to build rather than calling the wrong function.
static_assert(OneRowPerIdInOrder(kWritingEffects, &WritingEffectRow::effect, kWritingMapRevealed,
                                 kWritingEffectCount),
              "one row per writing effect, in id order");

}  // namespace

void Player::ReadMagicWriting() {
    Tile* here = PlayerTile();
    if (here == nullptr) return;
    Tile& tile = *here;
    // Any state but kFeatureUnused means the writing has been read already.
    if (tile.featureState != kFeatureUnused) {
        PrintWords("This scroll is blank. ");
        return;
    }
    // The state is set before anything else, so each writing draws and applies exactly one effect.
    tile.featureState = kFeatureSpent;
    PrintWords(
        "As you read the last magical word, the writing bursts into flames and is consumed by the flames in "
        "seconds. Now there is only a blank scroll in front of you. ");
    // The drawn number indexes kWritingEffects directly; the assertion above keeps row i on effect
    // i.
    kWritingEffects[DrawWritingEffect()].apply();
}
