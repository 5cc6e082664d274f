// The three character pages: statistics, traits and effects, floor memory.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "floors/map_view.h"
#include "items/armour_value.h"
#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "toolkit/drawing.h"
#include "toolkit/terminal.h"
#include "toolkit/text_format.h"
#include "world/accessory_properties.h"
#include "world/body_temperature_scale.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/game_hooks.h"
#include "world/item_kind.h"
#include "world/player.h"
#include "world/sage.h"
#include "world/skill_def.h"
#include "world/trait_rows.h"

namespace {

// The ailment list ends above the page's prompt on the last row.
constexpr int32_t kLastAilmentRow = 23;

// The percent sign is passed through %c, so the format string itself holds only the number's
// directive.
std::string Percent(int32_t value) { return FormatText("%d%c", value, '%'); }

// The points a regeneration timer gives each time, as the page reckons them:
// doubled on a peaceful floor, with half the base amount more or less for each
// weapon, ring and amulet that changes regeneration.
int32_t ShownRegeneration(int32_t amount) {
    // Each half share is taken from the base amount, not the doubled one. For example, amount 4 on
    // a peaceful floor with a regenerating main weapon and a regeneration ring gives 8 + 2 + 2 =
    // 12; with amount 1 the half shares are 0 and change nothing.
    int32_t shown = amount;
    if (FloorFeelingAt(player.currentFloor) == kFeelingPeaceful) shown *= 2;
    // Each weapon slot is judged on its own, so two regenerating weapons add two half shares, and
    // an empty slot adds nothing.
    for (int32_t slot : {kSlotMainWeapon, kSlotSecondWeapon}) {
        const ItemData* weapon = player.EquippedItem(slot);
        if (weapon == nullptr) continue;
        if (weapon->prefix == kPrefixRegenerating) shown += amount / 2;
        if (weapon->prefix == kPrefixDegenerating) shown -= amount / 2;
    }
    // The ring can only add a share and the amulet can only take one away.
    if (RingHas(kPropertyRegeneration)) shown += amount / 2;
    if (AmuletHas(kPropertyDegeneration)) shown -= amount / 2;
    return shown;
}

// The name of the first skill in use with that effect; "" when there is none.
std::string SkillNameOf(int32_t effect) {
    // Skills that are not in use are passed over, and the table's order decides which name wins
    // when several share the effect.
    for (const SkillDef& skill : skillTable) {
        if (skill.inUse != 0 && skill.effect == effect) return skill.name;
    }
    return "";
}

// The sheet's word for each band of body temperatures.
constexpr const char* kTemperatureWords[kTemperatureBandCount] = {"Freezing", "Cold", "Cool", "Normal",
                                                                   "Warm",     "Hot",  "Boiling"};

// An unknown race gives an empty string, which leaves the value blank on the sheet.
const char* RaceName(int32_t race) {
    switch (race) {
        case kRaceHuman: return "Human";
        case kRaceElven: return "Elf";
        case kRaceDwarven: return "Dwarf";
        default: return "";
    }
}

const char* TrainingName(int32_t training) {
    switch (training) {
        case kTrainingWarrior: return "Warrior";
        case kTrainingArcher: return "Archer";
        case kTrainingRanger: return "Ranger";
        default: return "";
    }
}

// Each pair is a row followed by its text; every label in one call shares the column and colour.
void DrawLabels(const std::vector<std::pair<int32_t, const char*>>& labels, int32_t column, ColourCode colour) {
    for (const auto& [row, text] : labels) DrawText(text, column, row, colour);
}

// Only the first two pages use this; the floor memory page draws its own title and prompt.
void DrawPageTitle() {
    DrawText(FormatText("Character Info: %s", player.name), 28, 0, kCyan);
    DrawText("Press a key to go to next page", 24, 24, kCyan);
}

// The number that the "Chance to crit" line shows.
int32_t CriticalChance() {
    // For example, agility 20 with a boost of 4 gives 6; a melee main weapon with a melee critical
    // trait of 5 raises it to 11, the deadlier boon adds 30, and the learned skill adds 6, for 47.
    int32_t chance = (player.agility + player.agilityBoost) / 4;
    if (player.EquippedItem(kSlotMainWeapon) != nullptr) {
        // Without a main weapon no trait applies; with one, whether it is ranged picks the trait.
        chance += MainWeaponIsRanged() ? player.traits[kTraitRangedCritical] : player.traits[kTraitMeleeCritical];
    }
    if (player.berserkBoon == kBoonDeadlier) chance += 30;
    if (IsSkillLearned(kSkillEnhancedDeadliness)) chance += 6;
    // Only an exact total of 0 is raised to 1; any other total is shown as it is.
    return chance == 0 ? 1 : chance;
}

int32_t HitChance() {
    // For example, threshold 500 against a bonus of 200 shows 100 - 300/10 = 70%. When clumsy, the
    // threshold grows by 62.5%: 500 - (-312) = 812, which is under the cap of 850, so the chance
    // shows as 100 - 612/10 = 39%.
    int32_t threshold = player.toHitThreshold;
    if (player.clumsiness > 0) {
        threshold -= static_cast<int32_t>(threshold * -0.625);
        threshold = std::min(threshold, 850);
    }
    const int32_t bonus = player.RollToHit(false, 0, true);
    return 100 - (threshold - bonus) / 10;
}

// The effective gain is shown as a share of the action threshold. For example, speed 100 with
// threshold 100 while slowed gives 58; a speed boost of 3 adds 3/15 of 58, which truncates to 11,
// and the line shows 69%.
int32_t SpeedPercent() {
    int32_t gain = player.speed;
    // Slowness replaces the gain with speed / 1.7; it is computed from player.speed and not from
    // any earlier result.
    if (player.slowness > 0) gain = static_cast<int32_t>(player.speed / 1.7);
    // Stone skin caps the gain at the threshold itself before any boost is added.
    if (player.stoneSkinTurns > 0) gain = std::min(gain, player.actThreshold);
    if (player.speedBoost > 0) {
        gain += static_cast<int32_t>(static_cast<float>(player.speedBoost) / 15.0f * static_cast<float>(gain));
    }
    // A zero threshold shows 0% instead of dividing by zero.
    if (player.actThreshold == 0) return 0;
    return static_cast<int32_t>(static_cast<double>(gain) / player.actThreshold * 100);
}

std::string PrayerText() {
    // The need is never below one tier's worth of piety. The product piety * 100 is formed in 64
    // bits before the division. When the need works out to 200 and piety is 150, the line reads
    // "No: Piety 75%". Piety above the need shows more than 100%.
    const int32_t need = std::max(player.PrayerTier(), 1) * kPietyPerTier;
    const int32_t share = static_cast<int32_t>(static_cast<int64_t>(player.piety) * 100 / need);
    return FormatText(player.piety >= need ? "Yes: Piety %d%c" : "No: Piety %d%c", share, '%');
}

// Entries appear in the table's order, and each one holds when its condition does. The texts are
// string literals, so the returned pointers stay valid after the vector is copied out. "None"
// stands in when nothing holds, so the section is never empty.
std::vector<const char*> AilmentsAndEffects() {
    const Player& p = player;
    std::vector<const char*> entries;
    const std::pair<bool, const char*> conditions[] = {
        {p.insured != 0, "Life insurance"},
        {p.paralysis > 0, "Paralyzed"},
        {p.sleep > 0, "Sleeping"},
        {p.dizziness > 0, "Confused"},
        {p.sickness > 0, "Sick"},
        {p.fever > 0, "Feverish"},
        {p.bleeding > 0, "Bleeding"},
        {p.poison > 0, "Poisoned"},
        {p.immobility > 0, "Immobilized"},
        {p.horror > 0, "Fearful"},
        {p.clumsiness > 0, "Clumsy"},
        {p.frostbite > 0, "Frostbitten"},
        {p.slowness > 0, "Slowed"},
        {p.berserkBoon == kBoonMaskWaiting, "Mask melded inside"},
        {p.berserkBoon >= kBoonStronger, "Berserking"},
        {p.strengthBoost > 0, "Boosted strength"},
        {p.dexterityBoost > 0, "Boosted dexterity"},
        {p.agilityBoost > 0, "Boosted agility"},
        {p.speedBoost > 0, "Boosted speed"},
        {p.stoneSkinTurns > 0, "Stone skin"},
        {p.burdened != 0, "Burdened"},
    };
    for (const auto& [holds, text] : conditions) {
        if (holds) entries.push_back(text);
    }
    if (entries.empty()) entries.push_back("None");
    return entries;
}

// "n, " for every floor (index + 1) that has a remembered tile of the glyph;
// a floor with two such tiles is listed twice.
std::string RememberedFloors(char glyph) {
    std::string list;
    // Floors before StartingFloor are never searched, and the deepest floor reached is capped at
    // kLastFloor before it bounds the loop.
    const int32_t last = std::min(player.deepestFloor, kLastFloor);
    for (int32_t index = player.StartingFloor(); index <= last; ++index) {
        const Floor& floor = floorArray[index];
        for (int32_t x = 0; x < kFloorWidth; ++x) {
            for (int32_t y = 0; y < kFloorHeight; ++y) {
                const Tile& tile = floor.At(x, y);
                if (tile.glyph == glyph && tile.remembered != 0) list += FormatText("%d, ", index + 1);
            }
        }
    }
    return list;
}

// The list is taken by value, so trimming it leaves the caller's string alone. Every entry is
// expected to end in ", ", as both list builders write it; for example "3, 5, " is drawn as "3,
// 5".
void DrawFloorList(std::string list, int32_t row, const char* none) {
    if (list.empty()) {
        DrawText(none, 8, row, kLightCyan);
        return;
    }
    list.resize(list.size() - 2);  // without the last ", "
    DrawText(list, 8, row, kLightCyan);
}

}  // namespace

// The first page waits for a key and then runs the other two pages in turn. The screen is cleared
// before the floor memory page because that page does not clear it itself. The map is redrawn at
// the end only if the character is alive and RestoreMapView succeeds.
void Player::ShowCharacterInfo() {
    ClearScreen();
    DrawPageTitle();
    DrawLabels({{2, "Strength:"}, {3, "Vitality:"}, {4, "Dexterity:"}, {5, "Agility:"}, {6, "Stamina:"}}, 2, kCyan);
    const int32_t attributes[] = {strength, vitality, dexterity, agility, stamina};
    // The five values are drawn in the same order as the labels, on rows 2 to 6, without any
    // boosts.
    for (int32_t i = 0; i < 5; ++i) DrawNumber(attributes[i], 13, 2 + i, kLightCyan);

    DrawLabels({{2, "Hit points:"}, {3, "Special points:"}, {5, "Average HP regen:"}, {6, "Average SP regen:"}}, 42,
               kBlue);
    DrawText(FormatText("%d/%d", hp, maxHp), 58, 2, kLightBlue);
    DrawText(FormatText("%d/%d", sp, maxSp), 58, 3, kLightBlue);
    DrawText(FormatText("%d HP / %d turns", ShownRegeneration(hpRegen.amount), hpRegen.period), 60, 5, kLightBlue);
    // With the SP regeneration boon the period is shown as a tenth, so 50 turns shows as 5.
    const int32_t spTurns = berserkBoon == kBoonSpRegeneration ? spRegen.period / 10 : spRegen.period;
    DrawText(FormatText("%d SP / %d turns", ShownRegeneration(spRegen.amount), spTurns), 60, 6, kLightBlue);

    DrawLabels({{9, "One-handed weapons:"},
                {10, "Shield proficiency:"},
                {11, "Two-handed weapons:"},
                {12, "Two-weapon combat:"},
                {13, "Ranged weapons:"},
                {14, "Throwing weapons:"}},
               2, kCyan);
    const int32_t proficiencies[] = {profOneHanded, profShield, profTwoHanded, profTwoWeapon, profRanged, profThrown};
    for (int32_t i = 0; i < 6; ++i) DrawNumber(proficiencies[i], 22, 9 + i, kLightCyan);

    DrawLabels({{9, MainWeaponIsRanged() ? "Ranged damage:" : "Melee damage:"},
                {10, "Thrown damage:"},
                {11, "Armor:"},
                {12, "Clothing:"},
                {13, "Warmth now:"},
                {14, "Temperature:"}},
               42, kBlue);
    // Fever changes the colour of both damage lines.
    const ColourCode damageColour = fever > 0 ? 2 : 9;
    // Passing nullptr asks for no high end. Each call fills its own buffer, and the text is drawn
    // before that buffer is reused.
    DrawText(FormatMeleeDamageRange(nullptr), 57, 9, damageColour);
    DrawText(FormatRangedDamageRange(nullptr), 57, 10, damageColour);
    // Gear armour and natural armour are capped together by level; stone skin turns are added
    // after the cap, so the total can go above it.
    int32_t armour = CapArmourForLevel(ComputeArmourValue(false) + naturalArmour, level);
    if (stoneSkinTurns > 0) armour += stoneSkinTurns;
    DrawNumber(armour, 57, 11, kLightBlue);
    DrawNumber(SumClothWarmth(), 57, 12, kLightBlue);
    const TemperatureBand warmth = TemperatureBandOf(bodyTemperature);
    DrawText(kTemperatureWords[warmth], 57, 13, TemperatureBandColour(warmth));
    int32_t change = 0;
    const std::string trend = ComputeTemperatureTrend(change);
    DrawCodedText(trend.c_str(), 57, 14, kOnBlack);

    DrawLabels({{17, "Depth:"},
                {18, "Gold:"},
                {19, "Turns:"},
                {20, "Slain monsters:"},
                {21, "Prepared skill:"},
                {22, "Active buff:"}},
               2, kCyan);
    // Floors are counted from 0 internally and shown counting from 1.
    DrawNumber(currentFloor + 1, 18, 17, kLightCyan);
    DrawNumber(gold, 18, 18, kLightCyan);
    DrawNumber(turns, 18, 19, kLightCyan);
    DrawNumber(kills, 18, 20, kLightCyan);
    std::string prepared = "None";
    if (preparedSkill == kSkillWarriorsRendingStrike) {
        prepared = "Warrior's rending st...";  // the whole name would run into the right half
    } else if (preparedSkill != 0) {
        prepared = SkillNameOf(preparedSkill);
    }
    DrawText(prepared, 18, 21, kLightCyan);
    DrawText(activeSkill == 0 ? std::string("None") : SkillNameOf(activeSkill), 18, 22, kLightCyan);

    DrawLabels({{17, "Race:"}, {18, "Training:"}, {19, "Level:"}, {20, "Experience:"}, {21, "Burden:"}}, 42, kBlue);
    DrawText(RaceName(race), 55, 17, kLightBlue);
    DrawText(TrainingName(training), 55, 18, kLightBlue);
    DrawNumber(level, 55, 19, kLightBlue);
    // A zero level threshold shows 0% instead of dividing by zero. For example, 150 of 600
    // experience shows 25%.
    const float experienceShare =
        levelThreshold != 0 ? static_cast<float>(experience) / static_cast<float>(levelThreshold) * 100.0f : 0.0f;
    DrawText(Percent(static_cast<int32_t>(experienceShare)), 55, 20, kLightBlue);
    DrawText(Percent(ComputeBurdenPercent()), 55, 21, kLightBlue);

    ReadKey();
    ShowTraitsAndEffectsPage();
    ClearScreen();
    ShowFloorMemoryPage();
    ClearScreen();
    if (hp > 0 && RestoreMapView()) RedrawScreen();
}

void Player::ShowTraitsAndEffectsPage() {
    ClearScreen();
    DrawPageTitle();
    // Each row shows a label and the value of the trait that its table entry indexes, starting
    // from row 3.
    for (int32_t row = 0; row < kTraitCount; ++row) {
        DrawText(kTraitRows[row].label, 42, 3 + row, kBlue);
        DrawNumber(traits[kTraitRows[row].index], 42 + kTraitLabelLevelColumn, 3 + row, kLightBlue);
    }
    DrawLabels({{3, "Chance to hit:"}, {4, "Chance to crit:"}, {5, "Chance to dodge:"}, {6, "Speed:"}, {7, "Can pray:"}},
               4, kCyan);
    DrawText(Percent(HitChance()), 21, 3, kLightCyan);
    DrawText(Percent(CriticalChance()), 21, 4, kLightCyan);
    // Dodge is divided by ten before it is shown, so 125 appears as 12%.
    DrawText(Percent(dodge / 10), 21, 5, kLightCyan);
    DrawText(Percent(SpeedPercent()), 21, 6, kLightCyan);
    DrawText(PrayerText(), 21, 7, kLightCyan);

    DrawText("Ailments & effects:", 4, 10, kCyan);
    // Entries fill rows 11 to kLastAilmentRow, which is at most 13 lines.
    int32_t row = 11;
    for (const char* entry : AilmentsAndEffects()) {
        // A long list stops short of the prompt instead of running off the screen.
        if (row > kLastAilmentRow) break;
        DrawText(entry, 7, row++, kLightCyan);
    }
    ReadKey();
}

// The screen is never cleared here, so the caller must clear it before calling. A sage is listed
// once for each seen sage, so two sages on one floor repeat that floor.
void Player::ShowFloorMemoryPage() {
    DrawText("Floor Memory", 34, 0, kCyan);
    DrawText("Press a key to exit", 30, 24, kCyan);
    DrawText("You've met sages on the following floors:", 4, 3, kCyan);
    DrawText("You've met deep smiths on the following floors:", 4, 7, kCyan);
    DrawText("You've found altars on the following floors:", 4, 11, kCyan);
    std::string sageList;
    for (const cSage& sage : sages) {
        if (sage.seen != 0) sageList += FormatText("%d, ", sage.floor + 1);
    }
    DrawFloorList(sageList, 4, "None met");
    DrawFloorList(RememberedFloors(kDeepSmithGlyph), 8, "None met");
    DrawFloorList(RememberedFloors(kAltarGlyph), 12, "None found");
    ReadKey();
}
