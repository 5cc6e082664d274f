#pragma once
// The duel table's pieces played side by side: each in a process of its own
// (the game's state is global), at most `jobs` at a time, and each in a folder
// of its own below the working folder, as the game's character creation holds
// the name it is given in the folder it runs in ("Duel.lock"): pieces that met
// in one folder would refuse each other's name.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Runs `piece(i)` for each label in a process and a folder of its own and
// writes the texts to `out` in the labels' order, each as soon as those
// before it are written. The folders, named after this process so that a table
// run beside it or what an interrupted run left is never taken for its own,
// are removed after. A piece whose process fails is said on standard error by
// its label, its text missing; then the result is false.
bool RunPieces(const std::vector<std::string>& labels, int32_t jobs, const std::function<std::string(size_t)>& piece,
               std::FILE* out);
