/*
 * Sums up the player's result lines: each line opening with "seed=" is split into its
 * tab-separated name=value fields and its floors list, then filed under its training, in the order
 * trainings first appear. Unstarted games are kept apart and only counted by cause. For each
 * training it prints the level and worn armour at the reported floors as median and 10-90 %
 * spread, how many games passed the first demon and reached the second, the deepest depth's
 * spread, and the ends ranked by count.
 */
#include "careful_summary.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "careful_game.h"
#include "shared/floor_name.h"

namespace {

// The floors (numbered from 0; a line gives depths, the floor number + 1) the
// summary reports the character level at: where the demons wait, and the last.
constexpr int kReportedFloors[] = {6, 13, 20, 27, 34};
// Floor numbers, not depths: the depth checks below add 1.
constexpr int kFirstDemonFloor = 6;
constexpr int kSecondDemonFloor = 13;

// One parsed line; both floor maps are keyed by depth, the floor number + 1.
struct Game {
    std::map<std::string, std::string> fields;
    std::map<int, int> levelAtFloor;
    std::map<int, int> armourAtFloor;
    int deepest = 0;
};

Game ParseLine(const std::string& line) {
    Game game;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) {
        const size_t equals = field.find('=');
        // A field with no '=' is dropped; a name given twice keeps its last value.
        if (equals == std::string::npos) continue;
        game.fields[field.substr(0, equals)] = field.substr(equals + 1);
    }
    std::istringstream floors(game.fields["floors"]);
    std::string entry;
    while (std::getline(floors, entry, ',')) {
        int depth = 0;
        int level = 0;
        int turn = 0;
        int armour = 0;
        // Each entry reads depth:level:turn:armour, so "7:5:1200:14" sets level 5 and armour 14 at
        // depth 7; with only three numbers the level is kept without armour, with fewer the entry
        // is dropped.
        const int read = std::sscanf(entry.c_str(), "%d:%d:%d:%d", &depth, &level, &turn, &armour);
        if (read >= 3) game.levelAtFloor[depth] = level;
        if (read == 4) game.armourAtFloor[depth] = armour;
    }
    game.deepest = std::atoi(game.fields["deepest"].c_str());
    return game;
}

// The value at the share (0..1) of the sorted values, the nearest rank.
int Percentile(const std::vector<int>& sorted, double share) {
    // Nearest rank over size - 1 steps: ten values at 0.9 give 0.9 * 9 + 0.5 = 8.6, rank 8. The
    // callers only pass lists holding at least one value.
    const size_t rank = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
}

// "killed by a giant ant on DL 7" and the like: the killer, without where.
std::string CauseOf(const Game& game) {
    const auto end = game.fields.find("end");
    const auto cause = game.fields.find("cause");
    if (end == game.fields.end() || cause == game.fields.end()) return "?";
    // Any end other than a death names itself (stuck, capped, won), so only deaths are told apart
    // by their cause field.
    if (end->second != "died") return end->second;
    return cause->second;
}

// The causes and how often each came, most first, one a line.
void PrintRanked(const std::map<std::string, int>& causes, std::ostream& out) {
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [cause, count] : causes) ranked.emplace_back(count, cause);
    // Most frequent first; equal counts fall back to the cause's text, so ties come out in a fixed
    // order.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    for (const auto& [count, cause] : ranked) out << "\n    " << count << "  " << cause;
    out << "\n";
}

}  // namespace

void SummarizeCarefulGames(std::istream& lines, std::ostream& out) {
    std::map<std::string, std::vector<Game>> byTraining;
    // The games that never took a turn tell nothing of the play: they are only counted, apart.
    std::map<std::string, std::map<std::string, int>> unstartedByTraining;
    std::vector<std::string> order;
    std::string line;
    while (std::getline(lines, line)) {
        // Only lines opening with "seed=" count; anything else on the input is passed over.
        if (line.rfind("seed=", 0) != 0) continue;
        Game game = ParseLine(line);
        const std::string training = game.fields["training"];
        // The entry is made even for an unstarted game, so a training whose games all failed to
        // start still gets its heading, with 0 games.
        if (byTraining.find(training) == byTraining.end()) order.push_back(training);
        std::vector<Game>& games = byTraining[training];
        if (game.fields["end"] == kCarefulUnstarted) {
            ++unstartedByTraining[training][game.fields["cause"]];
        } else {
            games.push_back(std::move(game));
        }
    }
    for (const std::string& training : order) {
        const std::vector<Game>& games = byTraining[training];
        out << training << ": " << games.size() << " games\n";
        const auto unstarted = unstartedByTraining.find(training);
        if (unstarted != unstartedByTraining.end()) {
            int count = 0;
            for (const auto& [cause, times] : unstarted->second) count += times;
            out << "  could not start: " << count << " more, not counted here:";
            PrintRanked(unstarted->second, out);
        }
        // Without started games nothing more is reported; this also keeps the percentiles off
        // empty lists.
        if (games.empty()) continue;
        for (const int floor : kReportedFloors) {
            std::vector<int> levels;
            std::vector<int> armours;
            for (const Game& game : games) {
                const auto at = game.levelAtFloor.find(floor + 1);
                if (at != game.levelAtFloor.end()) levels.push_back(at->second);
                const auto worn = game.armourAtFloor.find(floor + 1);
                if (worn != game.armourAtFloor.end()) armours.push_back(worn->second);
            }
            if (levels.empty()) {
                out << "  character level on " << FloorName(floor) << ": no game got there\n";
                continue;
            }
            std::sort(levels.begin(), levels.end());
            out << "  character level on " << FloorName(floor) << ": median " << Percentile(levels, 0.5) << ", 10-90 % "
                << Percentile(levels, 0.1) << "-" << Percentile(levels, 0.9) << " (" << levels.size() << " games)\n";
            // Armour can be missing where the level is present, from three-number floor entries.
            if (armours.empty()) continue;
            std::sort(armours.begin(), armours.end());
            out << "    armour worn on arrival: median " << Percentile(armours, 0.5) << ", 10-90 % " << Percentile(armours, 0.1) << "-"
                << Percentile(armours, 0.9) << "\n";
        }
        int passed = 0;
        int reached13 = 0;
        int slewSecond = 0;
        std::vector<int> deepest;
        std::map<std::string, int> causes;
        for (const Game& game : games) {
            const auto demons = game.fields.find("demons");
            // The demons field holds one 0 or 1 per demon, its first character for the first
            // demon.
            const bool slewFirst = demons != game.fields.end() && !demons->second.empty() && demons->second[0] == '1';
            // Depths: floor f is DL f + 1.
            if (slewFirst || game.deepest > kFirstDemonFloor + 1) ++passed;
            // Depth 14 or more, that is floor 13 or beyond.
            if (game.deepest >= kSecondDemonFloor + 1) ++reached13;
            if (demons != game.fields.end() && demons->second.size() > 1 && demons->second[1] == '1') ++slewSecond;
            deepest.push_back(game.deepest);
            ++causes[CauseOf(game)];
        }
        std::sort(deepest.begin(), deepest.end());
        char share[32];
        // Rounded to a whole percent; games is not empty here, so the division holds.
        std::snprintf(share, sizeof share, "%.0f %%", 100.0 * passed / static_cast<double>(games.size()));
        out << "  passed the first demon (slain, or floor 7 reached): " << passed << " (" << share << ")\n";
        out << "  reached " << FloorName(kSecondDemonFloor) << ": " << reached13 << ", of which " << slewSecond << " slew its demon\n";
        out << "  deepest DL: median " << Percentile(deepest, 0.5) << ", 10-90 % " << Percentile(deepest, 0.1) << "-"
            << Percentile(deepest, 0.9) << ", most " << deepest.back() << "\n";
        out << "  ends:";
        PrintRanked(causes, out);
    }
}
