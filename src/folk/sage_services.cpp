// What a sage does for gold: healing, heating or firemead (cooling once the
// final demon is slain), arrows, uncursing and the prepaid resurrection.
#include "floors/map_view.h"
#include "folk/folk_prompts.h"
#include "folk/sage_prices.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "shell/status_panel.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/text_format.h"
#include "world/game_hooks.h"
#include "world/item_kind.h"
#include "world/named_item_kinds.h"
#include "world/player.h"
#include "world/sage.h"
#include "world/unique_demon_names.h"

namespace {

constexpr int32_t kHeatedTemperature = 9000;
constexpr int32_t kCooledTemperature = 1000;
// The wave of warmth after heating dries up to five wet pieces, one a wave.
constexpr int32_t kDryingWaves = 5;
constexpr int32_t kDryingHeat = 1500;

// Indexes sages directly, so the sage argument must be a valid index, as produced by
// SageBesidePlayer.
int32_t PriceLevel(int32_t sage) { return sages[static_cast<std::size_t>(sage)].priceLevel; }

// Any missing hp or any nonzero ailment counter is enough; sp is not checked, so a character who
// lacks only sp is turned away.
bool NeedsHealing(const Player& p) {
    return p.hp < p.maxHp || p.sickness != 0 || p.poison != 0 || p.fever != 0 || p.clumsiness != 0 || p.horror != 0 ||
           p.frostbite != 0 || p.slowness != 0 || p.bleeding != 0;
}

// Adds one to the first firemead stack carried; otherwise it makes a new entry of one. If no kind
// carries that name, it returns without adding anything.
void HandOverFiremead() {
    for (ItemData& item : player.inventory) {
        if (IsItemKindIndex(item.kind) && HasName(itemKinds[item.kind], kFiremeadName)) {
            item.quantity += 1;
            player.RecomputePlayerStats();
            return;
        }
    }
    const int32_t kind = ItemKindNamed(kFiremeadName);
    if (kind == kNoItemKind) return;
    player.inventory.push_back(FreshItem(kind, 1, itemKinds[kind].maxDurability));
    // The new entry is appended, then the inventory is sorted and the stats are recomputed from
    // the changed contents.
    player.SortInventory();
    player.RecomputePlayerStats();
}

void Cool(int32_t sage) {
    // A strict test: a temperature of exactly 1000 is not refused, so the sage still charges and
    // leaves it at 1000.
    if (player.bodyTemperature < kCooledTemperature) {
        Say("\"You are already cold enough.\".");
        return;
    }
    // No gold check happens here; BuyHeatingFromSage has already checked against the same
    // HealingPrice.
    player.bodyTemperature = kCooledTemperature;
    PaySage(sage, HealingPrice(PriceLevel(sage)));
    Say("The sage points his wand at you! Suddenly you are surrounded by shimmering light. The sweaty heat seems "
               "to lift from your body. You feel cold.");
}

void Heat(int32_t sage) {
    // A strict test: exactly 9000 passes, is charged for and stays 9000.
    if (player.bodyTemperature > kHeatedTemperature) {
        Say("\"You are already warm enough.\".");
        return;
    }
    player.bodyTemperature = kHeatedTemperature;
    PaySage(sage, HealingPrice(PriceLevel(sage)));
    Say("The sage points his wand at you! Suddenly you are surrounded by shimmering light. The cold seems to "
               "lift from your body. You feel hot.");
    // Drying follows only a paid heating, never cooling or the firemead.
    for (int32_t wave = 0; wave < kDryingWaves; ++wave) player.DryClothes(kDryingHeat);
}

}  // namespace

// Only capital A, B and C are accepted; z or Z falls to the default and leaves before any gold is
// checked or paid.
void Player::BuyArrowsFromSage(int32_t sage) {
    const int32_t level = PriceLevel(sage);
    BlankMessageRows(kPromptRow, kThirdPromptRow);
    DrawPrompt("\"How many arrows would you like to buy?\"", kPromptRow);
    DrawPrompt(FormatText("(A) Five [%d gold]  |  (B) Twenty five [%d gold]  |  (C) Fifty [%d gold]",
                          FiveArrowsPrice(level), TwentyFiveArrowsPrice(level), FiftyArrowsPrice(level)),
               kSecondPromptRow);
    DrawPrompt("(Upper case, z = exit)", kThirdPromptRow);
    int32_t count = 0;
    int32_t price = 0;
    switch (ReadOneOf("ABCzZ")) {
        case 'A': count = 5; price = FiveArrowsPrice(level); break;
        case 'B': count = 25; price = TwentyFiveArrowsPrice(level); break;
        case 'C': count = 50; price = FiftyArrowsPrice(level); break;
        default: return;
    }
    // Gold is checked after the choice. At level 100 the prices are 4, 20 and 40 gold for 5, 25
    // and 50 arrows.
    if (gold < price) {
        Say("You don't have enough money.");
        return;
    }
    AddArrows(count);
    PaySage(sage, price);
    Say("\"Here you go.\"");
}

void Player::BuyHealingFromSage(int32_t sage) {
    const int32_t price = HealingPrice(PriceLevel(sage));
    // Gold is checked before need, so a poor but healthy character hears about money, not health.
    if (gold < price) {
        Say("You don't have enough gold.");
        return;
    }
    if (!NeedsHealing(*this)) {
        Say("\"You are already healthy enough.\"");
        return;
    }
    poison = 0;
    bleeding = 0;
    fever = 0;
    sickness = 0;
    clumsiness = 0;
    horror = 0;
    slowness = 0;
    // The max hp that frostbite took is given back before hp is refilled below, so the refill
    // reaches the restored maximum; after this all three frostbite counters are zero.
    if (frostbite > 0) {
        maxHp += frostbiteMaxHpLoss;
        frostbite = 0;
        frostbiteMaxHpLoss = 0;
        frostbiteHpLoss = 0;
    }
    // Both hp and sp are filled to their maxima, whichever ailment made healing necessary.
    hp = maxHp;
    sp = maxSp;
    PaySage(sage, price);
    Say("The sage gives you a bottle of strange liquid. You drink the whole potion, which tastes like mud. Before "
               "you notice, you are already healthy again.");
}

void Player::BuyHeatingFromSage(int32_t sage) {
    const int32_t price = HealingPrice(PriceLevel(sage));
    if (gold < price) {
        Say("You don't have enough gold.");
        return;
    }
    // The gold check above already covers cooling, since Cool charges the same HealingPrice.
    if (demonSlainFlags[kFinalDemon] != 0) {
        Cool(sage);
        return;
    }
    BlankMessageRows(kPromptRow, kThirdPromptRow);
    DrawPrompt(FormatText("\"The cost of either (H)eating or (F)ood is %d gold. How about it?\"", price), kPromptRow);
    DrawPrompt("(Upper case, z = exit)", kThirdPromptRow);
    // Only capital H and F buy anything; z, Z or a lower-case letter ends the offer with no
    // payment.
    const int key = ReadOneOf("HFzZ");
    if (key == 'H') {
        Heat(sage);
    } else if (key == 'F') {
        // Payment comes first, even when HandOverFiremead finds no firemead kind to create.
        PaySage(sage, price);
        Say("The sage takes the money and hands you a bottle of firemead.");
        HandOverFiremead();
    }
}

void Player::BuyUncursingFromSage(int32_t index, int32_t sage) {
    // -1 for either argument means no item was picked or no sage stands near; nothing is drawn
    // then.
    if (index == -1 || sage == -1) return;
    ClearScreen();
    if (RestoreMapView()) RedrawScreen();
    // The name is copied before the blessing changes, so every message below shows the name as it
    // read while the item was cursed.
    const std::string name = ShownItemName(inventory[static_cast<std::size_t>(index)]);
    const int32_t price = UncursingPrice(PriceLevel(sage));
    const std::string question = FormatText("\"Shall I uncurse your %s?\" (y/n)", name.c_str());
    // Declining or lacking gold both return here with nothing paid and the blessing unchanged.
    if (!SageOfferAccepted(question, price, "You don't have enough money!")) return;
    PaySage(sage, price);
    // Only the blessing changes; the item stays where it is and stays equipped.
    inventory[static_cast<std::size_t>(index)].blessing = kUncursed;
    Say("The sage stares at your cursed ");
    // Say and PrintMessage alternate so that the item's name falls between the fixed phrases.
    messageLog.PrintMessage(name + " ");
    Say("and begins to scream a spell! Your ");
    messageLog.PrintMessage(name + " ");
    Say("begins to glow as the sage finishes his spell. ");
    messageLog.PrintMessage(name + " ");
    Say("feels much lighter now.");
}

void Player::OfferResurrection() {
    // The flag is set to 1 only at the end of this method, so once bought the offer is refused.
    if (insured == 1) {
        Say("\"You have already insured yourself.\"");
        messageLog.FlushMessages(false);
        return;
    }
    // Taken from the character's depth, not from the sage's level, so every sage asks the same.
    const int32_t price = ResurrectionPrice();
    BlankMessageRows(kPromptRow, kThirdPromptRow);
    DrawPrompt(FormatText("\"If you pay me the meager price of %d gold pieces, I can resurrect you once", price),
               kPromptRow);
    // Without enough gold the offer stays on the prompt rows and nothing is flushed, asked or
    // charged.
    if (gold < price) {
        DrawPrompt("if you die in the depths. Unfortunately you don't have the money to pay that.\"", kSecondPromptRow);
        return;
    }
    DrawPrompt("if you die in the depths. Would you like to take this small.. Insurance?\" (y/n)", kSecondPromptRow);
    const bool accepted = AskYesNo();
    BlankMessageRows(kPromptRow, kSecondPromptRow);
    if (!accepted) {
        Say("\"Do come back if you change your mind.\"");
        messageLog.FlushMessages(false);
        return;
    }
    Say("The sage nods approvingly and writes something in his tiny notebook. You feel a small tingle inside.");
    messageLog.FlushMessages(false);
    // Gold is taken here directly, and goldPaidToSages is raised by the same price.
    goldPaidToSages += price;
    gold -= price;
    insured = 1;
    // Redrawn so the lower gold shows at once.
    DrawStatusPanel();
}
