#pragma once
// The files the game keeps in its working folder under names of its own: the
// data read at start-up and the hall of fame. Outside "-name" mode a
// character's save lies in the same folder as "<name>.hmd", so no character
// may take the name of one of these.

constexpr const char* kMonsterFileName = "monsters.hmd";
constexpr const char* kItemFileName = "items.hmd";
constexpr const char* kFloorsFileName = "floors.hmd";
constexpr const char* kScoreFileName = "scores.hmd";

constexpr const char* kGameFileNames[] = {kMonsterFileName, kItemFileName, kFloorsFileName, kScoreFileName};
