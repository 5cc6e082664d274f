// The deep smith's repair, paid as the player likes, and his destruction of a
// cursed piece of equipment that will not come off.
#include <algorithm>

#include "floors/map_view.h"
#include "folk/folk_prompts.h"
#include "folk/smith_prices.h"
#include "items/item_names.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/text_format.h"
#include "world/game_hooks.h"
#include "world/item_kind.h"
#include "world/player.h"

void Player::RepairItemAtSmith() {
    // A negative index means no item was chosen, so the payment menu never opens.
    const int32_t index = RepairEquipmentScreen(false);
    if (index < 0) return;
    DrawPrompt("\"You may decide how much you pay me and thus decide the amount of repairing:\"", kPromptRow);
    const int32_t amount = RunPaymentMenu();
    // An amount of zero or less cancels with nothing charged.
    if (amount <= 0) return;
    BlankMessageRows(kPromptRow, kThirdPromptRow);
    DrawPrompt(FormatText("\"Are you willing to pay %d gold for the repairing?\" (y/n)", amount), kPromptRow);
    if (!AskYesNo()) {
        Say("\"Well, it's your funeral...\"");
        return;
    }
    PaySmith(amount);
    ItemData& item = inventory[static_cast<std::size_t>(index)];
    const ItemKind& kind = itemKinds[item.kind];
    // The gain is the paid share of the full repair price times 30 points, or 20 for cloth, capped
    // at maxDurability. For a non-special kind of depth level 5 the full price is 120 times 1.5,
    // which is 180, so paying 90 adds 15 points.
    item.durability = std::min(item.durability + RepairGain(kind, amount), kind.maxDurability);
    Say("The smith takes the item, picks up his tools and starts working at a blinding speed! Your eyes are too slow "
        "to keep up with his hands, but soon he smiles broadly and says:");
    Say("\"Good as new!\"");
}

void Player::DestroyCursedItemAtSmith(int32_t index) {
    if (index == -1) return;
    ClearScreen();
    if (RestoreMapView()) RedrawScreen();
    const ItemData& item = inventory[static_cast<std::size_t>(index)];
    // The name is copied into a string because RemoveWholeEntry removes the item below and the
    // messages after it still need the name.
    const std::string name = ShownItemName(item);
    // An accessory costs 150 times the depth tier; anything else costs durability times tier times
    // 5, so 40 durability at tier 2 costs 400.
    const int32_t price = DestructionPrice(item, currentFloor);
    BlankMessageRows(kPromptRow, kSecondPromptRow);
    DrawPrompt(FormatText("\"Shall I destroy your %s?\" (y/n)", name.c_str()), kPromptRow);
    if (itemKinds[item.kind].type == kItemAccessory) {
        DrawPrompt(FormatText("\"It would cost %d coins as it's an accessory.\"", price), kSecondPromptRow);
    } else {
        DrawPrompt(FormatText("\"It would cost %d coins as it has %d durability left.\"", price, item.durability),
                   kSecondPromptRow);
    }
    // The question comes before the gold check, so a poor player who agrees only then hears about
    // money.
    if (!AskYesNo()) {
        Say("\"Well, it seems you like being stuck to that piece of junk.\"");
        return;
    }
    if (gold < price) {
        Say("You don't have enough money!");
        return;
    }
    PaySmith(price);
    // The curse is cleared first; the piece is then unequipped with the toggle that matches its
    // slot, and only after that is its entry removed.
    inventory[static_cast<std::size_t>(index)].blessing = kUncursed;
    // The second weapon and the left ring slots use the second-slot toggle; every other slot uses
    // ToggleEquipSlot.
    if (equipSlots[kSlotSecondWeapon] == index || equipSlots[kSlotLeftRing] == index) {
        ToggleSecondSlot(index);
    } else {
        ToggleEquipSlot(index);
    }
    RemoveWholeEntry(index);
    Say("The smith takes from his toolbox a hammer with a single huge spike in the middle of it and tells you to stand "
        "very still. He heaves the hammer above his head, swings at your");
    messageLog.PrintMessage(name + " ");
    Say("and you're thrown on the ground by the force of the blow. When you stand back up, you notice the");
    messageLog.PrintMessage(name + " ");
    Say("on the ground, split in half.");
}
