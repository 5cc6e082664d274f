#pragma once
// The 250 item kinds, loaded from the item data file at start-up.
#include <cstdint>
#include <cstring>
#include <string>

#include "toolkit/colour.h"
#include "toolkit/data_file.h"
#include "world/item_data.h"
#include "world/item_types.h"

constexpr int32_t kItemKindCount = 250;
// One kind record in "items.hmd"; the file is the version and 250 records.
constexpr int32_t kItemKindRecordSize = 103;
constexpr int32_t kItemFileSize = 4 + kItemKindCount * kItemKindRecordSize;
// The colour code of a kind that is not in use.
constexpr ColourCode kUnusedItemColour = kOnRed + kOnWhite;

class ItemKind {
public:
    ItemKind();

    uint8_t inUse = 0;
    int32_t colourIndex = 0;
    uint8_t special = 0;
    int32_t baseValue = 0;
    char name[64] = {};
    uint8_t glyph = 0;
    int32_t maxDurability = 0;  // wands: charges
    int32_t weight = 0;
    int32_t depthLevel = -1;
    int32_t type = -1;
    int32_t subtype = 0;  // weapons 0..2, armour 3..8, cloth 4..8, rings 9 and amulets 10
    int32_t power = 0;  // damage minimum, armour, warmth of cloth, effect or property id, material tier
    int32_t secondValue = 0;  // damage maximum, warmth of food, craft class of a material
    ColourCode colour = kUnusedItemColour;
};

class ItemKindTable {
public:
    ItemKind kinds[kItemKindCount];
    int32_t version = 0;

    ItemKind& operator[](int32_t index) { return kinds[index]; }
    const ItemKind& operator[](int32_t index) const { return kinds[index]; }

    // Reads the named file into the table without ending the program.
    DataFileResult ReadItemKinds(const std::string& fileName);
    // Gives every kind in use its colour code from its colour index.
    void MapItemColours();
};

extern ItemKindTable itemKinds;

// True when the number names one of the kinds: the one check of a kind index.
constexpr bool IsItemKindIndex(int32_t kind) { return kind >= 0 && kind < kItemKindCount; }
// The kind of that index; null for an index out of range.
inline const ItemKind* ItemKindAt(int32_t kind) { return IsItemKindIndex(kind) ? &itemKinds[kind] : nullptr; }
// The kind of an item; null for no item or a kind out of range.
inline const ItemKind* KindOf(const ItemData* item) { return item == nullptr ? nullptr : ItemKindAt(item->kind); }
inline const ItemKind* KindOf(const ItemData& item) { return ItemKindAt(item.kind); }
// True when the kind carries exactly that name (case counts); the field is read
// no further than its own size.
inline bool HasName(const ItemKind& kind, const char* name) {
    return std::strncmp(kind.name, name, sizeof kind.name) == 0;
}
// Which kind the look-up by name gives when several kinds carry the name: the
// item data compiler refuses two kinds of one name, but a data file made by
// other means may hold them. The game takes the first; the starting kit, the last.
enum class NameTie { kFirstKind, kLastKind };
// The kind of that exact name, or kNoItemKind when no kind carries it.
inline int32_t ItemKindNamed(const char* name, NameTie tie = NameTie::kFirstKind) {
    int32_t found = kNoItemKind;
    for (int32_t kind = 0; kind < kItemKindCount; ++kind) {
        if (!HasName(itemKinds[kind], name)) continue;
        found = kind;
        if (tie == NameTie::kFirstKind) break;
    }
    return found;
}
// The kind named "arrow", which bows shoot; start-up finds it, -1 until then.
extern int32_t arrowKindIndex;
