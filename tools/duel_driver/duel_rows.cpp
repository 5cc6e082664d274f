#include "duel_rows.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kKindsNamed = 3;

}  // namespace

std::vector<DuelRowLevel> DuelRowLevels(int32_t usualLevel) {
    // A character has level 1 at the least: a usual level below is shown as 1,
    // and a level that would come twice comes once.
    std::vector<DuelRowLevel> levels;
    for (int32_t delta = -1; delta <= 1; ++delta) {
        const int32_t level = delta == 0 ? std::max(1, usualLevel) : usualLevel + delta;
        if (level < 1 || (!levels.empty() && levels.back().level >= level)) continue;
        levels.push_back({level, delta == 0});
    }
    return levels;
}

std::string MostDangerousKinds(std::vector<KindWins> kinds) {
    // A kind that won no fight is no danger, however the kinds are ordered.
    std::erase_if(kinds, [](const KindWins& kind) { return kind.share <= 0; });
    if (kinds.empty()) return "no kind won a fight";
    std::stable_sort(kinds.begin(), kinds.end(), [](const KindWins& a, const KindWins& b) { return a.share > b.share; });
    std::string text = "most dangerous:";
    char part[256];
    for (size_t i = 0; i < kinds.size() && i < kKindsNamed; ++i) {
        std::snprintf(part, sizeof part, "%s %s %.0f%%", i == 0 ? "" : ",", kinds[i].name.c_str(), 100 * kinds[i].share);
        text += part;
    }
    return text;
}
