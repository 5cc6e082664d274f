/*
 * Names each game's folder by training word and seed, and fills it with an empty Mortems folder
 * and fresh copies of the data files.
 */
#include "careful_game_folder.h"

#include <filesystem>
#include <system_error>

#include "careful_brain.h"

namespace fs = std::filesystem;

std::string CarefulGameFolder(const CarefulTraining& training, uint32_t seed) {
    return "careful-" + std::string(training.word) + "-" + std::to_string(seed);
}

bool MakeCarefulGameFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(fs::path(folder) / "Mortems", error);
    if (error) return false;
    for (const char* name : kCarefulDataFiles) {
        // The first file that fails to copy stops the rest and gives false.
        if (!fs::copy_file(name, fs::path(folder) / name, fs::copy_options::overwrite_existing, error)) return false;
    }
    return true;
}
