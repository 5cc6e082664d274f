#pragma once
// Prebuilt floors: one floor in each block of seven is laid out from one of
// the 50 hand-made maps of the floors file. The map text is a sequence of
// lines; maps are 19 lines (rows) of 80 characters, separated by a line whose
// first character other than blanks is '!'.
#include <cstdint>
#include <string>
#include <vector>

#include "world/floor_blocks.h"

constexpr int32_t kPrebuiltMapCount = 50;
constexpr int32_t kPrebuiltFloorCount = kBlockCount;

// Empties the list and fills it with five distinct map numbers 0..49.
void ChoosePrebuiltMaps(std::vector<int32_t>& maps);

// True when each of the 50 maps of the text, built into a floor, has an up and
// a down staircase.
bool HoldsEveryMap(const std::string& mapsText);
// Unpacks the bytes of a floors file into its map text; false when they do not
// unpack, unpack to more than a megabyte, or lack a map the game needs.
bool UnpackPrebuiltMapBytes(const std::vector<uint8_t>& packed, std::string& text);
// The map text of the floors file, as the game's data was read (empty when
// the file could not give every map); prebuilt floors are built from it.
extern std::string prebuiltMapsText;
// Reads the floors file at the path and unpacks its map text into
// prebuiltMapsText; false, and the text emptied, when the file cannot be read,
// unpacks to more than a megabyte, or lacks a map the game needs.
bool ReadPrebuiltMaps(const std::string& path);
// The maps for a new dungeon: when none were read, the failure screen ends the program.
const std::string& RequirePrebuiltMaps();
