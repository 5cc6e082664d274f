// The unidentified looks of potions, wands, rings and amulets: dealt out to the kinds
// at random for every new game, and looked up by kind.
#include "items/appearances.h"

#include "toolkit/bounded_draw.h"
#include "toolkit/random_mother.h"
#include "world/item_kind.h"

// These are the dealt tables: entry i holds the look at position i of its constant list, and its
// kind field records which item kind owns it, -1 while free.
AccessoryAppearance accessoryAppearances[kAccessoryLookCount];
AppearanceName potionAppearances[kPotionLookCount];
AppearanceName wandAppearances[kWandLookCount];

namespace {

// A potion or wand look, made of its name and the colour it is drawn in.
struct Look {
    const char* name;
    ColourCode colour;
};

constexpr Look kPotionLooks[kPotionLookCount] = {
    {"purple potion", kMagenta},         {"yellow potion", kYellow},          {"blue potion", kBlue},
    {"red potion", kRed},                {"green potion", kGreen},            {"gray potion", kGrey},
    {"black potion", kDarkGrey},         {"pink potion", kLightMagenta},      {"orange potion", kBrown},
    {"light blue potion", kLightCyan},   {"white potion", kWhite},            {"shimmering potion", kLightGreen},
    {"bubbly potion", kCyan},            {"shaking potion", kBrown},          {"golden potion", kYellow},
    {"clean potion", kLightCyan},        {"stinking potion", kGreen},         {"heavy potion", kGrey},
    {"light potion", kLightBlue},        {"bloody potion", kLightRed},        {"snowy potion", kWhite},
    {"screaming potion", kCyan},         {"thick potion", kDarkGrey},         {"chunky potion", kLightRed},
    {"cute potion", kLightGreen},        {"swirly potion", kBrown},           {"light green potion", kLightGreen},
    {"smoky potion", kGrey},             {"dull potion", kLightBlue},         {"transparent potion", kYellow},
};

// Several looks share a colour, such as yellow, golden and radiating, so only the name tells two
// unknown wands apart.
constexpr Look kWandLooks[kWandLookCount] = {
    {"purple wand", kMagenta},         {"yellow wand", kYellow},          {"blue wand", kBlue},
    {"red wand", kRed},                {"green wand", kGreen},            {"gray wand", kGrey},
    {"black wand", kDarkGrey},         {"pink wand", kLightMagenta},      {"orange wand", kBrown},
    {"light blue wand", kLightCyan},   {"white wand", kWhite},            {"hard wand", kLightGreen},
    {"ancient wand", kCyan},           {"carved wand", kBrown},           {"golden wand", kYellow},
    {"clean wand", kLightCyan},        {"warped wand", kGreen},           {"heavy wand", kGrey},
    {"light wand", kLightBlue},        {"bloody wand", kLightRed},        {"itching wand", kWhite},
    {"perforated wand", kCyan},        {"fat wand", kDarkGrey},           {"tiny wand", kLightRed},
    {"stone wand", kDarkGrey},         {"twisted wand", kBrown},          {"light green wand", kLightGreen},
    {"burnt wand", kGrey},             {"decorated wand", kLightBlue},    {"radiating wand", kYellow},
};

// ring is 1 for a ring look and 0 for an amulet or necklace; it becomes ringFlag and decides which
// kinds the look may go to.
struct AccessoryLook {
    const char* name;
    ColourCode colour;
    uint8_t ring;
};

constexpr AccessoryLook kAccessoryLooks[kAccessoryLookCount] = {
    {"slimy ring", kMagenta, 1},            {"golden ring", kYellow, 1},
    {"old ring", kBlue, 1},                 {"emerald ring", kGreen, 1},
    {"snake ring", kGreen, 1},              {"iron ring", kGrey, 1},
    {"big ring", kDarkGrey, 1},             {"bronze ring", kBrown, 1},
    {"opal ring", kLightBlue, 1},           {"ruby ring", kRed, 1},
    {"magenta ring", kLightMagenta, 1},     {"shiny ring", kLightGreen, 1},
    {"cyan ring", kLightCyan, 1},           {"engraved ring", kBrown, 1},
    {"wedding ring", kYellow, 1},           {"steel ring", kCyan, 1},
    {"twisted ring", kGreen, 1},            {"heavy ring", kGrey, 1},
    {"spiral ring", kLightBlue, 1},         {"amethyst amulet", kMagenta, 0},
    {"diamond amulet", kWhite, 0},          {"spiky amulet", kLightCyan, 0},
    {"dark amulet", kDarkGrey, 0},          {"small amulet", kLightRed, 0},
    {"beautiful necklace", kLightGreen, 0}, {"citrine necklace", kYellow, 0},
    {"cracked necklace", kLightGreen, 0},   {"weird amulet", kGrey, 0},
    {"soft amulet", kLightBlue, 0},         {"silver necklace", kWhite, 0},
    {"ethereal amulet", kWhite, 0},         {"glass ring", kWhite, 1},
    {"jasper ring", kRed, 1},               {"quartz ring", kYellow, 1},
    {"indigo ring", kMagenta, 1},
};

// The rings are counted at compile time, so the assert below fails when the table disagrees with
// kRingLookCount.
constexpr int32_t RingLooks() {
    int32_t rings = 0;
    for (const AccessoryLook& look : kAccessoryLooks) rings += look.ring;
    return rings;
}
static_assert(RingLooks() == kRingLookCount, "the accessory looks hold as many rings as are counted");

// Hands every kind of the type a free entry of the table, drawing entries at random in
// kind order. A kind for which no entry fits (the data holds too many such kinds) keeps
// no look and shows as the error name.
template <typename Record, typename Fits>
void DealLooks(Record* table, int32_t size, int32_t itemType, Fits fitsKind) {
    // Kinds are dealt in index order, so earlier kinds draw from the fullest table and the last
    // kind of the type draws from whatever remains.
    for (int32_t kind = 0; kind < kItemKindCount; ++kind) {
        if (itemKinds[kind].type != itemType) continue;
        // Only free entries that the filter accepts can be drawn, so no look ever goes to two
        // kinds.
        const int32_t entry =
            DrawUntilFits(size, [&](int32_t r) { return table[r].taken == 0 && fitsKind(table[r], kind); });
        // A negative result means no entry fit; the kind then owns no look, and its lookups fall
        // back to the error name and kBlack.
        if (entry < 0) continue;
        table[entry].taken = 1;
        table[entry].kind = kind;
    }
}

template <int32_t size>
void DealPlainLooks(AppearanceName (&table)[size], const Look (&looks)[size], int32_t itemType) {
    // Each entry takes its name and colour from the look at the same index, so dealing only moves
    // ownership and never renames an entry.
    for (int32_t i = 0; i < size; ++i) table[i] = AppearanceName{-1, looks[i].name, 0, looks[i].colour};
    // Plain looks fit any kind of the type.
    DealLooks(table, size, itemType, [](const AppearanceName&, int32_t) { return true; });
}

template <typename Record>
const Record* OwnedBy(const Record* table, int32_t size, int32_t kind) {
    for (int32_t i = 0; i < size; ++i) {
        if (table[i].kind == kind) return &table[i];
    }
    return nullptr;
}

template <typename Record>
std::string NameOf(const Record* table, int32_t size, int32_t kind, const char* missing) {
    const Record* entry = OwnedBy(table, size, kind);
    // A kind with no look, such as one skipped when no entry fit, gets the caller's error name.
    return entry != nullptr ? entry->name : missing;
}

template <typename Record>
ColourCode ColourOf(const Record* table, int32_t size, int32_t kind) {
    const Record* entry = OwnedBy(table, size, kind);
    // Without a look the colour falls back to kBlack.
    return entry != nullptr ? entry->colour : kBlack;
}

}  // namespace

// A shuffle starts from free entries, so a table can be dealt anew.
void ShufflePotionNames() { DealPlainLooks(potionAppearances, kPotionLooks, kItemPotion); }

// Wands are dealt the same way as potions, from their own list to the kinds of type kItemWand.
void ShuffleWandNames() { DealPlainLooks(wandAppearances, kWandLooks, kItemWand); }

void ShuffleAccessoryNames() {
    for (int32_t i = 0; i < kAccessoryLookCount; ++i) {
        const AccessoryLook& look = kAccessoryLooks[i];
        // The ring flag is copied from the look, because the filter below reads it from the dealt
        // entry.
        accessoryAppearances[i] = AccessoryAppearance{-1, look.name, 0, look.colour, look.ring};
    }
    DealLooks(accessoryAppearances, kAccessoryLookCount, kItemAccessory, [](const AccessoryAppearance& entry, int32_t kind) {
        const int32_t subtype = itemKinds[kind].subtype;
        // Ring looks go only to ring kinds and the rest go only to amulet kinds; an accessory kind
        // of any other subtype fits no entry and keeps no look.
        return entry.ringFlag == 1 ? subtype == kSubtypeRing : subtype == kSubtypeAmulet;
    });
}

// Each lookup is a linear scan of its table, with a name for its own type when the kind owns
// nothing.
std::string PotionAppearanceName(int32_t kind) { return NameOf(potionAppearances, kPotionLookCount, kind, "Error potion"); }
std::string WandAppearanceName(int32_t kind) { return NameOf(wandAppearances, kWandLookCount, kind, "Error wand"); }
std::string AccessoryAppearanceName(int32_t kind) {
    return NameOf(accessoryAppearances, kAccessoryLookCount, kind, "Error accessory");
}
ColourCode PotionAppearanceColor(int32_t kind) { return ColourOf(potionAppearances, kPotionLookCount, kind); }
ColourCode WandAppearanceColor(int32_t kind) { return ColourOf(wandAppearances, kWandLookCount, kind); }
ColourCode AccessoryAppearanceColor(int32_t kind) { return ColourOf(accessoryAppearances, kAccessoryLookCount, kind); }
