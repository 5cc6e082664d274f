// The text of the post-mortem: who the character was, how far it came, what it
// carried and knew, its last messages, its statistics and what it found.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "items/armour_value.h"
#include "items/item_names.h"
#include "items/worn_gear.h"
#include "records/high_scores.h"
#include "records/post_mortem.h"
#include "toolkit/message_log.h"
#include "toolkit/text_format.h"
#include "world/body_temperature_scale.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/game_status.h"
#include "world/item_kind.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sage.h"
#include "world/skill_def.h"
#include "world/unique_demon_names.h"

namespace {

// The report counts demon bonuses and major demons over only these first flags, while
// RecordHighScore scores over kDemonSlainFlagCount, so the two scores agree only when the flags
// beyond these are clear.
constexpr int32_t kMajorDemonFlags = kUniqueDemonCount;
// How many entries of the message log history the report prints, from index 40 down to index 0;
// the history must hold at least this many.
constexpr int32_t kMessagesKept = 41;

// The forms of one pronoun that the report's sentences need, all derived from the text the player
// chose.
struct Pronouns {
    std::string subject;  // the pronoun text itself
    std::string lower;
    std::string object;
    std::string possessive;
    std::string possessiveCapital;
};

// Only the exact texts "He" and "She" are matched; any other text, even "he", gets the xe forms,
// while the subject keeps the text as it stands.
Pronouns PronounsOf(const std::string& text) {
    if (text == "He") return {text, "he", "him", "his", "His"};
    if (text == "She") return {text, "she", "her", "her", "Her"};
    return {text, "xe", "xem", "xir", "Xir"};
}

// The surface is floor -1; Summary and OtherInfoSection pick some of their victory wording from
// this, not from the victory flag.
bool OnSurface() { return player.currentFloor == -1; }

// What the report needs to know from before it changes the player's fields.
struct Report {
    Pronouns pronouns;
    bool victory = false;
    // The style as it was: Prepare resets the player's style to normal before the statistics are
    // recomputed, and StyleLine reports this copy.
    int32_t fightingStyle = kStyleNormal;
    // Kept as computed in Prepare, before the ailments and boosts are cleared and the statistics
    // recomputed.
    int32_t criticalChance = 0;
    // The ailment lines, written before AilmentText clears the passing ones; empty when nothing
    // held.
    std::string ailments;
    // What the player knew before Prepare marks every kind identified, so the items section can
    // still say which kinds were unidentified.
    uint8_t identifiedBefore[kItemKindCount] = {};
    // The end text, with the final-demon prefix when that demon was slain and the game was not
    // won.
    std::string endLine;
    int32_t score = 0;
    int32_t majorDemons = 0;
};

// Agility / 4, plus the ranged or melee critical trait according to the main weapon (none when
// unarmed), plus 6 for the learned skill; a total of 0 shows as 1. Agility 10 with a melee weapon
// and trait 3 gives 2 + 3 = 5.
int32_t ReportCriticalChance() {
    int32_t chance = player.agility / 4;
    if (MainWeaponIsRanged()) {
        chance += player.traits[kTraitRangedCritical];
    } else if (player.EquippedItem(kSlotMainWeapon) != nullptr) {
        chance += player.traits[kTraitMeleeCritical];
    }
    if (IsSkillLearned(kSkillEnhancedDeadliness)) chance += 6;
    return chance == 0 ? 1 : chance;
}

// One line per condition that holds; the passing ones end with the game.
std::string AilmentText(const Pronouns& p) {
    std::string text;
    // Appends the subject or possessive and the phrase only when the condition holds, so an
    // untroubled character gives an empty string.
    auto line = [&text](bool holds, const std::string& who, const char* phrase) {
        if (holds) text += who + phrase;
    };
    line(player.poison > 0, p.subject, " was poisoned.\n");
    line(player.sickness > 0, p.subject, " was sick.\n");
    line(player.fever > 0, p.subject, " had a fever.\n");
    // Each reset here comes right after its line is taken: the effects that end with the game are
    // gone when Prepare recomputes the statistics, while poison, bleeding and the like stay set.
    player.fever = 0;
    line(player.bleeding > 0, p.subject, " was bleeding.\n");
    line(player.dizziness > 0, p.subject, " was confused.\n");
    line(player.paralysis > 0, p.subject, " was paralyzed.\n");
    line(player.frostbite > 0, p.subject, " had a frostbite.\n");
    line(player.immobility > 0, p.subject, " was immobilized.\n");
    line(player.horror > 0, p.subject, " was fearful.\n");
    line(player.clumsiness > 0, p.subject, " was clumsy.\n");
    player.clumsiness = 0;
    line(player.slowness > 0, p.subject, " was slowed.\n");
    player.slowness = 0;
    // A boon equal to kBoonMaskWaiting is a mask not yet in effect; any value above it counts as
    // berserking, so the boon values must keep that order.
    line(player.berserkBoon == kBoonMaskWaiting, p.subject, " had a berserker mask melded inside.\n");
    line(player.berserkBoon > kBoonMaskWaiting, p.subject, " was berserking.\n");
    player.berserkBoon = kBoonNone;
    player.berserkTurns = 0;
    // The boosts use the capitalised possessive, as in "His strength was boosted."; all four are
    // read before any is cleared.
    line(player.strengthBoost > 0, p.possessiveCapital, " strength was boosted.\n");
    line(player.dexterityBoost > 0, p.possessiveCapital, " dexterity was boosted.\n");
    line(player.agilityBoost > 0, p.possessiveCapital, " agility was boosted.\n");
    line(player.speedBoost > 0, p.possessiveCapital, " speed was boosted.\n");
    player.strengthBoost = 0;
    player.dexterityBoost = 0;
    player.agilityBoost = 0;
    player.speedBoost = 0;
    line(player.stoneSkinTurns > 0, p.subject, " had a temporary stone skin.\n");
    player.stoneSkinTurns = 0;
    // Burdened is reported but left set.
    line(player.burdened != 0, p.subject, " was burdened.\n");
    return text;
}

// The order of these steps matters, since each reads fields the next one changes: the skills are
// cleared before the critical chance, the style is kept and then reset, the ailments are read and
// cleared, and only then are the statistics recomputed.
Report Prepare(const std::string& endText, bool victory) {
    Report report;
    report.victory = victory;
    report.pronouns = PronounsOf(player.pronoun);
    report.fightingStyle = player.fightingStyle;
    player.preparedSkill = kSkillNoEffect;
    player.activeSkill = kSkillNoEffect;
    report.criticalChance = ReportCriticalChance();
    player.fightingStyle = kStyleNormal;
    report.ailments = AilmentText(report.pronouns);
    // Recomputed after the clears above, so the stats section shows the character without the
    // passing effects and with the normal style.
    player.RecomputePlayerStats();
    std::copy(std::begin(player.identifiedKinds), std::end(player.identifiedKinds), report.identifiedBefore);
    // Every kind becomes identified so the item lines show their true names; the copy above keeps
    // what the player actually knew.
    std::fill(std::begin(player.identifiedKinds), std::end(player.identifiedKinds), uint8_t{1});
    // This test uses the victory flag, while RecordHighScore checks that the character is on a
    // floor; both add the same prefix.
    report.endLine = player.demonSlainFlags[kFinalDemon] != 0 && !victory
                         ? report.pronouns.subject + " saved Vavori, but... " + endText
                         : endText;
    // The same scoring as the high-score table, limited to the major demon flags.
    report.score = ComputeFinalScore(kMajorDemonFlags);
    // Counts the flags set to exactly 1 among the first kMajorDemonFlags.
    for (int32_t flag = 0; flag < kMajorDemonFlags; ++flag) report.majorDemons += player.demonSlainFlags[flag] == 1;
    return report;
}

// Below 100 the version reads as 0.N (87 gives "0.87"), exactly 100 reads as "1.00", and above 100
// the hundreds and the rest are joined by a 0 and followed by a b (103 gives "1.03b").
std::string VersionLine() {
    if (gameVersion < 100) return FormatText("Hollowmere version 0.%d post-mortem\n\n", gameVersion);
    if (gameVersion == 100) return FormatText("Hollowmere version %d.%d0 post-mortem\n\n", 1, 0);
    return FormatText("Hollowmere version %d.0%db post-mortem\n\n", gameVersion / 100, gameVersion % 100);
}

// The race with its article, ready to stand before the training word; an unknown race gives an
// empty text.
const char* RacePhrase() {
    switch (player.race) {
        case kRaceHuman: return "a human";
        case kRaceElven: return "an elven";
        case kRaceDwarven: return "a dwarven";
        default: return "";
    }
}

const char* TrainingWord() {
    switch (player.training) {
        case kTrainingWarrior: return "warrior";
        case kTrainingArcher: return "archer";
        case kTrainingRanger: return "ranger";
        default: return "";
    }
}

std::string Summary(const Report& r) {
    const Pronouns& p = r.pronouns;
    std::string text = VersionLine();
    text += FormatText("%s started as %s %s.\n", player.name, RacePhrase(), TrainingWord());
    // Chosen by the floor: a character on the surface is reported as having won.
    const char* ending = OnSurface() ? "the victory" : "dying";
    // Floors are counted from 0, so a deepest floor of 0 reads "one floor" and a deepest floor of
    // 4 reads "5 floors".
    if (player.deepestFloor == 0) {
        text += FormatText("%s managed to reach level %d and explore one floor of the Hollowmere before %s.\n",
                           p.subject.c_str(), player.level, ending);
    } else {
        text += FormatText("%s managed to reach level %d and explore %d floors of the Hollowmere before %s.\n",
                           p.subject.c_str(), player.level, player.deepestFloor + 1, ending);
    }
    // The current floor is shown as a depth counted from 1: floor 3 reads "4 floors below", floor
    // 0 reads "1 floor below", and -1 means the surface.
    if (player.currentFloor > 0) {
        text += FormatText("After %d turns, %d floors below the surface, %s had %d pieces of gold.\n", player.turns,
                           player.currentFloor + 1, p.lower.c_str(), player.gold);
    } else if (player.currentFloor == 0) {
        text += FormatText("After %d turns, %d floor below the surface, %s had %d pieces of gold.\n", player.turns, 1,
                           p.lower.c_str(), player.gold);
    } else {
        text += FormatText("After %d turns, one floor above the dungeon, %s had %d pieces of gold.\n", player.turns,
                           p.lower.c_str(), player.gold);
    }
    // Only a single save gives "once"; zero saves read "0 times".
    const std::string saves = player.saveCount == 1 ? "once" : FormatText("%d times", player.saveCount);
    if (r.score == 1) {
        text += FormatText("%s scored one point after saving the game %s.\n", p.subject.c_str(), saves.c_str());
    } else {
        text += FormatText("%s scored %d points after saving the game %s.\n", p.subject.c_str(), r.score,
                           saves.c_str());
    }
    const bool shortcut = player.StartsByShortcut();
    // The first major demon counts among the kills of a character that skipped its floors.
    text += FormatText("%s slew %d monsters during the quest.\n", p.subject.c_str(), player.kills + (shortcut ? 1 : 0));
    // The verb follows the count: one major demon takes "was", and any other count, zero included,
    // takes "were".
    text += FormatText(r.majorDemons == 1 ? "%d of those was a major demon.\n" : "%d of those were major demons.\n",
                       r.majorDemons);
    // The end line is appended without a newline; the shortcut note starts with its own.
    text += r.endLine;
    if (shortcut) {
        text += FormatText("\nThe first major demon was auto-killed, since %s skipped the first 7 floors of the depths!",
                           p.lower.c_str());
    }
    return text;
}

// Walks the monster list and takes the glyph of the first living monster at the place; glyph is
// left as it was when none is found.
bool IsLivingMonsterAt(int32_t x, int32_t y, int32_t floor, char& glyph) {
    for (const Monster* monster = monsterListHead; monster != nullptr; monster = monster->next) {
        if (monster->alive != 0 && monster->x == x && monster->y == y && monster->floor == floor) {
            glyph = monster->glyph;
            return true;
        }
    }
    return false;
}

// A sage counts when the tile is in view now, or when the sage has been seen before.
bool IsSeenSageAt(int32_t x, int32_t y, int32_t floor, bool visibleNow) {
    for (const cSage& sage : sages) {
        if (sage.x == x && sage.y == y && sage.floor == floor && (visibleNow || sage.seen)) return true;
    }
    return false;
}

// The current floor as the character remembered it.
std::string MapSection() {
    std::string text = "\n\n\n-----Map-----\n";
    const int32_t f = player.currentFloor;
    // On the surface there is no floor to draw, so the section is only its heading.
    if (!IsFloorNumber(f)) return text;
    // Every cell starts blank, so tiles never remembered stay empty in the drawing.
    std::vector<std::string> rows(kFloorHeight, std::string(kFloorWidth, ' '));
    for (int32_t x = 0; x < kFloorWidth; ++x) {
        for (int32_t y = 0; y < kFloorHeight; ++y) {
            const Tile& tile = floorArray[f].At(x, y);
            char& cell = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            char monsterGlyph = 0;
            if (tile.remembered) {
                // Precedence on a remembered tile: a living monster, but only when the tile is in
                // view now, then the first item's glyph, then gold, then the terrain.
                if (tile.visibleNow && IsLivingMonsterAt(x, y, f, monsterGlyph)) {
                    cell = monsterGlyph;
                } else if (!tile.items.empty()) {
                    cell = static_cast<char>(itemKinds[tile.items.front().kind].glyph);
                } else if (tile.gold > 0) {
                    cell = kGoldGlyph;
                } else {
                    cell = tile.glyph;
                }
            }
            // A seen sage is drawn over anything, even on a tile the character does not remember.
            if (IsSeenSageAt(x, y, f, tile.visibleNow != 0)) cell = kSageGlyph;
        }
    }
    // The character is drawn last, over monsters, items and sages, when its place is on the map.
    if (Floor::OnMap(player.x, player.y)) rows[static_cast<size_t>(player.y)][static_cast<size_t>(player.x)] = kPlayerGlyph;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

bool TakesBlessingWord(int32_t type) {
    return type == kItemArmour || type == kItemWeapon || type == kItemCloth || type == kItemAccessory;
}

// Each word keeps a trailing space so it joins the item name directly; unknown values give
// nothing.
const char* BlessingWord(int32_t blessing) {
    switch (blessing) {
        case kBlessed: return "blessed ";
        case kUncursed: return "uncursed ";
        case kCursed: return "cursed ";
        default: return "";
    }
}

// "equipped", "prepared" for the swap slots, or "" when the entry is in no slot.
std::string SlotWord(int32_t index) {
    // The first slot holding the index decides the word; an empty slot holds -1 and so never
    // matches an inventory index.
    for (int32_t slot = 0; slot < kEquipSlotCount; ++slot) {
        if (player.equipSlots[slot] != index) continue;
        return slot == kSlotMainHandSwap || slot == kSlotSecondHandSwap ? "prepared" : "equipped";
    }
    return "";
}

std::string ItemLine(const ItemData& item, const std::string& last) {
    const ItemKind& kind = itemKinds[item.kind];
    std::string name = ItemKindDisplayName(item.kind, item.prefix, item.identified);
    // Only wands, weapons, cloth and armour show their durability, as in "name (12)".
    if (kind.type == kItemWand || kind.type == kItemWeapon || kind.type == kItemCloth || kind.type == kItemArmour) {
        name = FormatText("%s (%d)", name.c_str(), item.durability);
    }
    const char* blessing = TakesBlessingWord(kind.type) ? BlessingWord(item.blessing) : "";
    // The quantity is written only when above one; the last word follows after a space, even when
    // it is empty.
    if (item.quantity > 1) return FormatText("%d %s%s %s\n", item.quantity, blessing, name.c_str(), last.c_str());
    return FormatText("%s%s %s\n", blessing, name.c_str(), last.c_str());
}

// Two passes: first the items in a slot, each with its slot word, then a blank line and the rest.
std::string ItemsSection(const Report& r) {
    std::string text = "\n\n-----Items-----\n";
    const int32_t count = static_cast<int32_t>(player.inventory.size());
    for (int32_t i = 0; i < count; ++i) {
        const std::string slot = SlotWord(i);
        if (!slot.empty()) text += ItemLine(player.inventory[static_cast<size_t>(i)], slot);
    }
    text += "\n";
    for (int32_t i = 0; i < count; ++i) {
        if (!SlotWord(i).empty()) continue;
        const ItemData& item = player.inventory[static_cast<size_t>(i)];
        const int32_t type = itemKinds[item.kind].type;
        std::string last;
        if (type == kItemWand || type == kItemPotion || type == kItemAccessory) {
            // Only wands, potions and accessories carry a knowledge note, taken from the copy made
            // before Prepare identified every kind.
            last = r.identifiedBefore[item.kind] ? "(identified)" : "(unidentified)";
        }
        text += ItemLine(item, last);
    }
    return text;
}

std::string SkillsSection(const Report& r) {
    std::string text = "\n\n-----Skills-----\n";
    bool any = false;
    // Learned skills are listed in the order of the skill table.
    for (const SkillDef& skill : skillTable) {
        if (!skill.learned) continue;
        text += FormatText("%s\n", skill.name);
        any = true;
    }
    if (!any) text += r.pronouns.subject + " didn't know any special skills.\n";
    return text;
}

std::string MessagesSection() {
    std::string text = "\n\n-----Message buffer-----\n";
    // Entries are printed from index 40 down to 0 with their colour codes removed; empty entries
    // are left out.
    for (int32_t i = kMessagesKept - 1; i >= 0; --i) {
        const std::string line = MessageLog::StripColourCodes(messageLog.history[i]);
        if (!line.empty()) text += line + "\n";
    }
    return text;
}

std::string StatsSection(const Report& r) {
    std::string text = "\n\n-----Stats without the effects of ailments & tactics-----\n";
    text += FormatText("Strength: %d\n", player.strength);
    text += FormatText("Vitality: %d\n", player.vitality);
    text += FormatText("Dexterity: %d\n", player.dexterity);
    text += FormatText("Agility: %d\n", player.agility);
    text += FormatText("Stamina: %d\n\n", player.stamina);
    // A maximum of 40 with 6 lost to frostbite prints "40 (46 without frostbite)".
    if (player.frostbite > 0) {
        // The maximum without frostbite is what its end gives back to the maximum.
        const int32_t unbitten = player.maxHp + player.frostbiteMaxHpLoss;
        text += FormatText("Max hp: %d (%d without frostbite)\n", player.maxHp, unbitten);
        // The raised maximum stays in the player's fields; WritePostMortem restores the player
        // from its copy once the text is built.
        player.maxHp = unbitten;
    } else {
        text += FormatText("Max hp: %d\n", player.maxHp);
    }
    text += FormatText("Max sp: %d\n\n", player.maxSp);
    text += FormatText("Onehanded weapons: %d\n", player.profOneHanded);
    text += FormatText("Shield proficiency: %d\n", player.profShield);
    text += FormatText("Twohanded weapons: %d\n", player.profTwoHanded);
    text += FormatText("Two-weapon combat: %d\n", player.profTwoWeapon);
    text += FormatText("Ranged weapons: %d\n", player.profRanged);
    text += FormatText("Throwing weapons: %d\n\n", player.profThrown);
    const std::string melee = player.FormatMeleeDamageRange(nullptr);
    // The label follows the main weapon, while the range comes from FormatMeleeDamageRange either
    // way.
    text += FormatText(MainWeaponIsRanged() ? "Ranged damage: %s\n" : "Melee damage: %s\n", melee.c_str());
    text += FormatText("Thrown damage: %s\n", player.FormatRangedDamageRange(nullptr));
    const int32_t armour = player.ComputeArmourValue(false) + player.naturalArmour;
    // Worn armour plus natural armour, capped by CapArmourForLevel at the character's level.
    text += FormatText("Armor: %d\n", CapArmourForLevel(armour, player.level));
    text += FormatText("Clothing: %d\n\n", player.SumClothWarmth());
    const int32_t toHitBonus = player.RollToHit(false, 0, true);
    // A threshold of 600 with a bonus of 100 prints 100 - (600 - 100) / 10 = 50%.
    text += FormatText("Chance to hit: %d%c\n", 100 - (player.toHitThreshold - toHitBonus) / 10, '%');
    text += FormatText("Chance to crit: %d%c\n", r.criticalChance, '%');
    // A dodge of 250 prints 25%.
    text += FormatText("Chance to dodge: %d%c\n", player.dodge / 10, '%');
    // The value is widened to 64 bits before the multiplication, and a zero threshold prints 0%
    // rather than dividing. Speed 120 against a threshold of 100 prints 120%.
    const int64_t speed = player.actThreshold != 0 ? int64_t{player.speed} * 100 / player.actThreshold : 0;
    text += FormatText("Speed: %d%c\n\n", static_cast<int32_t>(speed), '%');
    struct TraitLine {
        const char* format;
        TraitIndex trait;
    };
    // The display order of the traits, which differs from the file order in player_record.cpp;
    // every trait is listed, zeros included.
    static constexpr TraitLine kTraitLines[] = {
        {"Extra HP: (%d/5)\n", kTraitExtraHp},
        {"Extra SP: (%d/5)\n", kTraitExtraSp},
        {"Extra dodge: (%d/5)\n", kTraitExtraDodge},
        {"Extra speed: (%d/5)\n", kTraitExtraSpeed},
        {"Extra HP regeneration: (%d/5)\n", kTraitHpRegeneration},
        {"Extra SP regeneration: (%d/5)\n", kTraitSpRegeneration},
        {"Extra melee critical chance: (%d/5)\n", kTraitMeleeCritical},
        {"Extra ranged critical chance: (%d/5)\n", kTraitRangedCritical},
        {"Extra melee to hit chance: (%d/5)\n", kTraitMeleeToHit},
        {"Extra ranged to hit chance: (%d/5)\n", kTraitRangedToHit},
        {"Extra thrown weapon damage: (%d/5)\n", kTraitThrownDamage},
        {"Extra carrying capacity: (%d/5)\n", kTraitCarryingCapacity},
        {"Extra skill point: (%d/5)\n", kTraitExtraSkillPoint},
    };
    for (const TraitLine& line : kTraitLines) text += FormatText(line.format, player.traits[line.trait]);
    return text;
}

const char* LayoutPhrase(int32_t layoutType) {
    switch (layoutType) {
        case kLayoutCavern: return "a cavern";
        case kLayoutCorridorComplex: return "a corridor complex";
        case kLayoutRoughlyDug: return "a roughly digged dungeon";
        // The last block of floors may be made of rooms, as the first one is.
        default: return "a dungeon of rooms";
    }
}

// Names one layout for each block below the first, up to the deepest block reached or kLastBlock,
// going by the layout of each block's first floor. With three blocks the text reads A, after that
// B and then C, with a line break after the first comma.
std::string LayoutsBelow() {
    const int32_t named = std::min(BlockOf(player.deepestFloor), kLastBlock);
    // A character that never left the first block gets no line.
    if (named < 1) return "";
    std::string text = "Below the normal dungeon was ";
    for (int32_t k = 1; k <= named; ++k) {
        text += LayoutPhrase(floorArray[FirstFloorOfBlock(k)].layoutType);
        if (k == named) {
            text += ".\n";
        } else {
            text += k == named - 1 ? " and then " : ",\nafter that ";
        }
    }
    return text;
}

const char* FeelingPhrase(int32_t feeling) {
    static constexpr const char* kPhrases[] = {
        "",
        " died on a floor where there were unusually many stalactites.\n",
        " died on a warm floor.\n",
        " died on a cold floor.\n",
        " died on a dark floor.\n",
        " died on a bright floor.\n",
        " died on a confusing floor.\n",
        " died on a peaceful floor.\n",
        " died on a floor where the snow was unusually hard.\n",
        " died on a slushy floor.\n",
        " died on a provocative floor.\n",
        " died on a calm floor.\n",
        " died on a threatening floor.\n",
        " died on an exciting floor.\n",
        " died on a dull floor.\n",
        " died on a worn-out floor.\n",
        " died on a bloody floor.\n",
        " died on a floor where everyone seemed to be unusually stupid.\n",
    };
    // The phrase is looked up by the feeling's value, so the table's order must match the feeling
    // values from kFeelingStalactites to kFeelingStupid; any value outside that range gives
    // nothing.
    return feeling >= kFeelingStalactites && feeling <= kFeelingStupid ? kPhrases[feeling] : "";
}

// Each line is a format for the subject; an unknown style gives an empty format and so no line.
const char* StyleLine(int32_t style) {
    switch (style) {
        case kStyleNormal: return "%s was using the normal fighting style.\n";
        case kStyleAggressive: return "%s was using the aggressive fighting style.\n";
        case kStyleDefensive: return "%s was using the defensive fighting style.\n";
        case kStyleAccurate: return "%s was using the accurate fighting style.\n";
        case kStyleFast: return "%s was using the fast fighting style.\n";
        default: return "";
    }
}

// The piety the Goddess asks for at the character's depth.
int32_t PietyNeeded() { return std::max(player.PrayerTier(), 1) * kPietyPerTier; }

// The post-mortem's word for each band of body temperatures.
constexpr const char* kTemperatureWords[kTemperatureBandCount] = {"freezing", "cold", "cool",   "normal",
                                                                   "warm",     "hot",  "boiling"};

std::string TemperatureLine(const Pronouns& p) {
    const TemperatureBand band = TemperatureBandOf(player.bodyTemperature);
    // The band indexes kTemperatureWords, which holds one word for each of the
    // kTemperatureBandCount bands.
    const std::string word = kTemperatureWords[band];
    // At either end of the scale the character itself was freezing or boiling.
    if (band == kTemperatureFreezing || band == kTemperatureBoiling) return p.subject + " was " + word + ".\n";
    return p.possessiveCapital + " body temperature was " + word + ".\n";
}

// The floor numbers (index + 1) of a list, joined by ", ".
std::string FloorNumbers(const std::vector<int32_t>& floors) {
    std::string text;
    // Stored floors count from 0 and are printed from 1: {2, 5} gives "3, 6".
    for (int32_t floor : floors) text += (text.empty() ? "" : ", ") + std::to_string(floor + 1);
    return text;
}

// The singular or plural form is chosen by the count passed in, not by the length of the list; an
// empty list gives no line.
std::string ListLine(const char* one, const char* many, int32_t counted, const std::vector<int32_t>& floors) {
    if (floors.empty()) return "";
    return FormatText(counted == 1 ? one : many, FloorNumbers(floors).c_str());
}

// An altar needs both its glyph and its colour; a smith is known by its glyph alone.
bool IsAltar(const Tile& tile) { return tile.glyph == kAltarGlyph && tile.colour == kAltarColour; }
bool IsSmith(const Tile& tile) { return tile.glyph == kDeepSmithGlyph; }

std::string FeaturesFound(const Pronouns& p) {
    // Floors past kLastFloor are not scanned, even when deepestFloor is larger.
    const int32_t deepest = std::min(player.deepestFloor, kLastFloor);
    int32_t altars = 0;
    int32_t smiths = 0;
    int32_t sagesMet = 0;
    for (int32_t f = 0; f <= deepest; ++f) {
        const bool confusing = floorArray[f].feeling == kFeelingConfusing;
        for (int32_t x = 0; x < kFloorWidth; ++x) {
            for (int32_t y = 0; y < kFloorHeight; ++y) {
                const Tile& tile = floorArray[f].At(x, y);
                // On a confusing floor every tile counts, remembered or not; elsewhere only
                // remembered tiles count.
                if (!tile.remembered && !confusing) continue;
                altars += IsAltar(tile);
                smiths += IsSmith(tile);
                sagesMet += IsSageAt(x, y, 0, 0, f);
            }
        }
    }
    std::string text = altars == 1 ? p.subject + " found one altar" : FormatText("%s found %d altars", p.subject.c_str(), altars);
    text += sagesMet == 1 ? std::string(" and met one sage") : FormatText(" and met %d sages", sagesMet);
    // A colon when the floor lists may follow; a full stop only when nothing at all was found.
    if (smiths == 1) {
        text += " and one smith:\n";
    } else if (altars == 0 && sagesMet == 0 && smiths == 0) {
        text += FormatText(" and %d smiths.\n", smiths);
    } else {
        text += FormatText(" and %d smiths:\n", smiths);
    }

    std::vector<int32_t> seenSages;
    // Sages go into the list by their own seen flag, whatever their floor.
    for (const cSage& sage : sages) {
        if (sage.seen) seenSages.push_back(sage.floor);
    }
    std::vector<int32_t> smithFloors;
    std::vector<int32_t> altarFloors;
    // The lists start at StartingFloor and take only remembered tiles, so they may cover fewer
    // places than the counts above; a floor is added once for each matching tile.
    for (int32_t f = player.StartingFloor(); f <= deepest; ++f) {
        for (int32_t x = 0; x < kFloorWidth; ++x) {
            for (int32_t y = 0; y < kFloorHeight; ++y) {
                const Tile& tile = floorArray[f].At(x, y);
                if (!tile.remembered) continue;
                if (IsSmith(tile)) smithFloors.push_back(f);
                if (IsAltar(tile)) altarFloors.push_back(f);
            }
        }
    }
    text += ListLine("    -The sage on floor %s\n", "    -The sages on floors %s\n", sagesMet, seenSages);
    text += ListLine("    -The smith on floor %s\n", "    -The smiths on floors %s\n", smiths, smithFloors);
    text += ListLine("    -The altar on floor %s\n", "    -The altars on floors %s\n", altars, altarFloors);
    return text;
}

std::string OtherInfoSection(const Report& r) {
    const Pronouns& p = r.pronouns;
    std::string text = "\n\n-----Other info-----\n";
    text += LayoutsBelow();
    // The floor's feeling is reported only for a death on a floor.
    if (!r.victory && IsFloorNumber(player.currentFloor)) {
        const char* phrase = FeelingPhrase(CurrentFloor()->feeling);
        if (*phrase != '\0') text += p.subject + phrase;
    }
    // Uses the style saved before Prepare reset it to normal.
    text += FormatText(StyleLine(r.fightingStyle), p.subject.c_str());
    const double threshold = static_cast<double>(player.levelThreshold);
    // Experience as a share of the next level's threshold: 150 of 600 gives 25%; a zero threshold
    // gives 0.
    const int32_t progress = threshold != 0 ? static_cast<int32_t>(static_cast<double>(player.experience) * 100 / threshold) : 0;
    text += FormatText("%s had %d%c of the required experience before the next level up.\n", p.subject.c_str(), progress,
                       '%');
    const int32_t needed = PietyNeeded();
    // The value is widened before multiplying, and PietyNeeded is never below kPietyPerTier
    // because the tier counts as at least 1. Piety 75 against a need of 150 gives 50%.
    const int32_t piety = static_cast<int32_t>(int64_t{player.piety} * 100 / needed);
    if (OnSurface()) {
        text += FormatText("After the quest %s piety toward the Goddess was at %d%c.\n", p.possessive.c_str(), piety, '%');
    } else {
        text += FormatText("At the depth %s died %s piety toward the Goddess was at %d%c.\n", p.lower.c_str(),
                           p.possessive.c_str(), piety, '%');
    }
    text += TemperatureLine(p);
    // Every ailment line is longer than three characters, so this adds the text whenever any
    // ailment held.
    if (r.ailments.size() > 3) text += r.ailments;
    text += FeaturesFound(p);
    text += FormatText("%s used %d gold on sages and their services.\n", p.subject.c_str(), player.goldPaidToSages);
    text += FormatText("%s paid %d gold to deep smiths for their help.\n", p.subject.c_str(), player.goldPaidToSmiths);
    if (player.prayers == 1) {
        text += p.subject + " received divine help once.\n";
    } else {
        text += FormatText("%s received divine help %d times.\n", p.subject.c_str(), player.prayers);
    }
    if (player.deathsAverted == 1) {
        text += p.subject + " was resurrected once.\n";
    } else if (player.deathsAverted > 1) {
        text += FormatText("%s was resurrected %d times.\n", p.subject.c_str(), player.deathsAverted);
    }
    // Insurance is mentioned only after a victory.
    if (r.victory && player.insured) text += p.possessiveCapital + " life was insured.\n";
    // Once piety reached the need, a winner is told the Goddess was watching and a dead character
    // that praying would have saved it; this closing sentence has no newline.
    if (player.piety >= needed) {
        text += r.victory ? "The Goddess was watching over " + p.object + "."
                          : "Praying would have saved " + p.possessive + " life.";
    }
    return text;
}

}  // namespace

// Prepare must come first, because it changes the player's fields that the sections read, which is
// why the caller keeps a copy of the player. The map is drawn only for a death.
std::string PostMortemText(const std::string& endText, bool victory) {
    const Report report = Prepare(endText, victory);
    std::string text = Summary(report);
    if (!victory) text += MapSection();
    text += ItemsSection(report);
    text += SkillsSection(report);
    text += MessagesSection();
    text += StatsSection(report);
    text += OtherInfoSection(report);
    return text;
}
