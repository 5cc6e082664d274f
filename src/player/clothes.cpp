// Worn cloth keeps the cold out; wet cloth keeps it out less, and dries slowly.
#include "items/item_names.h"
#include "items/worn_gear.h"
#include "player/surroundings.h"
#include "toolkit/bounded_draw.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "toolkit/text_format.h"
#include "world/accessory_properties.h"
#include "world/item_kind.h"
#include "world/player.h"

namespace {

// A piece that dries out gets this prefix. A prefix of 0 or more is a wetness level:
// SumClothWarmth charges warmth for it and DryClothes lowers it.
constexpr int32_t kDry = kNoPrefix;

// The cloth slots in the order their warmth is added up.
constexpr int32_t kWarmthOrder[] = {kSlotClothShirt, kSlotClothTrousers, kSlotClothGloves, kSlotClothCap,
                                    kSlotClothSocks};
// The cloth slots by the piece numbers that a random wetting draws.
constexpr int32_t kPieceSlots[] = {kSlotClothShirt, kSlotClothTrousers, kSlotClothCap, kSlotClothGloves,
                                   kSlotClothSocks};
// This count must match the length of both slot tables and of the order that DrawPieceOrder fills.
constexpr int32_t kPieceCount = 5;

bool IsCloth(const ItemData& item) {
    // The kind is checked to be a valid index before itemKinds is read.
    return IsItemKindIndex(item.kind) && itemKinds[item.kind].type == kItemCloth;
}

bool IsWornCloth(int32_t inventoryIndex) {
    // Only the slots numbered from the shirt to the gloves are checked, in enum order.
    for (int32_t slot = kSlotClothShirt; slot <= kSlotClothGloves; ++slot) {
        if (player.equipSlots[slot] == inventoryIndex) return true;
    }
    return false;
}

// A random order of the five pieces: each draw that repeats an earlier one is drawn again.
void DrawPieceOrder(int32_t (&order)[kPieceCount]) {
    bool taken[kPieceCount] = {};
    for (int32_t k = 0; k < kPieceCount; ++k) {
        const int32_t piece = DrawUntilFits(kPieceCount, [&taken](int32_t v) { return !taken[v]; });
        // Marking the piece as taken makes every later draw reject it, so each piece appears
        // exactly once.
        taken[piece] = true;
        order[k] = piece;
    }
}

// The sentence goes to the log in one piece, as every sentence with a name in it does.
void PrintWithItemName(const char* format, const ItemData& item) {
    messageLog.PrintMessage(FormatText(format, ItemKindDisplayName(item.kind, item.prefix, item.identified)));
}

}  // namespace

int32_t Player::SumClothWarmth() {
    // Warmth is added up as a float and then truncated and floored at 0. For example, pieces with
    // power 2 and 3, one of them wet, give 4.5 and show as 4.
    float warmth = 0.0f;
    for (int32_t slot : kWarmthOrder) {
        const ItemData* piece = player.EquippedItem(slot);
        if (!piece || !IsItemKindIndex(piece->kind)) continue;
        warmth += static_cast<float>(itemKinds[piece->kind].power);
        if (piece->blessing == kBlessed) warmth += 1.0f;
        if (piece->blessing == kCursed) warmth -= 1.0f;
        if (piece->prefix >= 0) warmth -= 0.5f;
    }
    const int32_t total = static_cast<int32_t>(warmth);
    return total < 0 ? 0 : total;
}

bool Player::WetClothes(int32_t amount, int32_t pieces) {
    int32_t order[kPieceCount];
    DrawPieceOrder(order);
    int32_t wetted = 0;
    for (int32_t k = 0; k < kPieceCount && wetted < pieces; ++k) {
        // Empty slots are passed over without counting, so a request for more pieces than are worn
        // just wets every worn piece.
        ItemData* piece = player.EquippedItem(kPieceSlots[order[k]]);
        if (!piece) continue;
        // Each wetted piece gains the amount plus a random extra drawn over 2 * amount; with
        // amount 3 that is 3 plus Random(6). An amount of 0 or less adds no extra.
        piece->prefix += amount;
        const int32_t range = 2 * amount;
        piece->prefix += range >= 1 ? rng.Random(range) : 0;
        ++wetted;
    }
    return wetted > 0;
}

void Player::DryClothes(int32_t heat) {
    const bool campfire = heat == 0 && OnBurningCampfire();
    for (int32_t index = 0; index < static_cast<int32_t>(inventory.size()); ++index) {
        ItemData& item = inventory[index];
        if (!IsCloth(item) || item.prefix < 0) continue;
        const bool worn = IsWornCloth(index);
        // Heat dries only worn pieces. The first piece whose wetness drops below zero is marked
        // dry, the message is printed, and the whole pass stops there.
        if (heat > 0) {
            if (!worn) continue;
            item.prefix -= heat;
            if (item.prefix < 0) {
                item.prefix = kDry;
                PrintWithItemName("The wave of warmth dries out your %s. ", item);
                return;
            }
            continue;
        }
        // Negative heat dries nothing.
        if (heat < 0) continue;
        // Worn pieces always lose a step, while carried ones lose a step 45% of the time. A
        // campfire and the quick-drying amulet then take 3 and 5 more steps. For example, a worn
        // piece at 10 on a campfire goes to 9 and then 6, and with the amulet it goes to 1.
        if (item.prefix > 0) {
            if (worn) {
                item.prefix -= 1;
            } else if (rng.Random(100) < 45) {
                item.prefix -= 1;
            }
            if (campfire && item.prefix > 2) item.prefix -= 3;
            if (AmuletHas(kPropertyQuickDrying) && item.prefix > 4) item.prefix -= 5;
        } else if (!IsHostileMonsterInSight() && paralysis == 0 && dizziness == 0 && sleep == 0 && horror == 0) {
            item.prefix = kDry;
            PrintWithItemName("You manage to wring your %s dry. ", item);
        }
    }
}
