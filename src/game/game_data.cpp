/*
 * Reads the game's data files from one folder into the shared kind tables, key table and prebuilt
 * maps, and records how each read went in a GameDataReport. ReadGameData fills the report and sets
 * the arrow's kind index. Complete and Failure only read the report, checking monsters, items,
 * keys, the arrow and floors in that order, and naming the first problem found.
 */
#include "game/game_data.h"

#include <filesystem>

#include "floors/prebuilt_floors.h"
#include "world/game_file_names.h"
#include "world/item_kind.h"
#include "world/monster_kind.h"
#include "world/named_item_kinds.h"

namespace {

// Joins folder and name with the platform's path separator, so a folder of "." keeps the lookup
// relative to the working directory.
std::string InFolder(const std::string& folder, const char* name) { return (std::filesystem::path(folder) / name).string(); }

// kRead maps to an empty line so that Failure can use empty to mean "nothing wrong"; the final
// return covers a value outside the three listed cases.
std::string FileFailure(DataFileResult result, const char* name, const std::string& where) {
    switch (result) {
        case DataFileResult::kRead:
            return "";
        case DataFileResult::kCannotOpen:
            return std::string(name) + " in " + where + " can't be read";
        case DataFileResult::kWrongVersion:
            return std::string(name) + " in " + where + " is of another version than the game";
    }
    return "";
}

}  // namespace

// The place name is left empty here, since only whether a line comes back matters.
bool GameDataReport::Complete() const { return Failure("").empty(); }

// In the order start-up tells them.
std::string GameDataReport::Failure(const std::string& where) const {
    if (monsters != DataFileResult::kRead) return FileFailure(monsters, kMonsterFileName, where);
    if (items != DataFileResult::kRead) return FileFailure(items, kItemFileName, where);
    const std::string keyFile = std::string(kKeybindingsFileName) + " in " + where;
    switch (keys.outcome) {
        case KeybindingFile::kUnreadable:
            return keyFile + " can't be read";
        case KeybindingFile::kSpoiled:
            return keyFile + " is no key-binding file the game accepts";
        case KeybindingFile::kSymbolBoundTwice:
            return keyFile + " binds '" + keys.collidingSymbol + "' to two or more commands";
        case KeybindingFile::kReadable:
            break;
    }
    // This is reached only when the item file was read, because an unread item file already
    // returned above, so this line always means a read file without the kind.
    if (!arrowFound) return std::string(kItemFileName) + " in " + where + " holds no kind named " + kArrowName;
    if (!floorsRead) return std::string(kFloorsFileName) + " in " + where + " can't be read, or lacks a map the game needs";
    return "";
}

GameDataReport ReadGameData(const std::string& folder) {
    GameDataReport report;
    report.monsters = monsterKinds.ReadMonsterKinds(InFolder(folder, kMonsterFileName));
    report.items = itemKinds.ReadItemKinds(InFolder(folder, kItemFileName));
    // Cleared first, so a failed item read cannot leave behind an index from an earlier call.
    arrowKindIndex = kNoItemKind;
    if (report.items == DataFileResult::kRead) {
        itemKinds.MapItemColours();
        arrowKindIndex = ItemKindNamed(kArrowName);
    }
    report.arrowFound = arrowKindIndex != kNoItemKind;
    report.keys = ReadKeybindingFile(InFolder(folder, kKeybindingsFileName));
    // The report keeps the file's outcome either way; its keys are bound only when it is readable.
    if (report.keys.outcome == KeybindingFile::kReadable) BindKeys(report.keys);
    // The floors are read even after earlier failures, so the report covers every file.
    report.floorsRead = ReadPrebuiltMaps(InFolder(folder, kFloorsFileName));
    return report;
}
