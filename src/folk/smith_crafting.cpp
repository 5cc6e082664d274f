// The deep smith's work on materials: crafting a piece of armour or a weapon
// from one unit, and trading one unit for another material of the same power.
#include <algorithm>
#include <vector>

#include "folk/crafting_rules.h"
#include "folk/folk_prompts.h"
#include "items/equipment_list_screen.h"
#include "items/inventory.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "toolkit/terminal.h"
#include "toolkit/text_format.h"
#include "world/item_kind.h"
#include "world/player.h"

namespace {

// The ItemData parameter is unnamed because only the kind's type decides; the signature fits the
// filter slot in EquipmentListRules.
bool IsMaterial(const ItemData&, const ItemKind& kind) { return kind.type == kItemMaterial; }

// Checked before any prompt, so a character without materials never sees an empty list.
bool CarriesMaterial() {
    return std::any_of(player.inventory.begin(), player.inventory.end(), [](const ItemData& item) {
        return IsItemKindIndex(item.kind) && itemKinds[item.kind].type == kItemMaterial;
    });
}

// One unit of the material goes; a stack of one takes its entry with it.
void TakeOneUnit(int32_t index) {
    // The reference is not touched after RemoveInventoryEntry, since that entry may no longer
    // exist.
    ItemData& item = player.inventory[static_cast<std::size_t>(index)];
    if (item.quantity == 1) {
        RemoveInventoryEntry(index);
    } else {
        item.quantity -= 1;
    }
}

// What the character wants made of a material of that class: asked on the message rows.
CraftWish AskForWish(int32_t craftClass) {
    // A class that matches none of the four tested leaves the wish as CraftWish default-constructs
    // it.
    CraftWish wish;
    bool melee = craftClass == kCraftMelee;
    bool armour = craftClass == kCraftArmour;
    // A ranged material needs no question: the wish is always a ranged weapon.
    if (craftClass == kCraftRanged) {
        wish.type = kItemWeapon;
        wish.subtype = kSubtypeRanged;
        return wish;
    }
    // Either answer decides both flags, so exactly one of the two branches below runs.
    if (craftClass == kCraftArmourOrMelee) {
        DrawPrompt("\"What would you like to craft using that material?\"", kPromptRow);
        DrawPrompt("A piece of (A)rmor or a (M)elee weapon", kSecondPromptRow);
        const int key = ReadOneOf("AaMm");
        armour = key == 'A' || key == 'a';
        melee = !armour;
        BlankMessageRows(kPromptRow, kSecondPromptRow);
    }
    if (melee) {
        DrawPrompt("\"What kind of a melee weapon do you want?\"", kPromptRow);
        DrawPrompt("A (O)ne handed weapon or a (T)wo handed weapon", kSecondPromptRow);
        const int key = ReadOneOf("OoTt");
        wish.type = kItemWeapon;
        // Only O, o, T and t reach this, so anything but O or o means two-handed.
        wish.subtype = key == 'O' || key == 'o' ? kSubtypeOneHanded : kSubtypeTwoHanded;
        BlankMessageRows(kPromptRow, kSecondPromptRow);
    } else if (armour) {
        DrawPrompt("\"Which piece of armor do you want?\"", kPromptRow);
        DrawPrompt("(C)hest piece, (L)eggings, (G)auntlets, (B)oots or (H)elmet", kSecondPromptRow);
        wish.type = kItemArmour;
        switch (ReadOneOf("CcLlGgBbHh")) {
            case 'C': case 'c': wish.subtype = kSubtypeChest; break;
            case 'L': case 'l': wish.subtype = kSubtypeLeggings; break;
            case 'G': case 'g': wish.subtype = kSubtypeGauntlets; break;
            case 'B': case 'b': wish.subtype = kSubtypeBoots; break;
            // ReadOneOf limits the keys to the ten listed, so only H or h reaches the default.
            default: wish.subtype = kSubtypeHelmet; break;
        }
        BlankMessageRows(kPromptRow, kSecondPromptRow);
    }
    return wish;
}

}  // namespace

// Offers only entries that IsMaterial accepts, with 's' as the select key; -1 comes back when
// nothing is picked.
int32_t Player::ChooseMaterialItem() {
    const EquipmentListRules rules = {"    8 = up     page down = next page     s = select a material type item",
                                      "    2 = down   page up = previous page   z = exit",
                                      's',
                                      IsMaterial,
                                      nullptr,
                                      nullptr,
                                      true};
    return ChooseFromEquipmentList(rules);
}

void Player::CraftItemAtSmith() {
    BlankMessageRows(kPromptRow, kThirdPromptRow);
    // The message rows are blanked first, so the refusal shows on a clear prompt area.
    if (!CarriesMaterial()) {
        Say("You don't have any material items to craft.");
        return;
    }
    DrawPrompt("\"Which one of your material items would you like to craft?\"", kPromptRow);
    DrawPrompt("\"Don't worry, I'll ask for a confirmation after you've given me the specifics.\"", kSecondPromptRow);
    DrawPrompt("(Press space)", kThirdPromptRow, 33);
    WaitForSpaceKey();
    const int32_t index = ChooseMaterialItem();
    if (index == -1) return;
    const int32_t material = inventory[static_cast<std::size_t>(index)].kind;
    const ItemKind& materialKind = itemKinds[material];
    // Checked before any question, so the player is never asked about a material that yields
    // nothing.
    if (!IsCraftableMaterial(materialKind)) {
        // Item data without a power or a class would leave nothing to make.
        Say("\"I can't make anything out of that material.\"");
        return;
    }
    // Power and class are read from the material kind while the index still names it; TakeOneUnit
    // may remove that entry later.
    const int32_t power = materialKind.power;
    const CraftWish wish = AskForWish(materialKind.secondValue);
    DrawPrompt("\"You may decide how much you pay me and thus decide the quality of the item:\"", kPromptRow);
    const int32_t amount = RunPaymentMenu();
    // An amount of zero or less ends the visit with no charge and the material kept.
    if (amount <= 0) return;
    BlankMessageRows(kPromptRow, kThirdPromptRow);
    DrawPrompt(FormatText("\"Are you willing to pay %d gold for the crafting?\" (y/n)", amount), kPromptRow);
    if (!AskYesNo()) {
        Say("\"Perhaps some other time then.\"");
        return;
    }
    // The smith looks for what he can make before he takes anything.
    const int32_t kind = FindCraftedKind(wish, CraftedDepthLevel(wish, power, amount));
    if (kind == kNoItemKind) {
        Say("\"I don't know how to forge such a thing from that material.\"");
        return;
    }
    PaySmith(amount);
    // The roll feeds only the new item's durability.
    const int32_t roll = rng.Random(5);
    ItemData made = FreshItem(kind, 1, CraftedDurability(roll, power, amount));
    made.prefix = CraftedPrefix(power, amount);
    // The unit is taken only after the kind was found and the smith was paid; the made item is
    // appended after it and the inventory is sorted before stats are recomputed.
    TakeOneUnit(index);
    inventory.push_back(made);
    SortInventory();
    RecomputePlayerStats();
    Say("The smith takes your material and payment, weighs the amount of gold in his hand and gets to work. The "
        "sounds of forging fill the vicinity. A short moment passes before the deep smith turns back to you and hands "
        "you the still warm product.");
}

void Player::ExchangeMaterialsAtSmith() {
    BlankMessageRows(kPromptRow, kThirdPromptRow);
    if (!CarriesMaterial()) {
        Say("You don't have any material items to exchange.");
        return;
    }
    DrawPrompt("\"Which one of your material items would you like to exchange?\" (Press space)", kPromptRow);
    WaitForSpaceKey();
    const int32_t index = ChooseMaterialItem();
    if (index == -1) return;
    const int32_t material = inventory[static_cast<std::size_t>(index)].kind;
    // 30 gold for each point of the material's power, so power 4 costs 120.
    const int32_t fee = 30 * itemKinds[material].power;
    const std::vector<int32_t> candidates = ExchangeCandidates(material);
    if (candidates.empty()) {
        Say("\"I have nothing to trade that material into.\"");
        return;
    }
    // With more than two candidates only the first two are offered.
    const bool two = candidates.size() == 2;
    DrawPrompt(FormatText("\"Exchanging that costs %d gold. I can trade it into:\"", fee), kPromptRow);
    if (two) {
        DrawPrompt(FormatText("(A) %s, (B) %s", itemKinds[candidates[0]].name, itemKinds[candidates[1]].name),
                   kSecondPromptRow);
    } else {
        DrawPrompt(FormatText("(A) %s", itemKinds[candidates[0]].name), kSecondPromptRow);
    }
    DrawPrompt("(z = Exit exchange, Select a material to pay and finish the trade)", kThirdPromptRow);
    const int key = ReadOneOf(two ? "zZAaBb" : "zZAa");
    if (key == 'z' || key == 'Z') {
        Say("\"Come back if you change your mind!\"");
        return;
    }
    // B or b is accepted only when there are two candidates, so candidates[1] exists whenever it
    // is chosen.
    const int32_t target = key == 'B' || key == 'b' ? candidates[1] : candidates[0];
    // Gold is checked after the choice, and declining costs nothing.
    if (gold < fee) {
        Say("You don't have enough money!");
        return;
    }
    PaySmith(fee);
    TakeOneUnit(index);
    bool carried = false;
    // Every entry of the target kind is raised by one, so a single carried stack gains exactly
    // one.
    for (ItemData& item : inventory) {
        if (item.kind == target) {
            item.quantity += 1;
            carried = true;
        }
    }
    // A new entry is made only when no stack of the target existed, with kNoDurability as
    // materials carry none.
    if (!carried) inventory.push_back(FreshItem(target, 1, kNoDurability));
    SortInventory();
    RecomputePlayerStats();
    Say("You exchange the materials.");
}
