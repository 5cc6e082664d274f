// The duel table: how a character of the level usually reached on a demon's
// floor fares, with the kit the floors above usually give, against that
// floor's demon and each ordinary kind that spawns there. Every fight runs the
// game's own combat code; the table gives the character's share of the fights
// it won, the kinds' share of the fights they won against it, and the median
// hit points the character keeps (0 for a fight it did not win).
//
//   hollowmere_duel_table [--fights N] [--kind-fights N] [--jobs N] [--floors 6,13,20,27,34]
//                         [--usual 3,8,16,22,36] [--trainings warrior,ranger,archer] [--all-kinds]
//   hollowmere_duel_table --project K
//
// --floors numbers the floors from 0 (the table names each with its depth, the
// DL the game's panel shows); --usual gives the usual character level of each
// floor; the table shows that level and the levels one below and one above,
// each once and none below 1. Each row names the three kinds that won most of
// their fights, or says that no kind won a fight. --fights is the number of
// duels against the demon, --kind-fights against each ordinary kind (there are
// a dozen of them a floor, and a third is all the table asks of them, so
// fewer do); the table's first line says both. --jobs plays the floors of the
// trainings in that many processes at once; the table comes out in its order
// all the same. --all-kinds adds a line for every kind of the floor.
// --project K prints instead the usual level of every floor for a player who
// kills K monsters a floor (tools/careful_play measures K). The game's data is
// read from the build's shipped folder; the pieces make their characters in
// folders of their own below the working directory (tools/duel_table runs it
// in a scratch folder).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "duel_character.h"
#include "duel_fight.h"
#include "duel_floor_kinds.h"
#include "duel_projection.h"
#include "duel_keys.h"
#include "duel_pieces.h"
#include "duel_rows.h"
#include "game/game.h"
#include "game/game_data.h"
#include "shared/floor_name.h"
#include "world/item_kind.h"
#include "world/monster_kind.h"
#include "world/player.h"

namespace {

// Characters built for each cell, fought in turn, so that the bonus attributes
// of the level-ups vary as they do between games.
constexpr uint32_t kCharacterVariants = 8;

struct Options {
    int32_t fights = 400;
    int32_t kindFights = 50;
    int32_t jobs = 1;
    std::vector<int32_t> floors = {6, 13, 20, 27, 34};
    std::vector<int32_t> usual = {3, 8, 16, 22, 36};
    std::vector<DuelTraining> trainings = {DuelTraining::kWarrior, DuelTraining::kRanger, DuelTraining::kArcher};
    bool allKinds = false;
    double projectKills = 0;
};

std::vector<int32_t> ParseNumbers(const std::string& text) {
    std::vector<int32_t> numbers;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) numbers.push_back(std::atoi(item.c_str()));
    return numbers;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--fights" && hasValue) {
            options.fights = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--kind-fights" && hasValue) {
            options.kindFights = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--jobs" && hasValue) {
            options.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--floors" && hasValue) {
            options.floors = ParseNumbers(argv[++i]);
        } else if (arg == "--usual" && hasValue) {
            options.usual = ParseNumbers(argv[++i]);
        } else if (arg == "--trainings" && hasValue) {
            options.trainings.clear();
            std::stringstream in(argv[++i]);
            std::string name;
            while (std::getline(in, name, ',')) {
                bool known = false;
                for (const DuelTraining t : {DuelTraining::kWarrior, DuelTraining::kRanger, DuelTraining::kArcher}) {
                    if (name == TrainingName(t)) {
                        options.trainings.push_back(t);
                        known = true;
                    }
                }
                if (!known) return false;
            }
        } else if (arg == "--project" && hasValue) {
            options.projectKills = std::atof(argv[++i]);
        } else if (arg == "--all-kinds") {
            options.allKinds = true;
        } else {
            return false;
        }
    }
    return options.usual.size() == options.floors.size();
}

uint32_t SeedOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t seed = 2166136261u;
    for (const uint32_t part : {a, b, c, d}) seed = (seed ^ part) * 16777619u;
    return seed == 0 ? 1 : seed;
}

DuelTally Fight(const std::vector<Player>& characters, bool shoots, int32_t floor, int32_t opponent, int32_t fights,
                uint32_t cellSeed) {
    DuelTally tally;
    for (int32_t n = 0; n < fights; ++n) {
        const Player& character = characters[static_cast<size_t>(n) % characters.size()];
        const DuelResult result = RunDuel(character, shoots, floor, opponent, SeedOf(cellSeed, static_cast<uint32_t>(opponent + 1), static_cast<uint32_t>(n), 7));
        tally.Add(result.won, result.fell, result.hpLeft);
    }
    return tally;
}

// The rows of one training on one floor: the usual level and one either side.
std::string TableOfFloor(const Options& options, DuelTraining training, size_t f) {
    const bool shoots = training == DuelTraining::kArcher;
    const int32_t floor = options.floors[f];
    const std::vector<int32_t> kit = KitForFloor(training, floor);
    const std::vector<int32_t> kinds = KindsOfFloor(floor);
    std::string text = "\n" + std::string(TrainingName(training)) + ", " + FloorName(floor);
    if (!kinds.empty()) {
        text += ", kinds of levels " + std::to_string(monsterKinds[kinds.front()].level) + "-" +
                std::to_string(monsterKinds[kinds.back()].level);
    }
    text += "; kit: " + DescribeKit(kit) + "\n";
    for (const DuelRowLevel& row : DuelRowLevels(options.usual[f])) {
        const int32_t level = row.level;
        std::vector<Player> characters;
        for (uint32_t v = 0; v < kCharacterVariants; ++v) {
            BuildCharacter(training, level, kit, SeedOf(static_cast<uint32_t>(training), static_cast<uint32_t>(level), v, 1));
            characters.push_back(player);
        }
        const uint32_t cellSeed = SeedOf(static_cast<uint32_t>(training), static_cast<uint32_t>(floor), static_cast<uint32_t>(level), 3);
        const DuelTally demon = Fight(characters, shoots, floor, kFloorDemon, options.fights, cellSeed);
        std::vector<KindFights> kindFights;
        for (const int32_t kind : kinds) {
            kindFights.push_back({monsterKinds[kind].name, monsterKinds[kind].level,
                                  Fight(characters, shoots, floor, kind, options.kindFights, cellSeed)});
        }
        text += DuelRowText(level, characters.front().maxHp, row.usual, demon, kindFights) + "\n";
        if (!options.allKinds) continue;
        for (const KindFights& kind : kindFights) text += DuelKindLine(kind) + "\n";
    }
    return text;
}

// The table: one piece a training and floor, played side by side.
bool RunTable(const Options& options) {
    std::vector<std::pair<DuelTraining, size_t>> pieces;
    std::vector<std::string> labels;
    for (const DuelTraining training : options.trainings) {
        for (size_t f = 0; f < options.floors.size(); ++f) {
            pieces.emplace_back(training, f);
            labels.push_back("the " + std::string(TrainingName(training)) + " on " + FloorName(options.floors[f]));
        }
    }
    std::fputs(DuelTableHeading(options.fights, options.kindFights).c_str(), stdout);
    const bool whole = RunPieces(labels, options.jobs, [&](size_t i) { return TableOfFloor(options, pieces[i].first, pieces[i].second); },
                                 stdout);
    std::printf("\n%s", kDuelTableFootnote);
    return whole;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: hollowmere_duel_table [--fights N] [--kind-fights N] [--jobs N] [--floors 6,13,...] [--usual 3,8,...] "
                     "[--trainings warrior,ranger,archer] [--all-kinds]\n       hollowmere_duel_table --project K\n(one usual level for each floor)\n");
        return 2;
    }
    InstallToolkitHooks();
    InstallGameHooks();
    const GameDataReport data = ReadGameData(HOLLOWMERE_SHIPPED_DIR);
    if (!data.Complete()) {
        std::fprintf(stderr, "hollowmere_duel_table: %s\n", data.Failure(HOLLOWMERE_SHIPPED_DIR).c_str());
        return 1;
    }
    if (!StartUnseenScreen()) {
        std::fprintf(stderr, "hollowmere_duel_table: no terminal description for the unseen screen\n");
        return 1;
    }
    bool whole = true;
    if (options.projectKills > 0) {
        PrintLevelProjection(options.projectKills, 34);
    } else {
        whole = RunTable(options);
    }
    EndUnseenScreen();
    return whole ? 0 : 1;
}
