#include "game/game_data.h"

#include <filesystem>

#include "world/game_file_names.h"
#include "world/item_kind.h"
#include "world/monster_kind.h"
#include "world/named_item_kinds.h"

namespace {

std::string InFolder(const std::string& folder, const char* name) { return (std::filesystem::path(folder) / name).string(); }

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

bool GameDataReport::Complete() const {
    return monsters == DataFileResult::kRead && items == DataFileResult::kRead && arrowFound;
}

std::string GameDataReport::Failure(const std::string& where) const {
    if (monsters != DataFileResult::kRead) return FileFailure(monsters, kMonsterFileName, where);
    if (items != DataFileResult::kRead) return FileFailure(items, kItemFileName, where);
    if (!arrowFound) return std::string(kItemFileName) + " in " + where + " holds no kind named " + kArrowName;
    return "";
}

GameDataReport ReadGameData(const std::string& folder) {
    GameDataReport report;
    report.monsters = monsterKinds.ReadMonsterKinds(InFolder(folder, kMonsterFileName));
    report.items = itemKinds.ReadItemKinds(InFolder(folder, kItemFileName));
    arrowKindIndex = kNoItemKind;
    if (report.items == DataFileResult::kRead) {
        itemKinds.MapItemColours();
        arrowKindIndex = ItemKindNamed(kArrowName);
    }
    report.arrowFound = arrowKindIndex != kNoItemKind;
    return report;
}
