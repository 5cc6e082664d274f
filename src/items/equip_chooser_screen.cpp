// The chooser: the lists of a slot, 19 rows a page with a letter each, and the
// letter that puts an item on or takes it off.
#include <array>
#include <string>

#include "items/appearances.h"
#include "items/equip_chooser.h"
#include "items/equip_rules.h"
#include "items/equipment_rows.h"
#include "items/item_names.h"
#include "items/worn_gear.h"
#include "toolkit/drawing.h"
#include "toolkit/list_frame.h"
#include "toolkit/terminal.h"
#include "toolkit/text_format.h"
#include "world/player.h"

namespace {

// Rows beyond this count are never drawn. The picker pages them 19 at a time, and each page starts
// again at screen line kFirstRow.
constexpr int32_t kMaxRows = 59;
constexpr int32_t kRowsPerPage = 19;
constexpr int32_t kFirstRow = 4;
// Row letters run on past 'z' through the next characters; a key can choose a
// row only while its letter is a character that shows.
constexpr int32_t kLastLetter = '~';

void DrawHeader() {
    DrawListFrame("    space = exit    red letter = equipped item",
                  "select the equipped item if you want to unequip it", 14);
}

std::string RowText(ChooserListKind list, const ItemData& item) {
    const ItemKind& kind = *KindOf(&item);
    // Half the sum of power and secondValue. For example, power 4 and secondValue 7 give 5.5,
    // printed as "5.5".
    const float damage = static_cast<float>(kind.power + kind.secondValue) * 0.5f;
    switch (list) {
        case ChooserListKind::kArmour:
        case ChooserListKind::kCloth: {
            // A shield counts for half its armour.
            const int32_t base = list == ChooserListKind::kArmour && kind.subtype == kSubtypeShield ? kind.power / 2 : kind.power;
            return FormatText("%s (Durability: %d/%d, Base+: %d)", ItemKindDisplayName(item.kind, item.prefix, item.identified),
                              item.durability, kind.maxDurability, base);
        }
        case ChooserListKind::kWeapons:
            return FormatText(kind.subtype == kSubtypeOneHanded ? "1H %s (Durability: %d/%d, Base+: %.1f)"
                                                                : "2H %s (Durability: %d/%d, Base+: %.1f)",
                              ItemKindDisplayName(item.kind, item.prefix, item.identified), item.durability,
                              kind.maxDurability, static_cast<double>(damage));
        case ChooserListKind::kThrown:
            return FormatText("%s (Quantity: %d, Base+: %.1f)", kind.name, item.quantity, static_cast<double>(damage));
        case ChooserListKind::kAccessories:
            // An accessory's real name shows only once the player has identified that kind. Until
            // then its appearance name is shown, with no durability or number.
            return player.identifiedKinds[item.kind] != 0 ? std::string(kind.name) : AccessoryAppearanceName(item.kind);
    }
    // Reached only when list holds a value outside the named enumerators; it yields an empty row
    // text.
    return {};
}

void DrawChooserRow(int32_t row, const ChooserList& list, const ChooserEntry& entry) {
    const int32_t y = kFirstRow + row % kRowsPerPage;
    const int32_t letter = 'a' + row;
    DrawChar('[', 6, y, kGreen);
    // The letter is light red when the row's item is equipped and light green otherwise. Rows
    // whose letter would pass kLastLetter show a blank instead.
    DrawChar(letter <= kLastLetter ? static_cast<char>(letter) : ' ', 7, y, entry.equipped ? kLightRed : kLightGreen);
    DrawChar(']', 8, y, kGreen);
    const ItemData& item = player.inventory[static_cast<std::size_t>(entry.index)];
    DrawText(RowText(list.kind, item), 10, y, ItemBlessingColour(item, kDarkGrey));
}

void WaitForAnyKey() { ReadKey(); }

}  // namespace

int8_t Player::ChooseItemToEquip(int32_t selector, bool alternate, bool thrown, bool second) {
    ClearScreen();
    // Maps each drawn row to its inventory index; unused rows stay -1.
    std::array<int32_t, kMaxRows + 1> rowItems;
    rowItems.fill(-1);
    DrawHeader();

    int32_t rows = 0;
    int32_t candidates = 0;
    for (const ChooserList& list : ChooserLists(selector, alternate, thrown, second)) {
        // Entries are counted for every list reached so far, including those past kMaxRows. The
        // page prompt below therefore appears only when more entries are known than have been
        // drawn.
        candidates += static_cast<int32_t>(list.entries.size());
        for (const ChooserEntry& entry : list.entries) {
            // This only leaves the current list. Later lists are still walked and counted, but
            // none of their entries are drawn.
            if (rows >= kMaxRows) break;
            DrawChooserRow(rows, list, entry);
            rowItems[static_cast<std::size_t>(rows)] = entry.index;
            ++rows;
            if (rows % kRowsPerPage == 0 && candidates > rows) {
                // Earlier pages are not shown again; their letters stay valid.
                DrawText("Remember the items, new page coming.", 25, 24, kLightCyan);
                WaitForAnyKey();
                ClearScreen();
                DrawHeader();
            }
        }
    }
    // With nothing to list, the picker returns 0 after a key, just as a cancelled choice does.
    if (rows == 0) {
        DrawText("No items of that type!", 30, 10, kRed);
        DrawText("Press a key", 34, 11, kRed);
        WaitForAnyKey();
        ClearScreen();
        return 0;
    }

    int32_t row = -1;
    while (row < 0) {
        const int key = ReadKey();
        // 'z' cancels only while fewer than 26 rows exist. From 26 rows on it is row 25's letter,
        // so with 30 rows a 'z' picks row 25.
        if (key == kKeyEscape || key == kKeySpace || key == '`' || (key == 'z' && rows < 26)) {
            ClearScreen();
            return 0;
        }
        // Letters of undrawn rows and all other keys are ignored, and the loop waits for another
        // key.
        if (key >= 'a' && key <= kLastLetter && key - 'a' < rows) row = key - 'a';
    }
    const int32_t index = rowItems[static_cast<std::size_t>(row)];
    int32_t result = 0;
    // A shield asked for the second hand goes to the hand-swap slots, as do weapons asked for with
    // alternate. Everything else toggles the ordinary or second slot.
    if (selector == kSubtypeShield && second) {
        result = AssignHandSwap(index, true);
    } else if (selector == kChooseWeapons && alternate) {
        result = AssignHandSwap(index, second);
    } else {
        result = second ? ToggleSecondSlot(index) : ToggleEquipSlot(index);
    }
    // After its message, a refusal is turned into 0, so the caller sees it the same way as a
    // cancel.
    if (result == kSlotRefused) {
        ClearScreen();
        DrawText("Couldn't equip the item. You can't wield that many items at a time.", 6, 11, kRed);
        DrawText("Press a key", 34, 12, kRed);
        WaitForAnyKey();
        result = 0;
    }
    ClearScreen();
    // Otherwise result is the blessing returned by a first, identifying equip, or 0.
    return static_cast<int8_t>(result);
}
