/*
 * Turns the tallies of the duel fights into the table's text: the levels of a floor's rows, each
 * row's shares and median hit points, the line of each kind and the heading and footnote.
 * DuelTally::Add records one fight per call, so Fights() is the count of hpLeft entries and counts
 * fights won by neither side too. DuelRowText sums every kind's tally for the "all kinds" share
 * and ranks the kinds through MostDangerousKinds. Every percent goes through ShownPercent, so 0
 * and 100 appear only for the exact cases.
 */
#include "duel_rows.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kKindsNamed = 3;

std::string Percent(int32_t won, int32_t fights) { return std::to_string(ShownPercent(won, fights)) + "%"; }

// The kinds that won most of their fights against the character.
std::string MostDangerousKinds(std::vector<KindFights> kinds) {
    // A kind that won no fight is no danger, however the kinds are ordered.
    std::erase_if(kinds, [](const KindFights& kind) { return kind.tally.opponentWon == 0; });
    // Every kind left here has opponentWon above 0, so Fights() is at least 1 and the share below
    // never divides by zero.
    if (kinds.empty()) return "no kind won a fight";
    const auto share = [](const KindFights& kind) {
        return static_cast<double>(kind.tally.opponentWon) / static_cast<double>(kind.tally.Fights());
    };
    // The sort is stable, so of kinds with equal shares the one given first in `kinds` comes
    // first.
    std::stable_sort(kinds.begin(), kinds.end(), [&share](const KindFights& a, const KindFights& b) { return share(a) > share(b); });
    std::string text = "kinds that won most:";
    // Only the first kKindsNamed (three) kinds are named; "kinds that won most: a 50%, b 20%" when
    // fewer are left.
    for (size_t i = 0; i < kinds.size() && i < kKindsNamed; ++i) {
        text += (i == 0 ? " " : ", ") + kinds[i].name + " " + Percent(kinds[i].tally.opponentWon, kinds[i].tally.Fights());
    }
    return text;
}

}  // namespace

std::vector<DuelRowLevel> DuelRowLevels(int32_t usualLevel) {
    // A character has level 1 at the least: a usual level below is shown as 1,
    // and a level that would come twice comes once.
    std::vector<DuelRowLevel> levels;
    // For usualLevel 0: delta -1 gives -1 and is skipped, delta 0 gives 1 (usual), and delta 1
    // gives 1, which is skipped as a repeat, so one row. For usualLevel 1 the rows are 1 (usual)
    // and 2.
    for (int32_t delta = -1; delta <= 1; ++delta) {
        const int32_t level = delta == 0 ? std::max(1, usualLevel) : usualLevel + delta;
        if (level < 1 || (!levels.empty() && levels.back().level >= level)) continue;
        levels.push_back({level, delta == 0});
    }
    return levels;
}

void DuelTally::Add(bool won, bool fell, int32_t hp) {
    characterWon += won ? 1 : 0;
    opponentWon += fell ? 1 : 0;
    // A lost fight and a drawn one both count as 0 hp, and each call adds one entry, so Fights()
    // grows by one.
    hpLeft.push_back(won ? hp : 0);
}

int32_t DuelTally::MedianHp() const {
    if (hpLeft.empty()) return 0;
    std::vector<int32_t> sorted = hpLeft;
    std::sort(sorted.begin(), sorted.end());
    // With an even count this is the upper of the two middle values: {0, 0, 5, 9} gives index 2,
    // so 5.
    return sorted[sorted.size() / 2];
}

int32_t ShownPercent(int32_t won, int32_t fights) {
    if (fights <= 0 || won <= 0) return 0;
    if (won >= fights) return 100;
    // Rounds half up in 64 bits, so 200 * won cannot overflow. 1 of 3 gives 203 / 6 = 33; 1 of
    // 1000 gives 1200 / 2000 = 0, clamped to 1; 199 of 200 gives 40000 / 400 = 100, clamped to 99.
    const int64_t rounded = (200 * static_cast<int64_t>(won) + fights) / (2 * static_cast<int64_t>(fights));
    return static_cast<int32_t>(std::clamp<int64_t>(rounded, 1, 99));
}

std::string DuelTableHeading(int32_t demonFights, int32_t kindFights) {
    return "Fights at each character level: " + std::to_string(demonFights) + " against the floor's demon, " +
           std::to_string(kindFights) + " against each ordinary kind of the floor.\n";
}

std::string DuelRowText(int32_t level, int32_t maxHp, bool usual, const DuelTally& demon, const std::vector<KindFights>& kinds) {
    // snprintf cuts anything past 255 characters rather than overrunning the buffer.
    char text[256];
    std::snprintf(text, sizeof text, "  level %2d (%3d hp)%s  demon: character won %4s, median hp %3d | ", level, maxHp,
                  usual ? "*" : " ", Percent(demon.characterWon, demon.Fights()).c_str(), demon.MedianHp());
    std::string row = text;
    // With no kinds the row stops after the demon part, with no "all kinds" share.
    if (kinds.empty()) return row + "no ordinary kind on the floor";
    int32_t won = 0;
    int32_t fights = 0;
    for (const KindFights& kind : kinds) {
        won += kind.tally.characterWon;
        fights += kind.tally.Fights();
    }
    std::snprintf(text, sizeof text, "all kinds: character won %4s; ", Percent(won, fights).c_str());
    return row + text + MostDangerousKinds(kinds);
}

std::string DuelKindLine(const KindFights& kind) {
    char text[256];
    std::snprintf(text, sizeof text, "      %-24s L%-2d  character won %4s, kind won %4s, median hp %d", kind.name.c_str(), kind.level,
                  Percent(kind.tally.characterWon, kind.tally.Fights()).c_str(),
                  Percent(kind.tally.opponentWon, kind.tally.Fights()).c_str(), kind.tally.MedianHp());
    return text;
}

const char* const kDuelTableFootnote =
    "(* the usual level. \"character won\": the character's share of its fights that it won; \"kind won\" and the\n"
    " kinds that won most: the kind's share of its fights against the character that the kind won. A fight that\n"
    " runs out of turns or stalls is won by neither. Median hp: the character's hit points left, 0 for a fight it\n"
    " did not win.)\n";
