// Piety and the prayer tier, and the word on the link to the Goddess when the
// character changes floors.
#include "folk/piety.h"

#include <algorithm>
#include <climits>

#include "toolkit/message_log.h"
#include "toolkit/text_format.h"
#include "world/floor_blocks.h"
#include "world/player.h"
#include "world/unique_demon_names.h"

namespace {

// Eight floors above the deepest one reached, the Goddess measures from that depth.
constexpr int32_t kFarAboveDeepest = 8;

}  // namespace

// need is the piety for the tier, and each band spans kPietyPerTier steps. Below need is none, the
// next step is almost, up to twice need is light, and anything higher is firm. At tier 1, need
// plus one step already equals twice need, so the light band is empty.
TouchBand TouchBandOf(int32_t piety, int32_t tier) {
    const int32_t need = kPietyPerTier * tier;
    if (piety < need) return TouchBand::kNone;
    if (piety < need + kPietyPerTier) return TouchBand::kAlmost;
    if (piety < 2 * need) return TouchBand::kLight;
    return TouchBand::kFirm;
}

int32_t PietyPercent(int32_t piety, int32_t tier) {
    // The 64-bit product keeps large piety from overflowing before the division.
    return static_cast<int32_t>(static_cast<int64_t>(piety) * 100 / (kPietyPerTier * tier));
}

void GainPiety(int64_t amount) {
    // The sum is taken in 64 bits and clamped to INT32_MAX, so a large gift cannot wrap.
    player.piety = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, player.piety + amount));
}

void ReportGift(int32_t tier) {
    switch (TouchBandOf(player.piety, tier)) {
        case TouchBand::kAlmost: PrintWords("You can almost feel Her touching your shoulder. "); break;
        case TouchBand::kLight: PrintWords("You feel a light divine touch on your shoulder. "); break;
        case TouchBand::kFirm: PrintWords("You feel a firm godly touch on your shoulder. "); break;
        case TouchBand::kNone: break;
    }
    // The percentage is printed after the band text, and also when the band is none.
    messageLog.PrintMessage(FormatText("(Piety %d%c) ", PietyPercent(player.piety, tier), '%'));
}

int32_t Player::PrayerTier() {
    // Once the final demon is slain, the deepest tier always applies, whatever the floor.
    if (demonSlainFlags[kFinalDemon] != 0) return kDeepestTier;
    // Within eight floors of the deepest floor reached, the tier follows the current floor.
    // Farther up, it is taken from the deepest floor.
    if (deepestFloor - currentFloor < kFarAboveDeepest) return DepthTier(currentFloor);
    return DemonFloorsDownTo(deepestFloor);
}

void Player::ReportPietyLink(int32_t up) {
    // Nothing is said after the final demon or when far above the deepest floor, since there
    // PrayerTier does not follow the current floor.
    if (demonSlainFlags[kFinalDemon] != 0 || deepestFloor - currentFloor >= kFarAboveDeepest) return;
    const int32_t e = DemonFloorsDownTo(currentFloor);
    // e is the tier of the new floor. Going down to a floor of tier below 1 says nothing.
    if (e < 1 && up == 0) return;
    const int32_t need = kPietyPerTier * e;
    if (up == 0) {
        // The weakening is told only when piety lies in the one step above need. For example, e =
        // 4 gives percentages of 100 to 124 and an asked 125%.
        if (piety < need || piety >= need + kPietyPerTier) return;
        PrintWords("Your link to the Goddess weakens as you go deeper. You need to sacrifice more to get an answer here: "
                   "Your piety on the previous floor was ");
        messageLog.PrintMessage(FormatText("%d%c. ", static_cast<int32_t>(static_cast<int64_t>(piety) * 100 / need), '%'));
        PrintWords("A piety of ");
        messageLog.PrintMessage(FormatText("%d%c ", (e + 1) * 100 * kPietyPerTier / need, '%'));
        PrintWords("would've been enough to maintain the link. ");
        return;
    }
    // Going up, only piety between one and two steps above need gets the message.
    if (piety >= need + kPietyPerTier && piety < need + 2 * kPietyPerTier) {
        PrintWords("You feel your link to the Goddess strengthening as you go up. ");
    }
}
