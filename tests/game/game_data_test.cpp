// The one reader of the game's data: it says what it could not use instead of
// ending the program, and finds the arrow as the game looks a kind up.
#include "game/game_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/game_data_screen.h"
#include "items/item_kinds.h"
#include "support/working_directory.h"
#include "world/game_file_names.h"
#include "world/item_kind.h"
#include "world/monster_kind.h"
#include "world/named_item_kinds.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A folder holding the build's own monster and item files, for a test to spoil.
class GameDataFolder : public ::testing::Test {
public:
    void SetUp() override { CopyBuildFiles(); }

    void CopyBuildFiles() const {
        for (const char* name : {kMonsterFileName, kItemFileName}) {
            fs::remove_all(directory.Path() / name);
            fs::copy_file(fs::path(HOLLOWMERE_SHIPPED_DIR) / name, directory.Path() / name);
        }
    }

    std::string Folder() const { return directory.Path().string(); }

    void SetVersion(const char* name, uint32_t version) const {
        std::string bytes = ReadBytes(directory.Path() / name);
        for (int byte = 0; byte < 4; ++byte) bytes[static_cast<size_t>(byte)] = static_cast<char>(version >> (8 * byte));
        WriteBytes(directory.Path() / name, bytes);
    }

    // The item file again, with the names of some kinds changed.
    void RenameItemKinds(const std::vector<std::pair<int32_t, const char*>>& names) const {
        const auto table = std::make_unique<ItemKindTable>();
        ASSERT_EQ(table->ReadItemKinds((directory.Path() / kItemFileName).string()), DataFileResult::kRead);
        for (const auto& [kind, name] : names) {
            std::memset((*table)[kind].name, 0, sizeof (*table)[kind].name);
            std::strcpy((*table)[kind].name, name);
        }
        FieldWriter writer;
        writer.Write(table->version);
        for (int32_t kind = 0; kind < kItemKindCount; ++kind) WriteItemKindRecord(writer, (*table)[kind]);
        WriteBytes(directory.Path() / kItemFileName, std::string(writer.bytes.begin(), writer.bytes.end()));
    }

    ScopedWorkingDirectory directory;
};

// The shipped arrow's kind, read from the build's own file.
int32_t ShippedArrow() {
    const auto table = std::make_unique<ItemKindTable>();
    table->ReadItemKinds(std::string(HOLLOWMERE_SHIPPED_DIR) + "/" + kItemFileName);
    for (int32_t kind = 0; kind < kItemKindCount; ++kind) {
        if (HasName((*table)[kind], kArrowName)) return kind;
    }
    return kNoItemKind;
}

TEST_F(GameDataFolder, TheBuildsDataIsReadWholeWithTheArrowAndTheItemColours) {
    const GameDataReport report = ReadGameData(Folder());
    EXPECT_TRUE(report.Complete()) << report.Failure(Folder());
    EXPECT_EQ(report.Failure(Folder()), "");
    ASSERT_NE(arrowKindIndex, kNoItemKind);
    EXPECT_STREQ(itemKinds[arrowKindIndex].name, kArrowName);
    EXPECT_EQ(itemKinds[arrowKindIndex].colour, ColourFromIndex(itemKinds[arrowKindIndex].colourIndex));
    EXPECT_STREQ(monsterKinds[0].name, "rat");
}

// Two kinds named "arrow" (a file made by other means than the data compiler):
// the first is the arrow, as every other look-up of the game takes it.
TEST_F(GameDataFolder, TheArrowIsTheFirstKindOfItsName) {
    const int32_t shipped = ShippedArrow();
    ASSERT_NE(shipped, kNoItemKind);
    const int32_t later = shipped + 5;
    RenameItemKinds({{later, kArrowName}});
    const GameDataReport report = ReadGameData(Folder());
    EXPECT_TRUE(report.Complete());
    EXPECT_EQ(arrowKindIndex, shipped);
    EXPECT_EQ(arrowKindIndex, ItemKindNamed(kArrowName));
}

// Whatever is wrong is told to the caller, which goes on: the reader ends nothing.
TEST_F(GameDataFolder, AFileThatCannotBeUsedIsReportedAndNothingEnds) {
    struct Case {
        const char* what;
        std::function<void(const GameDataFolder&)> spoil;
        DataFileResult monsters;
        DataFileResult items;
        bool arrow;
        std::string failure;  // after the folder's path
    };
    const int32_t arrow = ShippedArrow();
    const std::vector<Case> cases = {
        {"no monster file", [](const GameDataFolder& f) { fs::remove(f.directory.Path() / kMonsterFileName); },
         DataFileResult::kCannotOpen, DataFileResult::kRead, true, "monsters.hmd in % can't be read"},
        {"a monster file of an older version", [](const GameDataFolder& f) { f.SetVersion(kMonsterFileName, 105); },
         DataFileResult::kWrongVersion, DataFileResult::kRead, true, "monsters.hmd in % is of another version than the game"},
        {"a folder for the item file",
         [](const GameDataFolder& f) {
             fs::remove(f.directory.Path() / kItemFileName);
             fs::create_directory(f.directory.Path() / kItemFileName);
         },
         DataFileResult::kRead, DataFileResult::kCannotOpen, false, "items.hmd in % can't be read"},
        {"an item file of a newer version", [](const GameDataFolder& f) { f.SetVersion(kItemFileName, 107); },
         DataFileResult::kRead, DataFileResult::kWrongVersion, false, "items.hmd in % is of another version than the game"},
        {"no arrow", [arrow](const GameDataFolder& f) { f.RenameItemKinds({{arrow, "arow"}}); }, DataFileResult::kRead,
         DataFileResult::kRead, false, "items.hmd in % holds no kind named arrow"},
        {"neither file",
         [](const GameDataFolder& f) {
             fs::remove(f.directory.Path() / kMonsterFileName);
             fs::remove(f.directory.Path() / kItemFileName);
         },
         DataFileResult::kCannotOpen, DataFileResult::kCannotOpen, false, "monsters.hmd in % can't be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyBuildFiles();
        c.spoil(*this);
        const GameDataReport report = ReadGameData(Folder());
        EXPECT_EQ(report.monsters, c.monsters);
        EXPECT_EQ(report.items, c.items);
        EXPECT_EQ(report.arrowFound, c.arrow);
        EXPECT_FALSE(report.Complete());
        std::string failure = c.failure;
        failure.replace(failure.find('%'), 1, Folder());
        EXPECT_EQ(report.Failure(Folder()), failure);
        if (!c.arrow) {
            EXPECT_EQ(arrowKindIndex, kNoItemKind);
        }
    }
}

// Start-up's screen for a kind file it cannot use ends the program; with both
// files read it leaves the rest to start-up (the arrow is checked later).
TEST(KindFileFailureScreen, EndsTheProgramOnlyForAnUnreadKindFile) {
    for (const DataFileResult result : {DataFileResult::kCannotOpen, DataFileResult::kWrongVersion}) {
        GameDataReport monstersUnread;
        monstersUnread.monsters = result;
        monstersUnread.items = DataFileResult::kRead;
        EXPECT_EXIT(ShowKindFileFailure(monstersUnread), ::testing::ExitedWithCode(1), "");
        GameDataReport itemsUnread;
        itemsUnread.monsters = DataFileResult::kRead;
        itemsUnread.items = result;
        EXPECT_EXIT(ShowKindFileFailure(itemsUnread), ::testing::ExitedWithCode(1), "");
    }
    GameDataReport noArrow;
    noArrow.monsters = DataFileResult::kRead;
    noArrow.items = DataFileResult::kRead;
    ShowKindFileFailure(noArrow);
}

}  // namespace
