/*
 * Turns the monster kinds source into checked records and a binary file, in a fixed order of
 * calls. ParseMonsterSource splits the text into token lines, and ParseKind turns each line into a
 * MonsterKind or a syntax diagnostic. CheckMonsterSource then checks the parsed kinds against the
 * description table's names and order, value ranges, level curves, distinct map looks, ability use
 * and level coverage; Qualifies stands in for spawning in the coverage check. BuildMonsterFile
 * writes the version and a fixed number of records, and SummarizeMonsters counts kinds for a
 * report. The kinds and lines vectors of MonsterSource are kept parallel, so index i of one
 * belongs to index i of the other.
 */
#include "data_compiler/monster_source.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>

#include "monsters/monster_descriptions.h"
#include "monsters/monster_kinds.h"
#include "world/game_status.h"
#include "world/monster_abilities.h"
#include "world/terrain.h"
#include "world/unique_demon_names.h"
#include "world/variant_words.h"

namespace {

// The name, glyph, colour, level, hit points, damage, to-hit, dodge, armour, speed, experience,
// regeneration, ability, attack and body columns, read by index 0 to 14 in ParseKind.
constexpr size_t kColumns = 15;

// Ability names are tried before numbers, so a name written as digits cannot clash; a number must
// lie in 0..kHighestMonsterAbility, and -1 means neither matched.
int32_t ParseAbility(const std::string& text) {
    for (const MonsterAbilityName& row : kMonsterAbilityNames) {
        if (text == row.name) return row.ability;
    }
    int64_t number = 0;
    if (ParseNumber(text, number) && number >= 0 && number <= kHighestMonsterAbility) return static_cast<int32_t>(number);
    return -1;
}

// Reads one kind line; false (with a syntax error) when a column is malformed.
bool ParseKind(const SourceLine& line, const std::string& file, Diagnostics& diagnostics, MonsterKind& kind) {
    // Records the syntax error and returns false, so each check below can end the parse with a
    // single return; only the first broken column of a line is reported.
    auto fail = [&](const std::string& what) {
        diagnostics.Add(file, line.number, "syntax", what);
        return false;
    };
    if (line.tokens.size() != kColumns) {
        return fail("a kind line has " + std::to_string(kColumns) + " columns, this one has " +
                    std::to_string(line.tokens.size()));
    }
    const std::vector<Token>& t = line.tokens;
    if (!t[0].quoted) return fail("the name comes first, in double quotes");
    // Using >= keeps at least one byte of the name field past the copied characters.
    if (t[0].text.size() >= sizeof kind.name) return fail("the name \"" + t[0].text + "\" is too long for its field");
    std::memcpy(kind.name, t[0].text.data(), t[0].text.size());
    if (t[1].text.size() != 1) return fail("the glyph is one character, not \"" + t[1].text + "\"");
    kind.glyph = t[1].text[0];
    kind.colourIndex = ParseColourIndex(t[2].text);
    if (kind.colourIndex < 0) return fail("unknown colour \"" + t[2].text + "\"");

    // Scratch values shared by the two lambdas below; ParseNumber yields 64 bits, so each lambda
    // checks the 32-bit range before narrowing.
    int64_t a = 0;
    int64_t b = 0;
    auto number = [&](const Token& token, const char* what, int32_t& field) {
        if (!ParseNumber(token.text, a) || a < INT32_MIN || a > INT32_MAX) return fail(std::string(what) + " is not a number");
        field = static_cast<int32_t>(a);
        return true;
    };
    auto pair = [&](const Token& token, char separator, const char* what, int32_t& first, int32_t& second) {
        if (!ParsePair(token.text, separator, a, b) || a < INT32_MIN || a > INT32_MAX || b < INT32_MIN || b > INT32_MAX) {
            return fail(std::string(what) + " is written a" + separator + "b, not \"" + token.text + "\"");
        }
        first = static_cast<int32_t>(a);
        second = static_cast<int32_t>(b);
        return true;
    };
    // The || chain stops at the first failing column, whose lambda has already added the
    // diagnostic, so nothing more is reported here.
    if (!number(t[3], "the level", kind.level) || !number(t[4], "the hit points", kind.hitPoints) ||
        !pair(t[5], '-', "the damage", kind.damageBound1, kind.damageBound2) ||
        !number(t[6], "the to-hit threshold", kind.toHitThreshold) || !number(t[7], "the dodge", kind.dodge) ||
        !pair(t[8], '/', "the armour (melee/ranged)", kind.meleeArmour, kind.rangedArmour) ||
        !pair(t[9], '/', "the speed (speed/act threshold)", kind.speed, kind.actThreshold)) {
        return false;
    }
    // Experience is read straight into its field with no 32-bit bound, unlike the columns read
    // through number().
    if (!ParseNumber(t[10].text, kind.experience)) return fail("the experience is not a number");
    if (!pair(t[11], '/', "the regeneration (period/amount)", kind.regenerationPeriod, kind.regenerationAmount)) {
        return false;
    }
    kind.ability = ParseAbility(t[12].text);
    if (kind.ability < 0) return fail("unknown ability \"" + t[12].text + "\"");
    if (t[13].text == "melee") {
        kind.ranged = 0;
    } else if (t[13].text == "ranged") {
        kind.ranged = 1;
    } else {
        return fail("the attack is melee or ranged, not \"" + t[13].text + "\"");
    }
    if (t[14].text == "living") {
        kind.living = 1;
    } else if (t[14].text == "unliving") {
        kind.living = 0;
    } else {
        return fail("the body is living or unliving, not \"" + t[14].text + "\"");
    }
    // The colour is derived from the index only after every column has parsed.
    kind.colour = ColourFromIndex(kind.colourIndex);
    return true;
}

// Can ChooseMonsterKind take this kind for level L on a floor of colour C?
bool Qualifies(const MonsterKind& kind, int32_t level, ColourCode floorColour, bool variant) {
    // A kind fits when it has hit points and its level lies within two of L, so level 5 accepts
    // kinds of levels 3 to 7.
    if (kind.hitPoints <= 0 || kind.level < level - 2 || kind.level > level + 2) return false;
    // Terrain kinds fit only their own floor colour; a light-cyan stalker fits only light-cyan
    // floors, and a white stalker fits any floor except light-cyan.
    if (kind.ability == kAbilityTerrainSpecific && kind.colour != floorColour) return false;
    if (kind.ability == kAbilityStalker) {
        if (kind.colour == kLightCyan && floorColour != kLightCyan) return false;
        if (kind.colour == kWhite && floorColour == kLightCyan) return false;
    }
    // A level that may get a variant needs a kind that is not a pack kind.
    return !(variant && kind.ability == kAbilityPack);
}

// The level curve of a plain kind, as the source's header writes it: hit points and
// the top of the damage (softened on the floors around the first two demons), and
// experience in stages: every three levels up to level 10, every two up to 22, about
// every level up to 28, every 2.1 up to 38 and every 0.71 beyond. The character's
// thresholds double at every level, so each stage sets how many levels a character
// gains between two demons' floors.
constexpr int32_t kSoftenedFrom = 8;
constexpr int32_t kSoftenedTo = 24;
constexpr double kSoftening = 0.8;
// From `from` on, experience doubles every `doubling` levels, up to the next stage.
struct ExperienceStage {
    int32_t from;
    double doubling;
};
// Trace for level 12: stage 0 covers levels 0..10, giving 0.6 × 2^(10/3) ≈ 6.05; stage 1 adds 2
// levels at one doubling each 2, giving ≈ 12.1; stage 2 starts above 12 and ends the loop.
constexpr ExperienceStage kExperienceStages[] = {{0, 3.0}, {10, 2.0}, {22, 0.97}, {28, 2.1}, {38, 0.71}};

// Levels 8 through 24 inclusive are softened by 0.8.
double Softening(int32_t level) { return level >= kSoftenedFrom && level <= kSoftenedTo ? kSoftening : 1.0; }
// At level 10: (4 + 32 + 8) × 0.8 = 35.2 hit points.
double CurveHitPoints(int32_t level) { return (4 + 3.2 * level + 0.08 * level * level) * Softening(level); }
// At level 10: (2 + 13.5) × 0.8 = 12.4 top damage.
double CurveTopDamage(int32_t level) { return (2 + 1.35 * level) * Softening(level); }
double CurveExperience(int32_t level) {
    double experience = 0.6;
    const size_t stages = std::size(kExperienceStages);
    for (size_t i = 0; i < stages; ++i) {
        // The last stage has no next start, so it runs to the level itself; an earlier stage stops
        // at the next one's start.
        const int32_t end = i + 1 < stages ? kExperienceStages[i + 1].from : level;
        const int32_t levels = std::min(level, end) - kExperienceStages[i].from;
        // A level at or below a stage's start contributes nothing to it and to every later stage,
        // so level 0 keeps the base 0.6.
        if (levels <= 0) break;
        experience *= std::pow(2.0, levels / kExperienceStages[i].doubling);
    }
    return experience;
}

// A kind's nature bends the curve (a tank has 1.5 times the hit points, a frail
// kind 0.6, a three-strike kind 0.45 the damage, a fast one more experience), but
// never this far: outside these bands a figure is a slip, not a nature.
struct Band {
    const char* what;
    double low;
    double high;
};
constexpr Band kHitPointBand = {"hit points", 0.4, 2.0};
constexpr Band kDamageBand = {"top damage", 0.35, 1.6};
constexpr Band kExperienceBand = {"experience", 0.5, 2.5};

// The figure's distance from the curve, as a message; empty when it lies within the band.
std::string OutsideBand(const Band& band, double figure, double curve) {
    // Curves are positive for the levels the caller passes (1 and up); for example 60 hit points
    // at level 10 gives 60 / 35.2 ≈ 1.70, inside 0.4..2.0.
    const double ratio = figure / curve;
    if (ratio >= band.low && ratio <= band.high) return "";
    // snprintf truncates a message longer than the buffer instead of overrunning it.
    char text[160];
    std::snprintf(text, sizeof text, "%s %.0f is %.2f times the curve's %.1f for its level (allowed %.2f to %.2f)",
                  band.what, figure, ratio, curve, band.low, band.high);
    return text;
}

// Any colour other than light-cyan or grey is named as the snowy floor.
const char* FloorName(ColourCode colour) {
    return colour == kLightCyan ? "icy (colour 11)" : colour == kGrey ? "stone (colour 7)" : "snowy (colour 15)";
}

// The (glyph, colour) pairs a kind shows on the map; kinds that take the floor's
// colour show the colours of every scheme.
std::vector<std::pair<char, ColourCode>> Looks(const MonsterKind& kind) {
    // Chameleons and the two named kinds take the floor's colour. Wall-glyph ones claim all three
    // wall colours, the others the icy and snowy ground colours, so the look check in
    // CheckMonsterSource also catches clashes in every scheme they can show.
    const std::string name = kind.name;
    if (kind.ability == kAbilityChameleon || name == "floating wall" || name == "rolling boulder") {
        if (kind.glyph == kWallGlyph) {
            return {{kWallGlyph, kIcyWalls}, {kWallGlyph, kStoneWalls}, {kWallGlyph, kSnowyWalls}};
        }
        return {{kind.glyph, kIcyGround}, {kind.glyph, kSnowyGround}};
    }
    return {{kind.glyph, kind.colour}};
}

}  // namespace

// Built once, on the first call, by the static local's initializer; later calls return the same
// vector.
const std::vector<std::string>& MonsterKindNames() {
    static const std::vector<std::string> names = [] {
        FillMonsterDescriptions("rat");  // the first lookup fills the table
        std::vector<std::string> kinds;
        for (const MonsKuvaus& row : monsterDescriptions) {
            bool demon = false;
            // Drops any row whose name matches a unique demon, keeping the remaining rows in table
            // order.
            for (const char* name : kUniqueDemonNames) demon = demon || row.name == name;
            if (!demon) kinds.push_back(row.name);
        }
        return kinds;
    }();
    return names;
}

// A malformed line is reported and skipped, so kinds and lines grow together and stay the same
// length.
MonsterSource ParseMonsterSource(const std::string& text, const std::string& file, Diagnostics& diagnostics) {
    MonsterSource source;
    source.file = file;
    for (const SourceLine& line : SplitSourceLines(text, file, diagnostics)) {
        MonsterKind kind;
        if (!ParseKind(line, file, diagnostics, kind)) continue;
        source.kinds.push_back(kind);
        source.lines.push_back(line.number);
    }
    return source;
}

void CheckMonsterSource(const MonsterSource& source, Diagnostics& diagnostics) {
    const std::string& file = source.file;
    const size_t count = source.kinds.size();
    if (count > static_cast<size_t>(kMonsterKindCount)) {
        diagnostics.Add(file, 0, "kind count",
                        "the file holds " + std::to_string(kMonsterKindCount) + " kinds at most, the source has " +
                            std::to_string(count));
    }
    const std::vector<std::string>& expected = MonsterKindNames();
    if (count != expected.size()) {
        diagnostics.Add(file, 0, "kind names",
                        "the description table names " + std::to_string(expected.size()) + " kinds, the source has " +
                            std::to_string(count));
    }

    // Seen names and looks catch duplicates across kinds; abilityUsed is indexed by ability id and
    // sized to the name table.
    std::set<std::string> names;
    std::set<std::pair<char, ColourCode>> looks;
    std::vector<bool> abilityUsed(std::size(kMonsterAbilityNames), false);
    for (size_t i = 0; i < count; ++i) {
        const MonsterKind& kind = source.kinds[i];
        const int line = source.lines[i];
        const std::string name = kind.name;
        auto broke = [&](const char* rule, const std::string& message) {
            diagnostics.Add(file, line, rule, "\"" + name + "\": " + message);
        };
        // Only positions the description table has are compared; a count mismatch was reported
        // above.
        if (i < expected.size() && name != expected[i]) {
            broke("kind names", "kind " + std::to_string(i) + " is \"" + expected[i] +
                                    "\" in the description table's order of rising danger");
        }
        for (const char* demon : kUniqueDemonNames) {
            if (name == demon) broke("demon name", "a unique demon is not a kind");
        }
        // insert returns false in .second when the name is already present, so only the second and
        // later copies are reported.
        if (!names.insert(name).second) broke("unique names", "another kind has this name");
        if (name.size() > 60) broke("name length", "a name has 60 characters at most");
        for (const char* word : kMonsterVariantWords) {
            if (name.find(word) != std::string::npos) broke("variant words", std::string("the name holds \"") + word + "\"");
        }
        if (kind.hitPoints <= 0) broke("used kind", "hit points must be above 0");
        if (kind.speed < 1 || kind.actThreshold < 1) broke("used kind", "speed and act threshold must be at least 1");
        if (kind.toHitThreshold < 0 || kind.toHitThreshold > 1000) broke("value range", "the to-hit threshold is 0..1000");
        if (kind.damageBound1 < 0 || kind.damageBound2 < 0 || kind.dodge < 0 || kind.meleeArmour < 0 ||
            kind.rangedArmour < 0 || kind.experience < 0 || kind.regenerationPeriod < 0 || kind.regenerationAmount < 0) {
            broke("value range", "damage, dodge, armour, experience and regeneration are 0 or more");
        }
        if (kind.level < 1) broke("value range", "levels start at 1");
        // isalpha needs a value that fits unsigned char, hence the cast of a possibly negative
        // char.
        const unsigned char glyph = static_cast<unsigned char>(kind.glyph);
        if (!std::isalpha(glyph) && glyph != kWallGlyph) {
            broke("value range", "the glyph is a letter (the killer code), or '#' for a wall-shaped kind");
        }
        if (kind.ability == kAbilityTerrainSpecific && kind.colour != kLightCyan && kind.colour != kGrey &&
            kind.colour != kWhite) {
            broke("terrain colour", "a terrain kind appears only on floors of its colour: light-cyan, grey or white");
        }
        // The curves are only compared for levels of 1 or more; lower levels are reported just
        // above.
        if (kind.level >= 1) {
            for (const std::string& off :
                 {OutsideBand(kHitPointBand, kind.hitPoints, CurveHitPoints(kind.level)),
                  OutsideBand(kDamageBand, std::max(kind.damageBound1, kind.damageBound2), CurveTopDamage(kind.level)),
                  OutsideBand(kExperienceBand, static_cast<double>(kind.experience), CurveExperience(kind.level))}) {
                // Each of the three figures is reported on its own, and only when its ratio to the
                // curve leaves the band.
                if (!off.empty()) broke("kind curve", off);
            }
        }
        // Compares with the previous kind only, so a non-decreasing run of levels passes.
        if (i > 0 && kind.level < source.kinds[i - 1].level) {
            broke("rising danger", "level " + std::to_string(kind.level) + " after level " +
                                       std::to_string(source.kinds[i - 1].level) + ": kinds come in order of rising level");
        }
        for (const auto& look : Looks(kind)) {
            // Each clashing look is reported on the later kind, naming the glyph and colour that
            // collide.
            if (!looks.insert(look).second) {
                broke("look apart", std::string("another kind shows as '") + look.first + "' in colour " +
                                        std::to_string(look.second));
            }
        }
        // The bound check keeps an out-of-range ability from indexing past the vector.
        if (kind.ability >= 0 && kind.ability < static_cast<int32_t>(abilityUsed.size())) abilityUsed[kind.ability] = true;
    }
    for (size_t id = 0; id < abilityUsed.size(); ++id) {
        if (!abilityUsed[id]) {
            diagnostics.Add(file, 0, "abilities", "no kind has ability " + std::to_string(id) + " (" + kMonsterAbilityNames[id].name + ")");
        }
    }

    // Spawning draws kinds until one fits level L within two levels, for
    // every level up to the highest and every floor colour scheme.
    int32_t top = 0;
    for (const MonsterKind& kind : source.kinds) top = std::max(top, kind.level);
    // Six checks per level: three floor colours, each with and without a variant; level 1 through
    // the highest level in the source.
    for (int32_t level = 1; level <= top; ++level) {
        for (ColourCode floorColour : {kLightCyan, kGrey, kWhite}) {
            for (bool variant : {false, true}) {
                bool found = false;
                for (const MonsterKind& kind : source.kinds) found = found || Qualifies(kind, level, floorColour, variant);
                if (found) continue;
                // Point at the first kind above the gap, where a kind is missing.
                int line = 0;
                // The loop stops at the first kind whose level is above the gap; if none is, line
                // stays 0 and the error is about the file.
                for (size_t i = 0; i < count && line == 0; ++i) {
                    if (source.kinds[i].level > level) line = source.lines[i];
                }
                diagnostics.Add(file, line, "level coverage",
                                "level " + std::to_string(level) + " on " + FloorName(floorColour) + " floors: no kind" +
                                    (variant ? " that may become a variant (not a pack kind)" : "") + " within levels " +
                                    std::to_string(level - 2) + ".." + std::to_string(level + 2));
            }
        }
    }
}

// Writes the game version, then exactly kMonsterKindCount records: source kinds by index, a
// default MonsterKind for the rest, and nothing for kinds past the count.
std::vector<uint8_t> BuildMonsterFile(const MonsterSource& source) {
    FieldWriter writer;
    writer.Write(gameVersion);
    const MonsterKind unused;
    for (int32_t index = 0; index < kMonsterKindCount; ++index) {
        const bool inSource = static_cast<size_t>(index) < source.kinds.size();
        WriteMonsterKindRecord(writer, inSource ? source.kinds[index] : unused);
    }
    return writer.bytes;
}

std::string SummarizeMonsters(const MonsterSource& source) {
    int32_t top = 0;
    int ranged = 0;
    int unliving = 0;
    std::set<int32_t> abilities;
    for (const MonsterKind& kind : source.kinds) {
        top = std::max(top, kind.level);
        // ranged holds 0 or 1, so adding it counts ranged kinds.
        ranged += kind.ranged;
        unliving += kind.living == 0 ? 1 : 0;
        abilities.insert(kind.ability);
    }
    std::string text = "monsters: " + std::to_string(source.kinds.size()) + " kinds, levels 1.." + std::to_string(top) +
                       ", " + std::to_string(ranged) + " ranged, " + std::to_string(unliving) + " unliving, " +
                       std::to_string(abilities.size()) + " abilities\n  kinds per level band:";
    for (int32_t low = 1; low <= top; low += 10) {
        // Trace with top 35: 1-10 and 11-20, then at 21 the test 40 > 35 makes the final band
        // 21-35.
        const int32_t high = low + 19 > top ? top : low + 9;  // the last band takes a short remainder
        int inBand = 0;
        for (const MonsterKind& kind : source.kinds) inBand += kind.level >= low && kind.level <= high ? 1 : 0;
        text += "  " + std::to_string(low) + "-" + std::to_string(high) + ": " + std::to_string(inBand);
        // The band that reaches the top level is the last; without this break the loop would start
        // another band.
        if (high == top) break;
    }
    return text + "\n";
}
