#pragma once
// The five unique demons, in the order of their floors. They are not monster
// kinds: their statistics are fixed and their names are kept apart from the kinds'.
#include <cstdint>
#include <cstring>

#include "world/floor_blocks.h"

// One demon at the end of each block of floors.
constexpr int32_t kUniqueDemonCount = kBlockCount;
constexpr const char* kUniqueDemonNames[kUniqueDemonCount] = {"Vir've", "Ikuazz", "Omuerp", "Nonehes", "Uramesiel"};
// Indices into kUniqueDemonNames (and the demon-slain flags).
enum UniqueDemon : int32_t { kVirve = 0, kIkuazz = 1, kOmuerp = 2, kNonehes = 3, kUramesiel = 4 };
// The final demon, whose copies (splits and mirror images) fight beside it.
constexpr int32_t kFinalDemon = kUramesiel;
// The character's demon-slain flags: one a demon, then this one, set when the
// final demon dies on the last floor, which the best ending asks.
constexpr int32_t kSlainOnLastFloor = kUniqueDemonCount;
constexpr int32_t kDemonSlainFlagCount = kUniqueDemonCount + 1;

// True for a unique demon's name; the final demon's copies share its name.
inline bool IsUniqueDemon(const char* name) {
    if (name == nullptr) return false;
    for (const char* demon : kUniqueDemonNames) {
        if (std::strcmp(name, demon) == 0) return true;
    }
    return false;
}

// Every unique demon shows as this glyph.
constexpr char kDemonGlyph = '&';

// CreateUniqueDemon's copy kind: the floor's own demon, or 1 to 4 a copy of the final demon.
constexpr int32_t kFloorsOwnDemon = 0;
