#pragma once
// What the rows of the duel table say beside the figures: which character
// levels a floor's rows are for, and which ordinary kinds are the most dangerous.
#include <cstdint>
#include <string>
#include <vector>

// A row's character level; `usual` marks the usual level of the floor.
struct DuelRowLevel {
    int32_t level;
    bool usual;
};

// The levels of a floor's rows: the usual level and one either side, in
// rising order, each once and none below 1.
std::vector<DuelRowLevel> DuelRowLevels(int32_t usualLevel);

// An ordinary kind and the share of its fights it won against the character.
struct KindWins {
    std::string name;
    double share;
};

// The end of a row: the three kinds that won most of their fights (of kinds
// that won as much, the first given), or that no kind won a fight.
std::string MostDangerousKinds(std::vector<KindWins> kinds);
