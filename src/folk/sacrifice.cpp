// Sacrifice at an altar: items from the paged list, one unit at once or
// chosen, and gold in tenths of the purse, all turned into piety.
#include <algorithm>

#include "folk/folk_prompts.h"
#include "folk/item_offer_list.h"
#include "folk/piety.h"
#include "items/inventory.h"
#include "toolkit/list_cursor.h"
#include "toolkit/message_log.h"
#include "toolkit/text_format.h"
#include "world/item_kind.h"
#include "world/player.h"

namespace {

// These are ChooseSacrifice results alongside an inventory index: -2 asks for the gold menu and -1
// means nothing was chosen. Both lie outside the valid indexes.
constexpr int32_t kOfferGold = -2;
constexpr int32_t kNothing = -1;

// The message of a quick sacrifice, by the band the new piety reaches.
std::string QuickSacrificeMessage(int32_t tier) {
    // This is called after the piety gain, so the percentage and band show the new piety at the
    // tier read before the gain.
    const int32_t percent = PietyPercent(player.piety, tier);
    switch (TouchBandOf(player.piety, tier)) {
        case TouchBand::kNone: return FormatText("You sacrifice it. Your piety is at %d%c.", percent, '%');
        case TouchBand::kAlmost:
            return FormatText("You sacrifice it. You can almost feel Her touching your shoulder. (Piety %d%c)", percent,
                              '%');
        case TouchBand::kLight:
            return FormatText("You sacrifice it. You feel a light divine touch on your shoulder. (Piety %d%c)", percent,
                              '%');
        // kFirm leaves the switch and uses the return below, which also covers any value outside
        // the enum.
        case TouchBand::kFirm: break;
    }
    return FormatText("You sacrifice it. You feel a firm godly touch on your shoulder. (Piety %d%c)", percent, '%');
}

// Equipped items and ammunition never reach the altar; true when the entry was refused.
bool RefusedAtAltar(int32_t index) {
    // The checks run in this order, so equipped ammunition gets the equipped refusal.
    if (IsEquipped(index)) {
        RefuseOnNoticeRow("You can't sacrifice equipped items! (Press space)", 15);
        return true;
    }
    if (itemKinds[player.inventory[static_cast<std::size_t>(index)].kind].type == kItemAmmunition) {
        RefuseOnNoticeRow("The Goddess doesn't accept such worthless items! (Press space)", 8);
        return true;
    }
    return false;
}

int32_t HandleSacrificeKey(ListCursor& cursor, int key) {
    const int32_t index = cursor.Index();
    if (key == 'm') {
        // With no gold, 'm' does nothing and the list stays open.
        if (player.gold <= 0) return kListStaysOpen;
        CloseOfferListToMap();
        return kOfferGold;
    }
    // 'S' and Enter sacrifice one unit without leaving the list. 's' closes the list and hands the
    // index to MakeSacrifice, which asks one or all.
    const bool quick = key == 'S' || IsEnterKey(key);
    if (key != 's' && !quick) return kListStaysOpen;
    // Both kinds of sacrifice are refused alike, and the list stays open after a refusal.
    if (RefusedAtAltar(index)) return kListStaysOpen;
    if (!quick) {
        CloseOfferListToMap();
        return index;
    }
    const int32_t tier = player.PrayerTier();
    // The value is read while the entry is still at this index, since GiveAwayOneUnit then removes
    // the unit.
    GainPiety(player.ItemSaleValue(index));
    return GiveAwayOneUnit(cursor, QuickSacrificeMessage(tier), 80);
}

void OfferGold(int32_t tier) {
    BlankMessageRows(kPromptRow, kSecondPromptRow);
    DrawPrompt("How much would you like to sacrifice? (z = exit)", kPromptRow);
    DrawShareRows(player.gold);
    // The leave keys z, Z, Escape and ` are also accepted. ShareOfKey maps them to 0, so the menu
    // returns without a word.
    const int key = ReadOneOf("ABCDEFGHIJabcdefghijzZ\x1b`");
    const int32_t tenths = ShareOfKey(key);
    if (tenths == 0) return;
    const int32_t amount = ShareOfGold(player.gold, tenths);
    // A share of a small purse can be 0; for example, one tenth of 9 gold truncates to 0.
    if (amount == 0) {
        PrintWords("Zero gold isn't enough. ");
        return;
    }
    // The amount is a share of the current gold, so the purse never goes below zero.
    GainPiety(amount);
    player.gold -= amount;
    PrintWords("You place the money at the altar and pray. The money freezes completely and shatters into pieces! You "
               "feel that the Goddess accepts your gift. ");
    ReportGift(tier);
}

}  // namespace

int32_t Player::ChooseSacrifice() {
    // With an empty inventory but some gold, the list is skipped and the gold menu comes at once.
    // With neither, RunOfferList reports the empty inventory.
    if (inventory.empty() && gold != 0) return kOfferGold;
    return RunOfferList("   8 = up     page down = next page     s = sacrifice     S = quick sacrifice",
                        "   2 = down   page up = previous page   m = offer money   z = exit", HandleSacrificeKey);
}

void Player::MakeSacrifice(int32_t choice) {
    // PrayerTier follows floors and slain demons, not piety, so reading it before the gain gives
    // the tier the gift is measured at.
    const int32_t tier = PrayerTier();
    if (choice == kNothing) return;
    if (choice == kOfferGold) {
        OfferGold(tier);
        return;
    }
    // The per-unit value and the quantity are both read before the entry is removed at the end.
    const int32_t value = ItemSaleValue(choice);
    const int32_t quantity = inventory[static_cast<std::size_t>(choice)].quantity;
    bool all = false;
    if (quantity > 1) {
        DrawPrompt("Sacrifice (O)ne, (A)ll or (N)one of your items?", kPromptRow);
        // y or Y counts as one, just like o or O; only a or A gives all.
        const int key = ReadOneOf("yYoOaAnN");
        if (key == 'n' || key == 'N') return;
        all = key == 'a' || key == 'A';
    }
    if (all) {
        PrintWords("You place the items at the altar and pray. The items freeze completely and shatter into pieces! You "
                   "feel that the Goddess accepts your gift. ");
        // The 64-bit product keeps many valuable units from overflowing before GainPiety clamps
        // the total.
        GainPiety(static_cast<int64_t>(quantity) * value);
    } else {
        PrintWords("You place the item at the altar and pray. The item freezes completely and shatters into pieces! You "
                   "feel that the Goddess accepts your gift. ");
        GainPiety(value);
    }
    ReportGift(tier);
    // Removal comes last so that the index still names the sacrificed item while the value and
    // messages are produced.
    if (all) {
        RemoveWholeEntry(choice);
    } else {
        UseUpOneUnit(choice);
    }
}
