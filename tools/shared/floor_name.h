#pragma once
// How the tools name a floor: by its number, counted from 0 as the code and
// the tools' options count, and by its depth as the game's panel shows it
// ("DL", counted from 1), so that a figure can be told to a player.
#include <cstdint>
#include <string>

inline std::string FloorName(int32_t floor) {
    return "floor " + std::to_string(floor) + " (DL " + std::to_string(floor + 1) + ")";
}
