#include "data_compiler/item_source.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <span>

#include "floors/floor_population.h"
#include "folk/crafting_rules.h"
#include "items/item_kinds.h"
#include "items/item_names.h"
#include "items/starting_kit.h"
#include "world/accessory_properties.h"
#include "world/body_temperature_scale.h"
#include "world/game_status.h"
#include "world/item_looks.h"
#include "world/named_item_kinds.h"
#include "world/potion_effects.h"
#include "world/unique_demon_names.h"
#include "world/wand_effects.h"

namespace {

// The columns a section line can hold; each Section lists them in the order they are written on
// the line.
enum class Column { kName, kSubtype, kGlyph, kColour, kDepth, kDamage, kPower, kSecond, kDurability, kWeight, kValue };

// One [word] section. The word is the text between the brackets, type is given to every kind in
// the section, columns is the line layout, and subtypes maps a subtype word to the value stored
// for it.
struct Section {
    const char* word;
    int32_t type;
    std::vector<Column> columns;
    std::map<std::string, int32_t> subtypes;
};

// Built once, on the first call, as a function-local static. Cloth maps its own words onto the
// armour subtype values, so "cap" becomes kSubtypeHelmet. Material puts its kSubtype column after
// the power and maps it to craft classes rather than subtypes.
const std::vector<Section>& Sections() {
    using C = Column;
    static const std::vector<Section> sections = {
        {"weapon", kItemWeapon,
         {C::kName, C::kSubtype, C::kGlyph, C::kColour, C::kDepth, C::kDamage, C::kDurability, C::kWeight, C::kValue},
         {{"one-handed", kSubtypeOneHanded}, {"two-handed", kSubtypeTwoHanded}, {"ranged", kSubtypeRanged}}},
        {"armour", kItemArmour,
         {C::kName, C::kSubtype, C::kGlyph, C::kColour, C::kDepth, C::kPower, C::kDurability, C::kWeight, C::kValue},
         {{"shield", kSubtypeShield}, {"helmet", kSubtypeHelmet}, {"gauntlets", kSubtypeGauntlets},
          {"leggings", kSubtypeLeggings}, {"boots", kSubtypeBoots}, {"chest", kSubtypeChest}}},
        {"cloth", kItemCloth,
         {C::kName, C::kSubtype, C::kGlyph, C::kColour, C::kDepth, C::kPower, C::kDurability, C::kWeight, C::kValue},
         {{"cap", kSubtypeHelmet}, {"gloves", kSubtypeGauntlets}, {"trousers", kSubtypeLeggings},
          {"socks", kSubtypeBoots}, {"shirt", kSubtypeChest}}},
        {"ammunition", kItemAmmunition,
         {C::kName, C::kGlyph, C::kColour, C::kDepth, C::kDamage, C::kDurability, C::kWeight, C::kValue},
         {}},
        {"potion", kItemPotion, {C::kName, C::kGlyph, C::kColour, C::kPower, C::kWeight, C::kValue}, {}},
        {"wand", kItemWand, {C::kName, C::kGlyph, C::kColour, C::kPower, C::kDurability, C::kWeight, C::kValue}, {}},
        {"accessory", kItemAccessory,
         {C::kName, C::kSubtype, C::kGlyph, C::kColour, C::kPower, C::kWeight, C::kValue},
         {{"ring", kSubtypeRing}, {"amulet", kSubtypeAmulet}}},
        {"food", kItemFood, {C::kName, C::kGlyph, C::kColour, C::kSecond, C::kWeight, C::kValue}, {}},
        {"valuable", kItemValuable, {C::kName, C::kGlyph, C::kColour, C::kDepth, C::kWeight, C::kValue}, {}},
        {"material", kItemMaterial,
         {C::kName, C::kGlyph, C::kColour, C::kDepth, C::kPower, C::kSubtype, C::kWeight, C::kValue},
         {{"armour", kCraftArmour}, {"ranged", kCraftRanged}, {"melee", kCraftMelee},
          {"armour-or-melee", kCraftArmourOrMelee}}},
    };
    return sections;
}

// Linear search over the sections; a type that no section has gets "unknown", which only ends up
// in messages.
const char* TypeName(int32_t type) {
    for (const Section& section : Sections()) {
        if (section.type == type) return section.word;
    }
    return "unknown";
}

// Fills kind from one line, column by column, following the section's layout. At the first bad
// column it adds one "syntax" diagnostic and returns false, with kind perhaps partly written; the
// caller then throws it away. A potion line, with six columns, must have six tokens, or seven when
// the last is "special".
bool ParseKind(const SourceLine& line, const Section& section, const std::string& file, Diagnostics& diagnostics,
               ItemKind& kind) {
    auto fail = [&](const std::string& what) {
        diagnostics.Add(file, line.number, "syntax", what);
        return false;
    };
    const std::vector<Token>& t = line.tokens;
    const size_t columns = section.columns.size();
    // The extra token is matched by its text alone, whether or not it was quoted.
    const bool special = t.size() == columns + 1 && t.back().text == "special";
    if (t.size() != columns && !special) {
        return fail(std::string("a ") + section.word + " line has " + std::to_string(columns) +
                    " columns (and maybe \"special\"), this one has " + std::to_string(t.size()));
    }
    kind.inUse = 1;
    kind.type = section.type;
    kind.special = special ? 1 : 0;
    // Sections without a depth column (potion, wand, accessory, food) get depth 0. Other fields
    // that are not in the layout keep the value the ItemKind had when it was made.
    kind.depthLevel = 0;
    for (size_t i = 0; i < columns; ++i) {
        const std::string& text = t[i].text;
        int64_t a = 0;
        int64_t b = 0;
        // Limits each number to ±1e9 so that it fits int32_t before the cast; 3000000000 is
        // refused instead of wrapping.
        auto small = [](int64_t value) { return value >= -1000000000 && value <= 1000000000; };
        // Parses the current column's text into a, checks its range and stores it. On failure it
        // returns fail's false, and the message names the column.
        auto number = [&](const char* what, int32_t& field) {
            if (!ParseNumber(text, a) || !small(a)) return fail(std::string(what) + " is not a number: \"" + text + "\"");
            field = static_cast<int32_t>(a);
            return true;
        };
        bool ok = true;
        switch (section.columns[i]) {
        case Column::kName:
            if (!t[i].quoted) return fail("the name comes first, in double quotes");
            // A name as long as the field is refused, so at least one zero byte always ends it.
            // The memset clears any bytes after the name.
            if (text.size() >= sizeof kind.name) return fail("the name \"" + text + "\" is too long for its field");
            std::memset(kind.name, 0, sizeof kind.name);
            std::memcpy(kind.name, text.data(), text.size());
            break;
        case Column::kSubtype: {
            const auto found = section.subtypes.find(text);
            if (found == section.subtypes.end()) return fail("unknown " + std::string(section.word) + " kind \"" + text + "\"");
            (section.type == kItemMaterial ? kind.secondValue : kind.subtype) = found->second;
            break;
        }
        case Column::kGlyph:
            if (text.size() != 1) return fail("the glyph is one character, not \"" + text + "\"");
            kind.glyph = static_cast<uint8_t>(text[0]);
            break;
        case Column::kColour:
            // A negative index marks a colour word that is not known.
            kind.colourIndex = ParseColourIndex(text);
            if (kind.colourIndex < 0) return fail("unknown colour \"" + text + "\"");
            break;
        case Column::kDepth:
            ok = number("the depth", kind.depthLevel);
            break;
        case Column::kDamage:
            // "2-5" gives power 2 (the minimum) and secondValue 5 (the maximum); CheckFields later
            // requires 0 <= min <= max.
            if (!ParsePair(text, '-', a, b) || !small(a) || !small(b)) return fail("the damage is written min-max, not \"" + text + "\"");
            kind.power = static_cast<int32_t>(a);
            kind.secondValue = static_cast<int32_t>(b);
            break;
        case Column::kPower:
            ok = number("the power", kind.power);
            break;
        case Column::kSecond:
            // Only food has this column. The warmth stored here is added to the body temperature
            // in CheckKits.
            ok = number("the warmth", kind.secondValue);
            break;
        case Column::kDurability:
            ok = number("the durability", kind.maxDurability);
            break;
        case Column::kWeight:
            ok = number("the weight", kind.weight);
            break;
        case Column::kValue:
            ok = number("the value", kind.baseValue);
            break;
        }
        // The number lambda has already reported the failure, so nothing more is added here.
        if (!ok) return false;
    }
    return true;
}

// ---- the rules ----

struct Rules {
    // Rules holds references only, so it is made per call in CheckItemSource and CheckItemGlyphs
    // and must not outlive the source or the diagnostics.
    const ItemSource& source;
    Diagnostics& diagnostics;

    // Reports at the kind's own line, with its quoted name in front. This relies on source.lines
    // and source.kinds running in step, which ParseItemSource keeps.
    void Broke(size_t index, const char* rule, const std::string& message) const {
        diagnostics.Add(source.file, source.lines[index], rule, "\"" + std::string(source.kinds[index].name) + "\": " + message);
    }
    void BrokeFile(const char* rule, const std::string& message) const { diagnostics.Add(source.file, 0, rule, message); }
    // Something of a type is missing or too much: point at the type's section.
    void BrokeSection(int32_t type, const char* rule, const std::string& message) const {
        const auto head = source.sectionLines.find(type);
        diagnostics.Add(source.file, head == source.sectionLines.end() ? 0 : head->second, rule, message);
    }

    // The kind with this exact name, or -1.
    int Find(const std::string& name) const {
        // The first match wins; a repeated name is reported by CheckFields.
        for (size_t i = 0; i < source.kinds.size(); ++i) {
            if (name == source.kinds[i].name) return static_cast<int>(i);
        }
        return -1;
    }
};

// Matches every subtype in the checks. Ammunition in kKitParts uses it because ammunition has no
// subtype column.
constexpr int32_t kAnySubtype = -1;

// A name the game looks up, with the type and subtype it expects that kind to have.
struct NamedKind {
    const char* name;
    int32_t type;
    int32_t subtype;
};

// What each kind of a starting kit is for.
struct KitPart {
    // A pointer to a name member, so one row reads the same piece from each kit.
    const char* StartingKit::*name;
    int32_t type;
    int32_t subtype;
};
// One row for each kit piece, with the type and subtype the game uses that piece as.
constexpr KitPart kKitParts[] = {
    {&StartingKit::missiles, kItemAmmunition, kAnySubtype}, {&StartingKit::twoHanded, kItemWeapon, kSubtypeTwoHanded},
    {&StartingKit::oneHanded, kItemWeapon, kSubtypeOneHanded}, {&StartingKit::bow, kItemWeapon, kSubtypeRanged},
    {&StartingKit::shield, kItemArmour, kSubtypeShield},
};
// Every kit part is read from both kits, so a name they share is listed, and checked, twice.
constexpr const StartingKit* kKits[] = {&kOrdinaryKit, &kShortcutKit};

// Every kind the game finds by its name, as what the game needs it.
const std::vector<NamedKind>& NamedKinds() {
    // Filled once: the game's named kinds first, then each kit part from each kit, then every
    // garment of the shortcut suits.
    static const std::vector<NamedKind> named = [] {
        std::vector<NamedKind> kinds;
        for (const NamedItemKind& kind : kNamedItemKinds) kinds.push_back({kind.name, kind.type, kAnySubtype});
        for (const KitPart& part : kKitParts) {
            for (const StartingKit* kit : kKits) kinds.push_back({kit->*part.name, part.type, part.subtype});
        }
        for (const KitSuit& suit : kShortcutSuits) {
            for (const KitGarment& garment : suit.garments) kinds.push_back({garment.name, suit.type, garment.subtype});
        }
        return kinds;
    }();
    return named;
}

// Names the game's own tables fix; they keep their length even where it is
// too long for the longest prefix (those prefixes are simply never rolled for them).
bool IsFixedName(const std::string& name) {
    // The names from NamedKinds together with those of the paired garment table; names in this set
    // are exempt from the length limit.
    static const std::set<std::string> fixedNames = [] {
        std::set<std::string> names;
        for (const NamedKind& kind : NamedKinds()) names.insert(kind.name);
        for (const PairedGarment& pair : kPairedGarments) names.insert(pair.name);
        return names;
    }();
    return fixedNames.count(name) > 0;
}

// Checks each kind's own fields: unique lower-case names, name length, a visible glyph, sign and
// depth ranges, durability, damage order, plus the total number of kinds.
void CheckFields(const Rules& rules) {
    std::set<std::string> names;
    for (size_t i = 0; i < rules.source.kinds.size(); ++i) {
        const ItemKind& kind = rules.source.kinds[i];
        const std::string name = kind.name;
        // insert fails on a repeat, so every later kind with a name is reported and the first one
        // is not.
        if (!names.insert(name).second) rules.Broke(i, "unique names", "another kind has this name");
        for (char c : name) {
            // The cast to unsigned char is needed because isupper is undefined for negative char
            // values.
            if (std::isupper(static_cast<unsigned char>(c))) {
                rules.Broke(i, "lower case", "names are shown in lower case");
                break;
            }
        }
        // 63 is the limit unless the type sets its own: a 21-character weapon name is reported
        // unless IsFixedName accepts it. An empty name is reported even when it is fixed.
        size_t limit = 63;
        if (kind.type == kItemWeapon) limit = 20;
        if (kind.type == kItemArmour) limit = 19;
        if (kind.type == kItemCloth) limit = 24;
        if (name.empty() || (name.size() > limit && !IsFixedName(name))) {
            rules.Broke(i, "name length", std::string(TypeName(kind.type)) + " names have 1 to " + std::to_string(limit) +
                                              " characters, so that every prefix fits");
        }
        // 33..126 is printable ASCII without the space.
        if (kind.glyph < 33 || kind.glyph > 126) rules.Broke(i, "value range", "the glyph is a visible character");
        if (kind.weight < 0 || kind.baseValue < 0) rules.Broke(i, "value range", "weight and value are 0 or more");
        // These are the same types whose depth windows CheckRandomCoverage walks through.
        const bool windowed = kind.type == kItemArmour || kind.type == kItemCloth || kind.type == kItemWeapon ||
                              kind.type == kItemAmmunition || kind.type == kItemValuable || kind.type == kItemMaterial;
        if (windowed && (kind.depthLevel < 0 || kind.depthLevel > kDeepestItemDepth)) {
            rules.Broke(i, "value range", "depths are 0.." + std::to_string(kDeepestItemDepth));
        }
        const bool worn = kind.type == kItemArmour || kind.type == kItemCloth || kind.type == kItemWeapon;
        if (worn && kind.maxDurability < 1) rules.Broke(i, "value range", "worn items have a durability of 1 or more");
        // Weapons and ammunition keep the minimum damage in power and the maximum in secondValue.
        if ((kind.type == kItemWeapon || kind.type == kItemAmmunition) &&
            (kind.power < 0 || kind.secondValue < kind.power)) {
            rules.Broke(i, "value range", "damage is written min-max with 0 <= min <= max");
        }
        if ((kind.type == kItemArmour || kind.type == kItemCloth) && kind.power < 0) {
            rules.Broke(i, "value range", "armour and warmth are 0 or more");
        }
    }
    // BuildItemFile writes only kItemKindCount records, so any kinds past that number would not
    // reach the file.
    if (rules.source.kinds.size() > static_cast<size_t>(kItemKindCount)) {
        rules.BrokeFile("kind count", "the file holds " + std::to_string(kItemKindCount) +
                                          " kinds at most, the source has " + std::to_string(rules.source.kinds.size()));
    }
}

// Both ends of each range count as inside.
constexpr bool InRanges(std::span<const PropertyRange> ranges, int32_t property) {
    for (const PropertyRange& range : ranges) {
        if (property >= range.first && property <= range.last) return true;
    }
    return false;
}

// Every property is read on the one accessory or the other, never on both.
constexpr bool EachPropertyOnOneAccessory() {
    // Evaluated at compile time. Equal answers mean a property belongs to both accessories or to
    // neither, and either case fails the static_assert.
    for (int32_t property = kPropertyCalmMind; property <= kHighestAccessoryProperty; ++property) {
        if (InRanges(kAmuletPropertyRanges, property) == InRanges(kRingPropertyRanges, property)) return false;
    }
    return true;
}
static_assert(EachPropertyOnOneAccessory(), "each property is an amulet's or a ring's");

// The ranges as a message gives them: "1..8 and 32..35".
std::string RangesText(std::span<const PropertyRange> ranges) {
    // Ranges are joined in the order they are given, for example "1..8 and 32..35".
    std::string text;
    for (const PropertyRange& range : ranges) {
        if (!text.empty()) text += " and ";
        text += std::to_string(range.first) + ".." + std::to_string(range.last);
    }
    return text;
}

// The effect of a potion or wand kind is one the game knows; counted in `effects` by id.
void CountEffect(const Rules& rules, size_t index, int32_t effectCount, std::vector<int>& effects, const char* rule,
                 const char* what) {
    // The effect id is stored in power. An id out of range is reported and left uncounted, which
    // keeps the index into effects within bounds; slot 0 is never used.
    const int32_t effect = rules.source.kinds[index].power;
    if (effect < 1 || effect > effectCount) {
        rules.Broke(index, rule, std::string("a ") + what + "'s effect is 1.." + std::to_string(effectCount));
    } else {
        ++effects[effect];
    }
}

// Checks that there are no more potions, wands, rings or amulets than the game has unidentified
// looks for, and that each effect and each property belongs to exactly one kind.
void CheckAppearances(const Rules& rules) {
    int potions = 0;
    int wands = 0;
    std::map<int32_t, int> ringProperties;
    std::map<int32_t, int> amuletProperties;
    // One extra slot so that effect ids 1..count can index the vector directly.
    std::vector<int> potionEffects(kPotionEffectCount + 1, 0);
    std::vector<int> wandEffects(kWandEffectCount + 1, 0);
    for (size_t i = 0; i < rules.source.kinds.size(); ++i) {
        const ItemKind& kind = rules.source.kinds[i];
        const std::string name = kind.name;
        if (kind.type == kItemPotion) {
            ++potions;
            CountEffect(rules, i, kPotionEffectCount, potionEffects, "potion effects", "potion");
            // "potion of " may appear anywhere in the name, not only at its start.
            if (name.find("potion of ") == std::string::npos) {
                rules.Broke(i, "potion effects", "potion names read \"potion of ...\" so that they have a plural");
            }
        }
        if (kind.type == kItemWand) {
            ++wands;
            CountEffect(rules, i, kWandEffectCount, wandEffects, "wand effects", "wand");
            if (kind.maxDurability < 1) rules.Broke(i, "wand effects", "a wand has at least 1 charge");
        }
        if (kind.type == kItemAccessory) {
            if (kind.subtype == kSubtypeRing) {
                // Counted even when the property is out of range, so the ring total below includes
                // such kinds as well.
                ++ringProperties[kind.power];
                if (!InRanges(kRingPropertyRanges, kind.power)) {
                    rules.Broke(i, "accessory properties",
                                "rings are read for properties " + RangesText(kRingPropertyRanges) + " only");
                }
            } else if (kind.subtype == kSubtypeAmulet) {
                ++amuletProperties[kind.power];
                if (!InRanges(kAmuletPropertyRanges, kind.power)) {
                    rules.Broke(i, "accessory properties",
                                "amulets are read for properties " + RangesText(kAmuletPropertyRanges) + " only");
                }
            } else {
                // A kind that is neither a ring nor an amulet is reported and is not counted
                // toward either limit.
                rules.Broke(i, "appearance limits", "an accessory is a ring or an amulet");
            }
        }
    }
    // Reports at the type's section header when count goes over most.
    auto limit = [&](int32_t type, int count, int most, const char* what) {
        if (count > most) {
            rules.BrokeSection(type, "appearance limits", std::to_string(count) + " " + what + ": there are " +
                                                     std::to_string(most) + " unidentified looks for them");
        }
    };
    int rings = 0;
    int amulets = 0;
    // Adding the counts for every property gives the number of ring kinds.
    for (const auto& entry : ringProperties) rings += entry.second;
    for (const auto& entry : amuletProperties) amulets += entry.second;
    limit(kItemPotion, potions, kPotionLookCount, "potion kinds");
    limit(kItemWand, wands, kWandLookCount, "wand kinds");
    limit(kItemAccessory, rings, kRingLookCount, "ring kinds");
    limit(kItemAccessory, amulets, kAmuletLookCount, "amulet kinds");
    auto oneEach = [&](int32_t type, const std::vector<int>& effects, int32_t effect, const char* rule, const char* what) {
        // The loop below goes up to the larger effect count, so ids past this type's own count are
        // skipped. If potions had 20 effects and wands 10, id 15 would be checked for potions
        // only.
        if (effect >= static_cast<int32_t>(effects.size()) || effects[effect] == 1) return;
        rules.BrokeSection(type, rule, std::to_string(effects[effect]) + " " + what + " kinds of effect " +
                                           std::to_string(effect) + ": each effect has one");
    };
    for (int32_t effect = 1; effect <= std::max(kPotionEffectCount, kWandEffectCount); ++effect) {
        oneEach(kItemPotion, potionEffects, effect, "potion effects", "potion");
        oneEach(kItemWand, wandEffects, effect, "wand effects", "wand");
    }
    // The static_assert puts each property on exactly one accessory, so only that accessory's map
    // is read. operator[] gives 0 for a property no kind has, and that is reported. A ring given
    // an amulet property is not counted here.
    for (int32_t property = kPropertyCalmMind; property <= kHighestAccessoryProperty; ++property) {
        const bool amulet = InRanges(kAmuletPropertyRanges, property);
        const int count = amulet ? amuletProperties[property] : ringProperties[property];
        if (count != 1) {
            rules.BrokeSection(kItemAccessory, "accessory properties", std::to_string(count) + (amulet ? " amulet" : " ring") +
                                                        " kinds of property " + std::to_string(property) +
                                                        ": each property has one");
        }
    }
}

// Each name the game needs has to exist with the expected type, and with the expected subtype
// unless that is kAnySubtype.
void CheckNamedKinds(const Rules& rules) {
    for (const NamedKind& wanted : NamedKinds()) {
        const int index = rules.Find(wanted.name);
        if (index < 0) {
            rules.BrokeSection(wanted.type, "named kinds", std::string("no kind is named \"") + wanted.name + "\"");
            continue;
        }
        const ItemKind& kind = rules.source.kinds[index];
        if (kind.type != wanted.type || (wanted.subtype != kAnySubtype && kind.subtype != wanted.subtype)) {
            rules.Broke(index, "named kinds",
                        std::string("the game needs it as a ") + TypeName(wanted.type) +
                            (wanted.subtype != kAnySubtype ? " of subtype " + std::to_string(wanted.subtype) : ""));
        }
    }
    // The starting kits set the hand swap slot by position after sorting by kind.
    std::vector<std::pair<const char*, const char*>> before;
    // Each kit's bow must come before its one-handed weapon, and the arrow before each kit's
    // missiles. The order is that of the source, since the index of a kind is its position.
    for (const StartingKit* kit : kKits) before.emplace_back(kit->bow, kit->oneHanded);
    for (const StartingKit* kit : kKits) before.emplace_back(kArrowName, kit->missiles);
    for (const auto& [first, second] : before) {
        const int a = rules.Find(first);
        const int b = rules.Find(second);
        // Pairs with a missing name are skipped here. The report goes to the first name of the
        // pair, the one that comes too late.
        if (a >= 0 && b >= 0 && a > b) {
            rules.Broke(a, "kind order", std::string("comes before \"") + second + "\" in the kind order");
        }
    }
}

// Checks the weights, durabilities and warmth of the shortcut start's kit against what a fresh,
// weak character can carry, wear and eat.
void CheckKits(const Rules& rules) {
    // Summed wide: a weight may be as large as a billion.
    auto weight = [&](const char* name) -> int64_t {
        // An absent kit piece (nullptr) and a name with no kind both weigh 0.
        const int index = name == nullptr ? -1 : rules.Find(name);
        return index < 0 ? 0 : rules.source.kinds[index].weight;
    };
    const int arrow = rules.Find(kArrowName);
    // Arrows must weigh nothing, since an archer starts with a whole stack of them.
    if (arrow >= 0 && rules.source.kinds[arrow].weight != 0) {
        rules.Broke(arrow, "kit weight", "arrows weigh 0: an archer starts with " +
                                             std::to_string(PiecesOf(kBowAndArrows, kShortcutKit).arrows) + " of them");
    }
    // The shortcut start's kits, by weaponry, with the missiles of the training that offers it.
    int64_t wear = 0;
    // Each garment of every shortcut suit, all of which are part of every kit.
    for (const KitSuit& suit : kShortcutSuits) {
        for (const KitGarment& garment : suit.garments) wear += weight(garment.name);
    }
    // Garments and firemeads are the same whatever the weaponry, so they are summed once.
    const int64_t common = wear + kShortcutKit.firemeads * weight(kFiremeadName);
    static const char* const kWeaponryWords[] = {"two-handed weapon", "weapon and shield", "two weapons",
                                                 "weapon and bow",    "bow and arrows",    "bow and weapon"};
    // Makes sure there is one word per weaponry, indexed from weaponry - kFirstWeaponry.
    static_assert(std::size(kWeaponryWords) == kLastWeaponry - kFirstWeaponry + 1, "words for each weaponry");
    // The weakest character starts with strength 8: capacity 200, burdened above 150.
    for (int32_t weaponry = kFirstWeaponry; weaponry <= kLastWeaponry; ++weaponry) {
        // Each weaponry adds its two pieces, the missiles of the training that offers it, and any
        // arrows of its own.
        const WeaponryPieces pieces = PiecesOf(weaponry, kShortcutKit);
        const int32_t missiles = MissileCount(TrainingOffering(static_cast<Weaponry>(weaponry)));
        const int64_t kit = common + weight(pieces.first) + weight(pieces.second) +
                            missiles * weight(kShortcutKit.missiles) + pieces.arrows * weight(kArrowName);
        // With a common weight of 100 and pieces of 20 and 15 and no missiles, the kit weighs 135
        // and passes; a total of 151 would be reported.
        if (kit > 150) {
            rules.BrokeFile("kit weight", std::string("the shortcut kit with ") + kWeaponryWords[weaponry - kFirstWeaponry] +
                                              " weighs " + std::to_string(kit) +
                                              ": a character of strength 8 is burdened above 150");
        }
    }
    for (const KitSuit& suit : kShortcutSuits) {
        for (const KitGarment& garment : suit.garments) {
            const int index = rules.Find(garment.name);
            // A garment whose maximum is below the durability the kit hands out is reported.
            if (index >= 0 && rules.source.kinds[index].maxDurability < suit.durability) {
                const std::string durability = std::to_string(suit.durability);
                rules.Broke(index, "kit durability", "the kit gives it durability " + durability + ", so its maximum is " +
                                                         durability + " or more");
            }
        }
    }
    // A meal that would warm the body past the top of the hot band is stopped and the rest thrown away.
    const int firemead = rules.Find(kFiremeadName);
    // The start temperature plus the firemead's warmth (its secondValue) must not go past
    // kHotUpTo.
    if (firemead >= 0 && kStartingBodyTemperature + rules.source.kinds[firemead].secondValue > kHotUpTo) {
        const std::string start = std::to_string(kStartingBodyTemperature);
        rules.Broke(firemead, "warmth", "a fresh character (temperature " + start + ") must be able to finish it");
    }
}

// The depth windows of the random item choice. Every possible window of a
// category must hold a kind of it, or the draw never ends.
void CheckRandomCoverage(const Rules& rules) {
    // These types are drawn from a depth window; the four types at the end are checked only for
    // having at least one kind.
    const int32_t windowed[] = {kItemArmour, kItemCloth, kItemWeapon, kItemAmmunition, kItemValuable, kItemMaterial};
    for (int32_t type : windowed) {
        // Kinds of the type at each depth; the arrow is taken at any depth, so it does not count.
        std::vector<int> atDepth(kDeepestItemDepth + 1, 0);
        // Only in-use, non-special kinds whose depth is in range count here.
        for (const ItemKind& kind : rules.source.kinds) {
            if (kind.inUse != 0 && kind.type == type && kind.special == 0 && std::string(kind.name) != kArrowName &&
                kind.depthLevel >= 0 && kind.depthLevel <= kDeepestItemDepth) {
                ++atDepth[kind.depthLevel];
            }
        }
        const bool weaponLike = type == kItemWeapon || type == kItemAmmunition;
        std::set<std::pair<int32_t, int32_t>> reported;
        // Simulates item levels from -5 to 80 and every combination of window shifts.
        for (int32_t level = -5; level <= 80; ++level) {
            // hi moves by +11 (rare), +0..3 and -1; lo by -11 (rare) and -0..3.
            for (int32_t hiShift : {-1, 0, 1, 2, 3, 10, 11, 12, 13, 14}) {
                for (int32_t loShift : {0, -1, -2, -3, -11, -12, -13, -14}) {
                    // For level 10 with no shifts, a non-weapon window is 3..17. For weapons it
                    // narrows by 4 at each end to 7..13. From level 49 upward the weapon window is
                    // always 45..kDeepestItemDepth.
                    int32_t hi = std::clamp(level + 7 + hiShift, 5, kDeepestItemDepth);
                    int32_t lo = std::max(level - 7 + loShift, 0);
                    if (weaponLike) {
                        hi -= 4;
                        lo += 4;
                        if (level < 49) {
                            // When a shallow weapon window's top falls below 5, the window opens
                            // down to depth 0.
                            if (hi < 5) lo = 0;
                        } else {
                            lo = 45;
                            hi = kDeepestItemDepth;
                        }
                    }
                    lo = std::max(lo, 0);
                    // After narrowing, lo can pass hi; swapping them keeps a window to check
                    // instead of an empty one.
                    if (lo > hi) std::swap(lo, hi);
                    int found = 0;
                    for (int32_t depth = lo; depth <= std::min(hi, kDeepestItemDepth); ++depth) found += atDepth[depth];
                    // Each distinct lo..hi window is reported once, with the first level that
                    // asked for it.
                    if (found == 0 && reported.insert({lo, hi}).second) {
                        rules.BrokeSection(type, "random coverage", std::string("no ") + TypeName(type) + " kind at depths " +
                                                               std::to_string(lo) + ".." + std::to_string(hi) +
                                                               " (asked for at item level " + std::to_string(level) + ")");
                    }
                }
            }
        }
    }
    // For these types any in-use kind will do, special ones included.
    for (int32_t type : {kItemPotion, kItemWand, kItemAccessory, kItemFood}) {
        bool found = false;
        for (const ItemKind& kind : rules.source.kinds) found = found || (kind.inUse != 0 && kind.type == type);
        if (!found) rules.BrokeSection(type, "random coverage", std::string("no ") + TypeName(type) + " kind at all");
    }
}

// The deep smith turns a material of a tier into armour of the deeper crafted
// depth, named after the tier, or a weapon of either crafted depth.
void CheckCrafting(const Rules& rules) {
    // Indexed by tier - 1. Tier 3 armour, for example, must have a name starting with "iron".
    static const char* const armourTiers[] = {"leather", "bronze", "iron", "mithril", "dragon scale"};
    static_assert(static_cast<int32_t>(std::size(armourTiers)) == kMaterialTierCount,
                  "one armour name for each material tier");
    std::map<int32_t, int> perTier;
    for (size_t i = 0; i < rules.source.kinds.size(); ++i) {
        const ItemKind& kind = rules.source.kinds[i];
        if (kind.type != kItemMaterial) continue;
        // A material's tier is stored in power and its craft class in secondValue, as ParseKind
        // put them.
        if (kind.power < 1 || kind.power > kMaterialTierCount) {
            rules.Broke(i, "crafting", "a material's tier is 1.." + std::to_string(kMaterialTierCount));
        }
        if (kind.secondValue < kCraftArmour || kind.secondValue > kHighestCraftClass) {
            rules.Broke(i, "crafting", "a material's craft class is " + std::to_string(kCraftArmour) + ".." +
                                           std::to_string(kHighestCraftClass));
        }
        // Out-of-range tiers are counted too, but only tiers 1..kMaterialTierCount are read below.
        ++perTier[kind.power];
    }
    // The first kind that IsCraftedKind accepts for the wish and depth, or -1 when there is none.
    auto firstAt = [&](int32_t type, int32_t subtype, int32_t depth) {
        for (size_t i = 0; i < rules.source.kinds.size(); ++i) {
            if (IsCraftedKind(rules.source.kinds[i], CraftWish{type, subtype}, depth)) return static_cast<int>(i);
        }
        return -1;
    };
    for (int32_t tier = 1; tier <= kMaterialTierCount; ++tier) {
        // operator[] gives 0 for a tier with no material at all, and that tier is reported too.
        if (perTier[tier] < 2) {
            rules.BrokeSection(kItemMaterial, "crafting", std::to_string(perTier[tier]) + " material kinds of tier " + std::to_string(tier) +
                                            ": exchange needs at least two");
        }
        // Goes through the subtype values from kSubtypeHelmet to kSubtypeChest.
        for (int32_t subtype = kSubtypeHelmet; subtype <= kSubtypeChest; ++subtype) {
            const int found = firstAt(kItemArmour, subtype, DeeperCraftedDepth(tier));
            if (found < 0) {
                rules.BrokeSection(kItemArmour, "crafting", "no armour of subtype " + std::to_string(subtype) + " at depth " +
                                                std::to_string(DeeperCraftedDepth(tier)) + " for tier " + std::to_string(tier));
            } else if (std::string(rules.source.kinds[found].name).rfind(armourTiers[tier - 1], 0) != 0) {
                rules.Broke(found, "crafting", std::string("tier ") + std::to_string(tier) + " armour is " +
                                                   armourTiers[tier - 1]);
            }
        }
        for (int32_t subtype : {kSubtypeOneHanded, kSubtypeTwoHanded, kSubtypeRanged}) {
            for (int32_t depth : {DeeperCraftedDepth(tier), ShallowerCraftedDepth(tier)}) {
                if (firstAt(kItemWeapon, subtype, depth) < 0) {
                    rules.BrokeSection(kItemWeapon, "crafting", "no weapon of subtype " + std::to_string(subtype) + " at depth " +
                                                    std::to_string(depth) + " for tier " + std::to_string(tier));
                }
            }
        }
    }
}

// Every name of the "a pair of" article table is a kind of its tier.
void CheckPairedNames(const Rules& rules) {
    // A paired name is reported if no kind has it, or if its kind has another type or subtype.
    for (const PairedGarment& pair : kPairedGarments) {
        const int index = rules.Find(pair.name);
        if (index < 0) {
            rules.BrokeSection(pair.type, "paired names", std::string("no kind is named \"") + pair.name + "\"");
        } else if (rules.source.kinds[index].type != pair.type || rules.source.kinds[index].subtype != pair.subtype) {
            rules.Broke(index, "paired names", std::string("a pair of these is a ") + TypeName(pair.type) +
                                                   " of subtype " + std::to_string(pair.subtype));
        }
    }
}

}  // namespace

// Reads the text into kinds, kind lines and section header lines, adding a diagnostic for each
// line that cannot be read. A header is a token that is not quoted, is longer than 2 characters
// and is bracketed, such as [weapon]. An unknown header clears the section, so every line after it
// is reported until the next known header.
ItemSource ParseItemSource(const std::string& text, const std::string& file, Diagnostics& diagnostics) {
    ItemSource source;
    source.file = file;
    const Section* section = nullptr;
    for (const SourceLine& line : SplitSourceLines(text, file, diagnostics)) {
        const std::string& first = line.tokens.front().text;
        if (!line.tokens.front().quoted && first.size() > 2 && first.front() == '[' && first.back() == ']') {
            section = nullptr;
            for (const Section& candidate : Sections()) {
                if (first == std::string("[") + candidate.word + "]") section = &candidate;
            }
            if (section == nullptr) {
                diagnostics.Add(file, line.number, "syntax", "unknown section " + first);
            } else {
                // Recorded so that BrokeSection can point at the header line.
                source.sectionLines.emplace(section->type, line.number);
            }
            continue;
        }
        if (section == nullptr) {
            diagnostics.Add(file, line.number, "syntax", "a kind stands in a section such as [weapon]");
            continue;
        }
        ItemKind kind;
        // A line that fails is left out of kinds and lines alike, so the later checks never see
        // it.
        if (!ParseKind(line, *section, file, diagnostics, kind)) continue;
        source.kinds.push_back(kind);
        source.lines.push_back(line.number);
    }
    return source;
}

// Every group only reads the source and adds diagnostics, so a single run collects all broken
// rules in this fixed order.
void CheckItemSource(const ItemSource& source, Diagnostics& diagnostics) {
    const Rules rules{source, diagnostics};
    CheckFields(rules);
    CheckAppearances(rules);
    CheckNamedKinds(rules);
    CheckKits(rules);
    CheckRandomCoverage(rules);
    CheckCrafting(rules);
    CheckPairedNames(rules);
}

// Reports each item whose glyph is also a monster's. emplace keeps the first monster kind seen for
// a glyph, and the demon glyph then replaces whatever was stored for it.
void CheckItemGlyphs(const ItemSource& source, const MonsterSource& monsters, Diagnostics& diagnostics) {
    std::map<uint8_t, std::string> monsterGlyphs;
    for (const MonsterKind& kind : monsters.kinds) {
        monsterGlyphs.emplace(static_cast<uint8_t>(kind.glyph), "the monster kind \"" + std::string(kind.name) + "\"");
    }
    monsterGlyphs[static_cast<uint8_t>(kDemonGlyph)] = "the unique demons";
    const Rules rules{source, diagnostics};
    for (size_t i = 0; i < source.kinds.size(); ++i) {
        const auto found = monsterGlyphs.find(source.kinds[i].glyph);
        if (found == monsterGlyphs.end()) continue;
        rules.Broke(i, "glyphs", std::string("its glyph '") + static_cast<char>(found->first) + "' is also that of " +
                                     found->second + ": on the map it would pass for a monster");
    }
}

// Writes the version, then exactly kItemKindCount records. Kinds past that number are dropped,
// which CheckFields reports, and missing ones are filled with the unused record.
std::vector<uint8_t> BuildItemFile(const ItemSource& source) {
    FieldWriter writer;
    writer.Write(gameVersion);
    const ItemKind unused;  // in use 0, type -1: the appearance shuffle passes it by
    for (int32_t index = 0; index < kItemKindCount; ++index) {
        const bool inSource = static_cast<size_t>(index) < source.kinds.size();
        WriteItemKindRecord(writer, inSource ? source.kinds[index] : unused);
    }
    return writer.bytes;
}

// Gives the total, the count per section type in Sections order, and the windowed kinds in depth
// bands of ten: 0-9, 10-19 and so on, with the last band cut off at kDeepestItemDepth.
std::string SummarizeItems(const ItemSource& source) {
    std::string text = "items: " + std::to_string(source.kinds.size()) + " kinds\n  per type:";
    for (const Section& section : Sections()) {
        int count = 0;
        for (const ItemKind& kind : source.kinds) count += kind.type == section.type ? 1 : 0;
        text += " " + std::string(section.word) + " " + std::to_string(count);
    }
    text += "\n  armour, cloth, weapons, ammunition, valuables and materials per depth band:";
    for (int32_t low = 0; low <= kDeepestItemDepth; low += 10) {
        const int32_t high = std::min(low + 9, kDeepestItemDepth);
        int count = 0;
        for (const ItemKind& kind : source.kinds) {
            const bool windowed = kind.type == kItemArmour || kind.type == kItemCloth || kind.type == kItemWeapon ||
                                  kind.type == kItemAmmunition || kind.type == kItemValuable || kind.type == kItemMaterial;
            // A kind whose depth is outside 0..kDeepestItemDepth falls in no band.
            count += windowed && kind.depthLevel >= low && kind.depthLevel <= high ? 1 : 0;
        }
        text += "  " + std::to_string(low) + "-" + std::to_string(high) + ": " + std::to_string(count);
    }
    return text + "\n";
}
