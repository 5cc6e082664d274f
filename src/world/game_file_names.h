#pragma once
// The files the game keeps in its working folder under names of its own: the
// data read at start-up and the hall of fame. Outside "-name" mode a
// character's save ("<name>.hmd") and lock ("<name>.lock") lie in the same
// folder, so no character may take a name that makes one of these.

constexpr const char* kMonsterFileName = "monsters.hmd";
constexpr const char* kItemFileName = "items.hmd";
constexpr const char* kFloorsFileName = "floors.hmd";
constexpr const char* kScoreFileName = "scores.hmd";

// The lock through which endings take turns at the hall of fame; it stands
// only while an ending writes it.
constexpr const char* kScoreLockFileName = "scores.hmd.lock";

// No character's save or lock may be one of these.
constexpr const char* kGameFileNames[] = {kMonsterFileName, kItemFileName, kFloorsFileName, kScoreFileName,
                                          kScoreLockFileName};
