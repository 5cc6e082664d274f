/*
 * Tests the data compiler's checks on the game's item, monster and floor sources. Each test reads
 * a shipped source from the data folder, changes a line of a copy, parses and checks it, and looks
 * in the resulting Diagnostics for the broken rule, the source line it names and the wording of
 * its message. ReplaceLine and LineOf do the text editing and line finding, and the Check helpers
 * run one parse-and-check pass into a fresh Diagnostics. The prebuilt-map tests build their own
 * map files from an open room, so that MapLine can compute where each error should land.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data_compiler/floor_source.h"
#include "data_compiler/item_source.h"
#include "data_compiler/monster_source.h"
#include "floors/floor_population.h"
#include "items/starting_kit.h"
#include "toolkit/data_file.h"
#include "toolkit/run_length.h"
#include "world/accessory_properties.h"
#include "world/named_item_kinds.h"
#include "world/potion_effects.h"
#include "world/wand_effects.h"

namespace {

// A failed read is recorded as a failed expectation rather than stopping the test, and the caller
// goes on with whatever the read left in text.
std::string Source(const char* name) {
    std::string text;
    EXPECT_TRUE(ReadTextFile(std::string(HOLLOWMERE_SOURCE_DIR) + "/data/" + name, text)) << name;
    return text;
}

// The text with the line that holds `marker` replaced (or removed when `with` is empty).
std::string ReplaceLine(std::string text, const std::string& marker, const std::string& with) {
    // Only the first occurrence of the marker is replaced, so a marker must be unique in the text;
    // KindMarker's trailing blank serves that.
    const size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    // On the first line rfind returns npos, and the unsigned +1 wraps to 0, the start of the text.
    // Example: in "a\nXb\nc\n" the marker "Xb" gives start 2 and end 4, so the three characters
    // "Xb\n" are replaced.
    const size_t start = text.rfind('\n', at) + 1;
    const size_t end = text.find('\n', at);
    return text.replace(start, end - start + 1, with.empty() ? "" : with + "\n");
}

int LineOf(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The name "items.txt" is what the formatted errors begin with, as in "items.txt:<line>: <rule>:
// ...". Parse errors and check errors gather in the same Diagnostics.
Diagnostics CheckItems(const std::string& text) {
    Diagnostics diagnostics;
    CheckItemSource(ParseItemSource(text, "items.txt", diagnostics), diagnostics);
    return diagnostics;
}

// Both sources are parsed into the same Diagnostics before the item glyphs are compared with the
// monster glyphs, so a parse error in either one shows up here as well.
Diagnostics CheckGlyphs(const std::string& items, const std::string& monsters) {
    Diagnostics diagnostics;
    const ItemSource itemSource = ParseItemSource(items, "items.txt", diagnostics);
    CheckItemGlyphs(itemSource, ParseMonsterSource(monsters, "monsters.txt", diagnostics), diagnostics);
    return diagnostics;
}

// Works like CheckItems but for the monster source, whose errors begin with "monsters.txt".
Diagnostics CheckMonsters(const std::string& text) {
    Diagnostics diagnostics;
    CheckMonsterSource(ParseMonsterSource(text, "monsters.txt", diagnostics), diagnostics);
    return diagnostics;
}

// The line of a kind's own entry: its quoted name followed by a blank (a comment
// may quote the name too, but not so).
std::string KindMarker(const std::string& name) { return "\"" + name + "\" "; }

// Counts every error of a rule, which matters where one change must break a rule once per
// weaponry.
int CountOfRule(const Diagnostics& diagnostics, const std::string& rule) {
    return static_cast<int>(std::count_if(diagnostics.errors.begin(), diagnostics.errors.end(),
                                          [&](const SourceError& error) { return error.rule == rule; }));
}

// Returns the line of the first error of the rule, or -1 when there is none, so comparing it with
// a real line also fails when the rule was never broken.
int LineOfRule(const Diagnostics& diagnostics, const std::string& rule) {
    for (const SourceError& error : diagnostics.errors) {
        if (error.rule == rule) return error.line;
    }
    return -1;
}

// The shipped sources must pass every check. The floor parse and the floor check share one
// Diagnostics, and the file must hold exactly 50 maps.
TEST(DataCompiler, TheGamesSourcesKeepEveryRule) {
    const Diagnostics monsters = CheckMonsters(Source("monsters.txt"));
    EXPECT_TRUE(monsters.Ok()) << monsters.Format();
    const Diagnostics items = CheckItems(Source("items.txt"));
    EXPECT_TRUE(items.Ok()) << items.Format();
    const Diagnostics glyphs = CheckGlyphs(Source("items.txt"), Source("monsters.txt"));
    EXPECT_TRUE(glyphs.Ok()) << glyphs.Format();
    Diagnostics floors;
    const std::vector<FloorMap> maps = ParseFloorSource(Source("floors.txt"), "floors.txt", floors);
    CheckFloorMaps(maps, "floors.txt", floors);
    EXPECT_TRUE(floors.Ok()) << floors.Format();
    EXPECT_EQ(maps.size(), 50u);
}

TEST(DataCompiler, TheBuiltFloorsFileUnpacksToTheMapsText) {
    std::vector<uint8_t> packed;
    // SIZE_MAX asks for the whole file. The run-length unpacked bytes must equal floors.txt byte
    // for byte.
    ASSERT_TRUE(ReadFileStart(std::string(HOLLOWMERE_SHIPPED_DIR) + "/floors.hmd", SIZE_MAX, packed));
    const std::vector<uint8_t> unpacked = RunLengthUnpack(packed);
    EXPECT_EQ(std::string(unpacked.begin(), unpacked.end()), Source("floors.txt"));
}

TEST(DataCompiler, BrokenItemSourcesAreRefusedWithTheirRule) {
    const std::string items = Source("items.txt");
    std::string extraPotions;
    // Five more potion kinds, all on the same effect and colour, are added after the mud skin line
    // to push the potion count past the appearance limit.
    for (int i = 0; i < 5; ++i) extraPotions += "  \"potion of echo " + std::to_string(i) + "\" '!' red 3 2 30\n";
    struct Case {
        const char* what;
        std::string text;
        const char* rule;
    };
    // Each case changes or removes one line of the shipped items. Broke only tests that the rule
    // fired somewhere; the line it names is checked separately further down.
    const Case cases[] = {
        {"no arrow", ReplaceLine(items, "\"arrow\"", ""), "named kinds"},
        {"a 31st potion kind",
         ReplaceLine(items, "\"potion of mud skin\"", "  \"potion of mud skin\" '!' brown 26 2 30\n" + extraPotions),
         "appearance limits"},
        {"a 24th ring kind", ReplaceLine(items, "\"ring of domination\"",
                                         "  \"ring of domination\" ring '=' red 31 1 10\n  \"ring of echoes\" ring '=' red 9 1 10"),
         "appearance limits"},
        {"a heavy cuirass", ReplaceLine(items, "\"leather cuirass\"", "  \"leather cuirass\" chest '[' brown 5 2 24 90 20"),
         "kit weight"},
        {"a single tier 2 material", ReplaceLine(items, "\"piece of ash wood\"", ""), "crafting"},
        {"a capital letter", ReplaceLine(items, "\"bone knife\"", "  \"Bone knife\" one-handed ')' white 2 1-4 14 4 5"),
         "lower case"},
    };
    for (const Case& c : cases) {
        const Diagnostics diagnostics = CheckItems(c.text);
        EXPECT_TRUE(diagnostics.Broke(c.rule)) << c.what << "\n" << diagnostics.Format();
    }
    // A missing kind is reported at the head of the section it belongs in.
    EXPECT_NE(CheckItems(cases[0].text).Format().find("items.txt:" + std::to_string(LineOf(items, "[ammunition]")) +
                                                      ": named kinds: no kind is named \"arrow\""),
              std::string::npos);

    // Removing every iron piece leaves armour windows empty and the smith without tier 3 armour.
    std::string noIron = items;
    // Eight iron pieces are removed one after another, each ReplaceLine working on the text the
    // previous one left.
    for (const char* name : {"\"chain coif\"", "\"iron helmet\"", "\"iron knuckles\"", "\"iron leggings\"",
                             "\"iron boots\"", "\"iron chainmail\"", "\"iron kite shield\"", "\"steel cuirass\""}) {
        noIron = ReplaceLine(noIron, name, "");
    }
    const Diagnostics gap = CheckItems(noIron);
    EXPECT_TRUE(gap.Broke("random coverage")) << gap.Format();
    EXPECT_TRUE(gap.Broke("crafting")) << gap.Format();
}

// The item data must hold every kind the game's starting kits hand out, as the
// game names them: data without one is refused at the head of its section.
TEST(DataCompiler, DataWithoutAKindOfTheStartingKitIsRefused) {
    const std::string items = Source("items.txt");
    struct Needed {
        std::string name;
        const char* section;
    };
    // The kinds are taken from the game's own kit tables, so the test follows any change to them:
    // the firemead, both kits' three weapons, shield and missiles, and every shortcut suit
    // garment, which goes under armour or cloth depending on its suit's type.
    std::vector<Needed> needed = {{kFiremeadName, "[food]"}};
    for (const StartingKit* kit : {&kOrdinaryKit, &kShortcutKit}) {
        for (const char* weapon : {kit->twoHanded, kit->oneHanded, kit->bow}) needed.push_back({weapon, "[weapon]"});
        needed.push_back({kit->shield, "[armour]"});
        needed.push_back({kit->missiles, "[ammunition]"});
    }
    for (const KitSuit& suit : kShortcutSuits) {
        for (const KitGarment& garment : suit.garments) {
            needed.push_back({garment.name, suit.type == kItemArmour ? "[armour]" : "[cloth]"});
        }
    }
    for (const Needed& kind : needed) {
        // Each kind is removed on its own, so any error about it comes from that single removal.
        const std::string told = CheckItems(ReplaceLine(items, KindMarker(kind.name), "")).Format();
        // The section head's line; a comment may name the section too, but not at the start of a line.
        const int section = LineOf(items, std::string("\n") + kind.section) + 1;
        EXPECT_NE(told.find("items.txt:" + std::to_string(section) + ": named kinds: no kind is named \"" + kind.name + "\""),
                  std::string::npos)
            << kind.name << "\n" << told;
    }
}

// The kit hands its garments out worn down to the suit's durability, and the
// deepest item depth is the random choice's: the compiler holds the data to the game's own.
TEST(DataCompiler, TheKitsDurabilityAndTheDeepestDepthAreTheGames) {
    const std::string items = Source("items.txt");
    int32_t linen = 0;
    // linen becomes the durability of the shortcut suit that holds the linen shirt.
    for (const KitSuit& suit : kShortcutSuits) {
        for (const KitGarment& garment : suit.garments) {
            if (std::string(garment.name) == "linen shirt") linen = suit.durability;
        }
    }
    // Since linen is above 1, linen - 1 is still at least 1, so the failing case below differs
    // only by being lower than the kit's value.
    ASSERT_GT(linen, 1);
    auto shirtLasting = [&](int32_t durability) {
        return CheckItems(ReplaceLine(items, KindMarker("linen shirt"),
                                      "  \"linen shirt\" shirt '(' white 5 1 " + std::to_string(durability) + " 2 4"));
    };
    // At exactly the kit's durability the data passes; one less must break "kit durability" at the
    // shirt's line, with a message that names the kit's value.
    EXPECT_TRUE(shirtLasting(linen).Ok()) << shirtLasting(linen).Format();
    const Diagnostics worn = shirtLasting(linen - 1);
    EXPECT_EQ(LineOfRule(worn, "kit durability"), LineOf(items, KindMarker("linen shirt"))) << worn.Format();
    EXPECT_NE(worn.Format().find("the kit gives it durability " + std::to_string(linen)), std::string::npos)
        << worn.Format();

    // A depth one past kDeepestItemDepth must break "value range" at the sapphire's line, with a
    // message that gives the allowed range 0..kDeepestItemDepth.
    const Diagnostics deep = CheckItems(ReplaceLine(
        items, KindMarker("star sapphire"),
        "  \"star sapphire\" '*' light-blue " + std::to_string(kDeepestItemDepth + 1) + " 1 320"));
    EXPECT_EQ(LineOfRule(deep, "value range"), LineOf(items, KindMarker("star sapphire"))) << deep.Format();
    EXPECT_NE(deep.Format().find("depths are 0.." + std::to_string(kDeepestItemDepth)), std::string::npos)
        << deep.Format();
}

// A weight near the largest the source allows, times the kit's count of the
// missile, is summed without overflow: every weaponry's shortcut kit is too heavy.
TEST(DataCompiler, AHugeMissileWeightMakesEveryKitTooHeavy) {
    const std::string items = Source("items.txt");
    const std::string heavy =
        ReplaceLine(items, KindMarker(kShortcutKit.missiles),
                    "  \"" + std::string(kShortcutKit.missiles) + "\" '{' grey 5 2-4 0 1000000000 2");
    const Diagnostics diagnostics = CheckItems(heavy);
    // One "kit weight" error is expected per weaponry; the range from kFirstWeaponry to
    // kLastWeaponry includes both ends, hence the + 1.
    EXPECT_EQ(CountOfRule(diagnostics, "kit weight"), kLastWeaponry - kFirstWeaponry + 1) << diagnostics.Format();
}

// A potion or wand effect, or an accessory property, one past what the game knows
// is refused at its kind's line; the bounds follow the game's own.
TEST(DataCompiler, AnEffectOrPropertyPastTheGamesIsRefused) {
    const std::string items = Source("items.txt");
    // std::end(...)[-1] is the last entry of the ring ranges table, so this is one past the
    // highest ring property.
    const int32_t pastTheRings = std::end(kRingPropertyRanges)[-1].last + 1;
    struct Case {
        const char* marker;
        std::string line;
        const char* rule;
    };
    const Case cases[] = {
        {"\"potion of mud skin\"",
         "  \"potion of mud skin\" '!' brown " + std::to_string(kPotionEffectCount + 1) + " 2 30", "potion effects"},
        {"\"wand of demonic flames\"",
         "  \"wand of demonic flames\" '/' light-red " + std::to_string(kWandEffectCount + 1) + " 6 2 90", "wand effects"},
        {"\"ring of domination\"", "  \"ring of domination\" ring '=' red " + std::to_string(pastTheRings) + " 1 10",
         "accessory properties"},
        {"\"amulet of drying\"",
         "  \"amulet of drying\" amulet '\"' yellow " + std::to_string(kHighestAccessoryProperty + 1) + " 1 80",
         "accessory properties"},
    };
    for (const Case& c : cases) {
        const Diagnostics diagnostics = CheckItems(ReplaceLine(items, c.marker, c.line));
        // The replacement is a single line, so the line numbers of the changed text match the
        // original, and LineOf on the original gives the kind's line.
        const int line = LineOf(items, c.marker);
        // An error must carry both the case's rule and that line. An error of the same rule
        // elsewhere does not count.
        const bool atItsLine = std::any_of(diagnostics.errors.begin(), diagnostics.errors.end(), [&](const SourceError& error) {
            return error.rule == c.rule && error.line == line;
        });
        EXPECT_TRUE(atItsLine) << c.line << "\n" << diagnostics.Format();
    }
}

// On the map an item must never pass for a monster: no item kind takes a monster
// kind's glyph, nor the '&' of the unique demons, whichever source changed.
TEST(DataCompiler, AnItemWithAMonstersGlyphIsRefused) {
    const std::string items = Source("items.txt");
    const std::string monsters = Source("monsters.txt");
    // Rewrites the lump of copper's line with the given glyph in place of its own and leaves the
    // rest of its values unchanged.
    auto copperShownAs = [&items](const std::string& glyph) {
        return ReplaceLine(items, "\"lump of copper\"", "  \"lump of copper\" '" + glyph + "' brown 3 1 melee 6 25");
    };
    // The rat's line with the materials' glyph in place of its letter.
    std::string rat = monsters.substr(monsters.find("  \"rat\""));
    rat = rat.substr(0, rat.find('\n'));
    // The first " r " in the rat's line is its glyph column, between the name and the colour, and
    // the + 1 steps past the leading blank.
    rat[rat.find(" r ") + 1] = '*';
    struct Case {
        const char* what;
        std::string items;
        std::string monsters;
    };
    const Case cases[] = {
        {"an item shown as the demons", copperShownAs("&"), monsters},
        {"an item shown as a rat", copperShownAs("r"), monsters},
        {"a monster kind shown as the materials", items, ReplaceLine(monsters, "\"rat\"", rat)},
    };
    // Each case changes only one of the two sources, and the rule must fire either way.
    for (const Case& c : cases) {
        const Diagnostics diagnostics = CheckGlyphs(c.items, c.monsters);
        EXPECT_TRUE(diagnostics.Broke("glyphs")) << c.what << "\n" << diagnostics.Format();
    }
    // The message is given at the item's line and names the monster kind whose glyph it shares.
    const std::string told = CheckGlyphs(copperShownAs("r"), monsters).Format();
    EXPECT_NE(told.find("items.txt:" + std::to_string(LineOf(items, "\"lump of copper\"")) +
                        ": glyphs: \"lump of copper\": its glyph 'r' is also that of the monster kind \"rat\""),
              std::string::npos)
        << told;
}

TEST(DataCompiler, ADuplicateNameIsReportedAtItsLine) {
    const std::string items = Source("items.txt");
    // The opal's line becomes a second pearl, so the error is expected at the line of the copy,
    // which is the opal's old line.
    const std::string duplicated = ReplaceLine(items, "\"opal\"", "  \"pearl\" '*' light-magenta 18 1 60");
    const Diagnostics diagnostics = CheckItems(duplicated);
    ASSERT_TRUE(diagnostics.Broke("unique names")) << diagnostics.Format();
    EXPECT_EQ(LineOfRule(diagnostics, "unique names"), LineOf(items, "\"opal\""));
    EXPECT_NE(diagnostics.Format().find("items.txt:" + std::to_string(LineOf(items, "\"opal\"")) + ": unique names: \"pearl\""),
              std::string::npos)
        << diagnostics.Format();

    const std::string monsters = Source("monsters.txt");
    // The lynx's line becomes a second wolf, and the duplicate is reported at that line.
    const Diagnostics twoWolves = CheckMonsters(ReplaceLine(monsters, "\"lynx\"", "  \"wolf\" f white 15 64 11-18 495 79 4/4 1000/1000 20 30/2 stalker melee living"));
    EXPECT_EQ(LineOfRule(twoWolves, "unique names"), LineOf(monsters, "\"lynx\"")) << twoWolves.Format();
}

TEST(DataCompiler, BrokenMonsterSourcesAreRefusedWithTheirRule) {
    const std::string monsters = Source("monsters.txt");
    Diagnostics diagnostics;
    // These checks edit the parsed structure instead of the text. The parse must be clean first,
    // so that every error that follows comes from the edit.
    MonsterSource source = ParseMonsterSource(monsters, "monsters.txt", diagnostics);
    ASSERT_TRUE(diagnostics.Ok());

    // A gap: no kind of levels 18 to 22, so nothing fits a wanted level of 20.
    MonsterSource gap = source;
    // Walking backwards keeps erasing from shifting indices not yet visited, and "i-- > 0" runs
    // from size - 1 down to 0 without wrapping on an empty vector. Kinds and lines are erased at
    // the same index so each kind keeps its source line.
    for (size_t i = gap.kinds.size(); i-- > 0;) {
        if (gap.kinds[i].level >= 18 && gap.kinds[i].level <= 22) {
            gap.kinds.erase(gap.kinds.begin() + static_cast<std::ptrdiff_t>(i));
            gap.lines.erase(gap.lines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Diagnostics gapErrors;
    CheckMonsterSource(gap, gapErrors);
    ASSERT_TRUE(gapErrors.Broke("level coverage")) << gapErrors.Format();
    EXPECT_NE(gapErrors.Format().find("level 20 on icy (colour 11) floors"), std::string::npos) << gapErrors.Format();

    // Only pack kinds around a level: fine for packs, but no variant can be made there.
    MonsterSource packs = source;
    for (MonsterKind& kind : packs.kinds) {
        // Every kind of levels 28 to 32 gets ability 26. The message expected below names level 30
        // on snowy floors.
        if (kind.level >= 28 && kind.level <= 32) kind.ability = 26;
    }
    Diagnostics packErrors;
    CheckMonsterSource(packs, packErrors);
    EXPECT_NE(packErrors.Format().find("level 30 on snowy (colour 15) floors: no kind that may become a variant"),
              std::string::npos)
        << packErrors.Format();

    struct Case {
        const char* what;
        const char* marker;
        const char* line;
        const char* rule;
    };
    const Case cases[] = {
        {"a unique demon's name", "\"demon\"", "  \"Omuerp\" U magenta 38 239 41-68 374 77 19/19 1000/1000 1225 30/6 warm-touch melee living", "demon name"},
        {"an act threshold of 0", "\"rat\"", "  \"rat\" r brown 1 7 2-3 593 13 0/0 1000/0 1 30/1 none melee living", "used kind"},
        {"a variant word", "\"bat\"", "  \"quick bat\" b brown 1 4 2-3 593 18 0/0 1500/1000 1 30/1 none melee living", "variant words"},
        {"a digit for a glyph", "\"bat\"", "  \"bat\" 8 brown 1 4 2-3 593 18 0/0 1500/1000 1 30/1 none melee living", "value range"},
        {"falling danger", "\"winter ant\"", "  \"winter ant\" a white 1 8 2-4 586 16 1/1 1000/1000 1 30/1 pack melee living", "rising danger"},
        {"a kind out of its place", "\"bat\"", "  \"wolf\" b brown 1 4 2-3 593 18 0/0 1500/1000 1 30/1 none melee living", "kind names"},
        {"two kinds that look alike", "\"bat\"", "  \"bat\" r brown 1 4 2-3 593 18 0/0 1500/1000 1 30/1 none melee living", "look apart"},
        {"a terrain kind no floor has", "\"snow diver\"", "  \"snow diver\" B red 32 135 31-47 376 152 16/16 1500/1000 911 30/3 terrain melee living", "terrain colour"},
        {"experience that doubles only every second level past 22", "\"doppelganger\"", "  \"doppelganger\" p magenta 25 134 22-36 425 85 12/12 1000/1000 1096 30/3 chameleon melee living", "kind curve"},
        {"experience that doubles only every 1.25 levels past 38", "\"titan\"", "  \"titan\" P yellow 51 488 53-89 283 98 26/26 1000/1000 2634385289 30/12 wall-crumbling melee living", "kind curve"},
        {"a blow far above its level", "\"rat\"", "  \"rat\" r brown 1 7 2-30 593 13 0/0 1000/1000 3 30/1 none melee living", "kind curve"},
        {"a missing column", "\"bat\"", "  \"bat\" b brown 1 4 2-3 593 18 0/0 1500/1000 1 30/1 none melee", "syntax"},
    };
    // Each case replaces one line of the shipped monsters. LineOfRule returns -1 when the rule did
    // not fire, so this one comparison checks both that the rule fired and where.
    for (const Case& c : cases) {
        const std::string text = ReplaceLine(monsters, c.marker, c.line);
        const Diagnostics errors = CheckMonsters(text);
        EXPECT_EQ(LineOfRule(errors, c.rule), LineOf(monsters, c.marker)) << c.what << "\n" << errors.Format();
    }
    // The inner ReplaceLine's result feeds the outer one, so both oozes are rewritten with the
    // slowing ability, and the check must then report that no kind has ability 32.
    const Diagnostics noSoaking = CheckMonsters(ReplaceLine(ReplaceLine(monsters, "\"slush ooze\"", "  \"slush ooze\" j white 7 30 8-10 551 12 5/5 750/1000 3 30/1 slowing melee unliving"), "\"ice ooze\"", "  \"ice ooze\" j light-cyan 27 216 20-32 411 46 17/17 750/1000 229 30/5 slowing melee unliving"));
    EXPECT_NE(noSoaking.Format().find("no kind has ability 32 (soaking)"), std::string::npos) << noSoaking.Format();
}

// ---- the prebuilt maps ----

using Grid = std::vector<std::string>;

// A kMapRows by kMapColumns floor with a wall around it: the top and bottom rows are all '#', and
// each row starts and ends with '#'. The way up is at row 1, column 1 and the way down at row 17,
// column 78.
Grid OpenRoom() {
    Grid grid(kMapRows, std::string(kMapColumns, '.'));
    grid.front() = grid.back() = std::string(kMapColumns, '#');
    for (std::string& row : grid) row.front() = row.back() = '#';
    grid[1][1] = '<';
    grid[17][78] = '>';
    return grid;
}

// Fifty maps; `change` may alter map k. Separators carry free text and leading blanks.
std::string MapFile(const std::function<void(int, Grid&)>& change = nullptr) {
    std::string text;
    for (int k = 0; k < kPrebuiltMapCount; ++k) {
        if (k > 0) text += k % 2 == 0 ? "! map " + std::to_string(k) + "\n" : "  \t! another map\n";
        Grid grid = OpenRoom();
        // The change runs before the rows are written, so a row it shortens does not get the
        // trailing text, which only 80-character rows receive.
        if (change) change(k, grid);
        for (const std::string& row : grid) text += row + (row.size() == 80 ? "   trailing text is ignored\n" : "\n");
    }
    return text;
}

// The count is optional: when it is not null it receives the number of maps parsed, even when the
// checks failed.
Diagnostics CheckMaps(const std::string& text, size_t* count = nullptr) {
    Diagnostics diagnostics;
    const std::vector<FloorMap> maps = ParseFloorSource(text, "floors.txt", diagnostics);
    CheckFloorMaps(maps, "floors.txt", diagnostics);
    if (count != nullptr) *count = maps.size();
    return diagnostics;
}

// The source line of row y of map k in MapFile's layout.
int MapLine(int k, int y) { return k * (kMapRows + 1) + y + 1; }

TEST(DataCompiler, MapsAreFoundAsTheGameFindsThem) {
    size_t count = 0;
    const Diagnostics diagnostics = CheckMaps(MapFile(), &count);
    EXPECT_TRUE(diagnostics.Ok()) << diagnostics.Format();
    EXPECT_EQ(count, 50u);

    Diagnostics parsed;
    const std::vector<FloorMap> maps = ParseFloorSource(MapFile([](int k, Grid& grid) {
                                                            if (k == 49) grid[5][5] = 'a';
                                                        }),
                                                        "floors.txt", parsed);
    ASSERT_EQ(maps.size(), 50u);
    EXPECT_EQ(maps[49].firstLine, MapLine(49, 0));
    EXPECT_EQ(maps[49].rows[5][5], 'a');
    // The trailing text written after each 80-character row must not become part of the parsed
    // row.
    EXPECT_EQ(maps[0].rows[1].size(), 80u) << "characters after the 80th are not part of the map";
}

TEST(DataCompiler, BrokenMapsAreRefusedWithTheirRule) {
    struct Case {
        const char* what;
        int map;
        std::function<void(Grid&)> change;
        const char* rule;
        int row;  // the row the error names
    };
    // Each case changes one map, named by its index. row is the map row the error must name, and
    // MapLine turns it into a source line.
    const Case cases[] = {
        {"a gap in the border", 4, [](Grid& g) { g[0][30] = '.'; }, "wall border", 0},
        {"a floor at the right edge", 5, [](Grid& g) { g[9][79] = 'a'; }, "wall border", 9},
        {"a sealed room", 7,
         [](Grid& g) {
             // Walls at rows 5 and 10 and at columns 30 and 40 close off the floor inside them;
             // row 6 is the first row inside.
             for (int x = 30; x <= 40; ++x) g[5][x] = g[10][x] = '#';
             for (int y = 5; y <= 10; ++y) g[y][30] = g[y][40] = '#';
         },
         "reachable", 6},
        {"the way down behind ice is fine, behind a special spot it is not", 8,
         [](Grid& g) {
             // Column 60 is walled from row 1 to row 17, with ice at row 3 as its one opening.
             // Column 65 is walled too, with only the 'A' at row 9, and the way down at column 78
             // lies beyond both.
             for (int y = 1; y <= 17; ++y) g[y][60] = '#';
             g[3][60] = '\'';
             g[12][60] = '#';
             for (int y = 1; y <= 17; ++y) g[y][65] = '#';
             g[9][65] = 'A';
         },
         "reachable", 1},
        {"no way down", 9, [](Grid& g) { g[17][78] = '.'; }, "stairs", 0},
        {"two ways up", 10, [](Grid& g) { g[9][9] = '<'; }, "stairs", 0},
        {"too many monsters", 11,
         [](Grid& g) {
             // Thirteen 's' cells on row 8, one more 's' than the allowed edge case further down.
             for (int x = 2; x < 15; ++x) g[8][x] = 's';
         },
         "monster budget", 0},
        {"an altar written into a map", 12, [](Grid& g) { g[4][4] = '_'; }, "legend", 4},
        {"a short row", 13, [](Grid& g) { g[6].resize(79); }, "map rows", 6},
    };
    for (const Case& c : cases) {
        const std::string text = MapFile([&](int k, Grid& grid) {
            // Only map c.map is changed; the other 49 stay open rooms, so the errors come from
            // that map alone.
            if (k == c.map) c.change(grid);
        });
        const Diagnostics diagnostics = CheckMaps(text);
        EXPECT_TRUE(diagnostics.Broke(c.rule)) << c.what << "\n" << diagnostics.Format();
        EXPECT_EQ(LineOfRule(diagnostics, c.rule), MapLine(c.map, c.row)) << c.what << "\n" << diagnostics.Format();
    }

    // A budget of exactly -2 is still allowed: 12 's' cells and 1 'm' cell.
    const Diagnostics edge = CheckMaps(MapFile([](int k, Grid& g) {
        if (k != 3) return;
        // Twelve 's' cells on row 8 plus one 'm' on row 9 of map 3 reach the budget's limit
        // without passing it.
        for (int x = 2; x < 14; ++x) g[8][x] = 's';
        g[9][2] = 'm';
    }));
    EXPECT_TRUE(edge.Ok()) << edge.Format();
}

TEST(DataCompiler, AMapFileOfTheWrongShapeIsRefused) {
    // A twentieth row in map 3 (the separator after it comes a line late).
    std::string text = MapFile();
    // The separator "! map 4" opens map 4, so a row inserted just before it becomes an extra last
    // row of map 3.
    const size_t at = text.find("! map 4");
    text.insert(at, std::string(80, '#') + "\n");
    EXPECT_TRUE(CheckMaps(text).Broke("map rows"));

    // 49 maps only.
    std::string fewer = MapFile();
    // Cutting the text at map 48's separator drops every map from there on.
    fewer.erase(fewer.find("! map 48"), std::string::npos);
    const Diagnostics diagnostics = CheckMaps(fewer);
    EXPECT_TRUE(diagnostics.Broke("map count")) << diagnostics.Format();
}

}  // namespace
