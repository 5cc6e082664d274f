// The magic writing's effects on the character: knowledge, gold, experience,
// the Goddess and the resurrection deal.
#include <algorithm>
#include <climits>

#include "events/bounded_draws.h"
#include "events/magic_writing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "toolkit/terminal.h"
#include "world/floor_blocks.h"
#include "world/item_kind.h"
#include "world/player.h"

namespace {

bool HasAppearance(int32_t kind) {
    const int32_t type = itemKinds[kind].type;
    return type == kItemPotion || type == kItemAccessory || type == kItemWand;
}

// A nonzero flag marks a known kind; ForgetRandomKind draws only among such kinds.
bool IsIdentifiedKind(int32_t kind) { return player.identifiedKinds[kind] != 0; }

void SayNothingHappens() { PrintWords("Nothing happens. "); }

}  // namespace

void IdentifyRandomKind() {
    // The message prints before the draw, so it appears even when no kind qualifies.
    PrintWords("You receive new knowledge... But you don't know what. Some item has been identified. ");
    const int32_t kind = DrawFittingIndex(kItemKindCount, HasAppearance);
    if (kind < 0) return;
    player.identifiedKinds[kind] = 1;
    player.SortInventory();
}

void ForgetRandomKind() {
    // The draw runs only when some kind is known; otherwise kind stays -1 and the reader is told
    // nothing happens.
    const int32_t kind = std::any_of(std::begin(player.identifiedKinds), std::end(player.identifiedKinds),
                                     [](uint8_t flag) { return flag != 0; })
                             ? DrawFittingIndex(kItemKindCount, IsIdentifiedKind)
                             : -1;
    if (kind < 0) {
        SayNothingHappens();
        return;
    }
    PrintWords("You forget something... But you don't remember what. Some item has been unidentified. ");
    player.identifiedKinds[kind] = 0;
    player.SortInventory();
}

void RevealCurses() {
    PrintWords("You receive new knowledge concerning your items' curse statuses. ");
    for (ItemData& item : player.inventory) item.identified = 1;
}

void LightenPurse() {
    if (player.gold <= 0) {
        SayNothingHappens();
        return;
    }
    PrintWords("Your purse feels lighter! ");
    // Integer division takes a quarter: 100 gold drops to 75, and a purse of 1 to 3 gold loses
    // nothing.
    player.gold -= player.gold / 4;
}

void HeavierPurse() {
    PrintWords("Your purse feels heavier! ");
    // This adds two fifths, truncated, so 100 becomes 140; summing in 64 bits and capping at
    // INT32_MAX keeps the total from wrapping.
    const int64_t gold = player.gold + static_cast<int64_t>(player.gold / 2.5);
    player.gold = static_cast<int32_t>(std::min<int64_t>(gold, INT32_MAX));
}

// Never a level: the experience stops one point short of the next.
void RaiseExperience() {
    Player& p = player;
    PrintWords("You feel more experienced. ");
    // This adds 30 percent, truncated; if 30 percent of the new total still truncates to zero, one
    // more point is added, so 0 becomes 1 and 3 becomes 4.
    p.experience += static_cast<int64_t>(0.3 * static_cast<double>(p.experience));
    if (static_cast<int64_t>(0.3 * static_cast<double>(p.experience)) == 0) p.experience += 1;
    if (p.experience >= p.levelThreshold) p.experience = p.levelThreshold - 1;
}

void LowerExperience() {
    Player& p = player;
    if (p.experience <= 0) {
        SayNothingHappens();
        return;
    }
    PrintWords("You feel less experienced. ");
    // This takes 15 percent, truncated, then one more point if 15 percent of the rest truncates to
    // zero: 100 becomes 85, while 5 becomes 4. The result never goes below zero.
    p.experience -= static_cast<int64_t>(0.15 * static_cast<double>(p.experience));
    if (static_cast<int64_t>(0.15 * static_cast<double>(p.experience)) == 0) p.experience -= 1;
    p.experience = std::max<int64_t>(p.experience, 0);
}

void RaisePiety() {
    Player& p = player;
    PrintWords("You feel closer to the Goddess. ");
    const int32_t need = kPietyPerTier * p.PrayerTier();
    // The gain is half the larger of piety and the prayer tier's need: piety 10 with a need of 40
    // gains 20.
    p.piety += std::max(p.piety, need) / 2;
}

void LowerPiety() {
    Player& p = player;
    PrintWords("You feel further away from the Goddess. ");
    const int32_t need = kPietyPerTier * DepthTier(p.currentFloor);
    // The loss is a third of the larger of piety and the depth tier's need, so piety 10 with a
    // need of 60 falls to -10.
    p.piety -= std::max(p.piety, need) / 3;
}

void OfferPredictionDeal() {
    PrintWords(
        "You hear a mysterious voice inside your head: \"I shall resurrect you once if you can predict the shape "
        "(letter) of the monster that will kill you!\" Enter a lower case letter. (Affects both cases) ");
    // Flushing first puts the prompt on screen; keys outside a to z are read and dropped, and the
    // accepted key's code is stored.
    messageLog.FlushMessages(false);
    int key = ReadKey();
    while (key < 'a' || key > 'z') key = ReadKey();
    PrintWords("\"So be it.\" ");
    player.predictedKiller = key;
}
