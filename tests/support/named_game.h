#pragma once
// A "-name" game as start-up leaves it, once the character is loaded.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/character_claim.h"
#include "shell/command_line.h"

// Plays NAME in "-name" mode: its folder made, the character claimed, and
// the save that stands in its folder, if any, read as the load reads it, so
// that the game may write over it or remove it. "" when the claim was made,
// else the line that says why not.
inline std::string PlayNamedCharacter(const std::string& name) {
    programArgs = {"-name", name};
    const std::string problem = ClaimNamedCharacter();
    std::vector<uint8_t> read;
    if (problem.empty()) ReadCharacterSave(SIZE_MAX, read);
    return problem;
}
