// The one reader of the game's data: all four files from the folder it is
// given, what it could not use said instead of ending the program, and the
// arrow found as the game looks a kind up.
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
#include "floors/prebuilt_floors.h"
#include "items/item_kinds.h"
#include "shell/key_bindings.h"
#include "support/working_directory.h"
#include "world/command_keys.h"
#include "world/game_file_names.h"
#include "world/item_kind.h"
#include "world/monster_kind.h"
#include "world/named_item_kinds.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, because both iterators are then at the end.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file is truncated and holds exactly the given bytes.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A folder holding the build's own four data files, for a test to spoil. It
// lies below the working directory, which holds none of them.
class GameDataFolder : public ::testing::Test {
public:
    void SetUp() override { CopyBuildFiles(); }

    // Each existing entry is removed first because copy_file fails when the target exists, and a
    // case may have left a folder in a file's place.
    void CopyBuildFiles() const {
        fs::create_directories(Path());
        for (const char* name : {kMonsterFileName, kItemFileName, kKeybindingsFileName, kFloorsFileName}) {
            fs::remove_all(Path() / name);
            fs::copy_file(fs::path(HOLLOWMERE_SHIPPED_DIR) / name, Path() / name);
        }
    }

    fs::path Path() const { return directory.Path() / "data"; }
    std::string Folder() const { return Path().string(); }

    // Writes the version little-endian over the first four bytes; 105, for example, becomes 105,
    // 0, 0, 0.
    void SetVersion(const char* name, uint32_t version) const {
        std::string bytes = ReadBytes(Path() / name);
        for (int byte = 0; byte < 4; ++byte) bytes[static_cast<size_t>(byte)] = static_cast<char>(version >> (8 * byte));
        WriteBytes(Path() / name, bytes);
    }

    // The item file again, with the names of some kinds changed.
    void RenameItemKinds(const std::vector<std::pair<int32_t, const char*>>& names) const {
        const auto table = std::make_unique<ItemKindTable>();
        // If the read fails, ASSERT returns only from this helper, and the caller goes on with the
        // file unchanged.
        ASSERT_EQ(table->ReadItemKinds((Path() / kItemFileName).string()), DataFileResult::kRead);
        for (const auto& [kind, name] : names) {
            // Zeroing the whole name first stops bytes of a longer old name from staying after the
            // new terminator.
            std::memset((*table)[kind].name, 0, sizeof (*table)[kind].name);
            std::strcpy((*table)[kind].name, name);
        }
        FieldWriter writer;
        writer.Write(table->version);
        // The version is written first, then every record in kind order, to match the layout
        // ReadItemKinds expects.
        for (int32_t kind = 0; kind < kItemKindCount; ++kind) WriteItemKindRecord(writer, (*table)[kind]);
        WriteBytes(Path() / kItemFileName, std::string(writer.bytes.begin(), writer.bytes.end()));
    }

    ScopedWorkingDirectory directory;
};

// The shipped arrow's kind, read from the build's own file.
int32_t ShippedArrow() {
    const auto table = std::make_unique<ItemKindTable>();
    // The read's result is not checked; if no kind carries the name, kNoItemKind is returned.
    table->ReadItemKinds(std::string(HOLLOWMERE_SHIPPED_DIR) + "/" + kItemFileName);
    for (int32_t kind = 0; kind < kItemKindCount; ++kind) {
        if (HasName((*table)[kind], kArrowName)) return kind;
    }
    return kNoItemKind;
}

// Every file comes from the folder given, and the working directory stays.
TEST_F(GameDataFolder, TheBuildsDataIsReadWholeFromItsFolder) {
    // The table is zeroed so that the 'Q' checked below can only have come from the file just
    // read.
    keyTable.fill(0);
    const fs::path here = fs::current_path();
    const GameDataReport report = ReadGameData(Folder());
    EXPECT_TRUE(report.Complete()) << report.Failure(Folder());
    EXPECT_EQ(report.Failure(Folder()), "");
    // ReadGameData takes the folder as a path and leaves the current directory where it was.
    EXPECT_EQ(fs::current_path(), here);
    ASSERT_NE(arrowKindIndex, kNoItemKind);
    EXPECT_STREQ(itemKinds[arrowKindIndex].name, kArrowName);
    EXPECT_EQ(itemKinds[arrowKindIndex].colour, ColourFromIndex(itemKinds[arrowKindIndex].colourIndex));
    EXPECT_STREQ(monsterKinds[0].name, "rat");
    EXPECT_EQ(report.keys.outcome, KeybindingFile::kReadable);
    EXPECT_EQ(keyTable[kCommandQuit], 'Q');
    std::string maps;
    const std::string packed = ReadBytes(Path() / kFloorsFileName);
    // The floors file is unpacked again here, so that the text the reader kept can be compared
    // byte for byte.
    ASSERT_TRUE(UnpackPrebuiltMapBytes(std::vector<uint8_t>(packed.begin(), packed.end()), maps));
    EXPECT_EQ(prebuiltMapsText, maps);
}

// Two kinds named "arrow" (a file made by other means than the data compiler):
// the first is the arrow, as every other look-up of the game takes it.
TEST_F(GameDataFolder, TheArrowIsTheFirstKindOfItsName) {
    const int32_t shipped = ShippedArrow();
    ASSERT_NE(shipped, kNoItemKind);
    // A second kind five places after the shipped arrow is given the same name.
    const int32_t later = shipped + 5;
    RenameItemKinds({{later, kArrowName}});
    const GameDataReport report = ReadGameData(Folder());
    EXPECT_TRUE(report.Complete());
    // Both the reader and ItemKindNamed pick the lower index, which is the first one met.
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
        KeybindingFile::Outcome keys;
        bool floors;
        // Only the first '%' is replaced by the folder's path, at the end of the loop.
        std::string failure;  // after the folder's path
    };
    const auto write = [](const char* name, const std::string& bytes) {
        return [name, bytes](const GameDataFolder& f) { WriteBytes(f.Path() / name, bytes); };
    };
    const auto remove = [](const char* name) { return [name](const GameDataFolder& f) { fs::remove(f.Path() / name); }; };
    constexpr DataFileResult kRead = DataFileResult::kRead;
    constexpr KeybindingFile::Outcome kKeys = KeybindingFile::kReadable;
    const int32_t arrow = ShippedArrow();
    // The expected failure messages show that when several files fail, the first one checked is
    // named, as the case with neither kind file gives only the monster file.
    const std::vector<Case> cases = {
        {"no monster file", remove(kMonsterFileName), DataFileResult::kCannotOpen, kRead, true, kKeys, true,
         "monsters.hmd in % can't be read"},
        {"a monster file of an older version", [](const GameDataFolder& f) { f.SetVersion(kMonsterFileName, 105); },
         DataFileResult::kWrongVersion, kRead, true, kKeys, true, "monsters.hmd in % is of another version than the game"},
        {"a folder for the item file",
         [](const GameDataFolder& f) {
             fs::remove(f.Path() / kItemFileName);
             // A folder under the item file's name makes the open fail, while the name still
             // exists.
             fs::create_directory(f.Path() / kItemFileName);
         },
         kRead, DataFileResult::kCannotOpen, false, kKeys, true, "items.hmd in % can't be read"},
        {"an item file of a newer version", [](const GameDataFolder& f) { f.SetVersion(kItemFileName, 107); }, kRead,
         DataFileResult::kWrongVersion, false, kKeys, true, "items.hmd in % is of another version than the game"},
        {"no arrow", [arrow](const GameDataFolder& f) { f.RenameItemKinds({{arrow, "arow"}}); }, kRead, kRead, false, kKeys,
         true, "items.hmd in % holds no kind named arrow"},
        {"neither kind file",
         [](const GameDataFolder& f) {
             fs::remove(f.Path() / kMonsterFileName);
             fs::remove(f.Path() / kItemFileName);
         },
         DataFileResult::kCannotOpen, DataFileResult::kCannotOpen, false, kKeys, true, "monsters.hmd in % can't be read"},
        {"no key file", remove(kKeybindingsFileName), kRead, kRead, true, KeybindingFile::kUnreadable, true,
         "Keybindings.txt in % can't be read"},
        {"a key file without its delay", write(kKeybindingsFileName, "Q"), kRead, kRead, true, KeybindingFile::kSpoiled, true,
         "Keybindings.txt in % is no key-binding file the game accepts"},
        {"a key file binding q twice", write(kKeybindingsFileName, "50 5zqz2q"), kRead, kRead, true,
         KeybindingFile::kSymbolBoundTwice, true, "Keybindings.txt in % binds 'q' to two or more commands"},
        {"no floors file", remove(kFloorsFileName), kRead, kRead, true, kKeys, false,
         "floors.hmd in % can't be read, or lacks a map the game needs"},
        {"a floors file of no maps", write(kFloorsFileName, "\x03#"), kRead, kRead, true, kKeys, false,
         "floors.hmd in % can't be read, or lacks a map the game needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy of every file undoes the previous case's damage, so each case breaks only its
        // own file.
        CopyBuildFiles();
        c.spoil(*this);
        const GameDataReport report = ReadGameData(Folder());
        EXPECT_EQ(report.monsters, c.monsters);
        EXPECT_EQ(report.items, c.items);
        EXPECT_EQ(report.arrowFound, c.arrow);
        EXPECT_EQ(report.keys.outcome, c.keys);
        EXPECT_EQ(report.floorsRead, c.floors);
        // No case may count as complete, even when the other three files were read.
        EXPECT_FALSE(report.Complete());
        std::string failure = c.failure;
        failure.replace(failure.find('%'), 1, Folder());
        EXPECT_EQ(report.Failure(Folder()), failure);
        if (!c.arrow) {
            // After a failed search the global index is reset to kNoItemKind, so no value from an
            // earlier read is left behind.
            EXPECT_EQ(arrowKindIndex, kNoItemKind);
        }
        if (!c.floors) {
            EXPECT_EQ(prebuiltMapsText, "");
        }
    }
}

// Start-up's screen for a kind file it cannot use ends the program; with both
// files read it leaves the rest to start-up (the arrow is checked later).
TEST(KindFileFailureScreen, EndsTheProgramOnlyForAnUnreadKindFile) {
    // Each unread state of either kind file is checked; EXPECT_EXIT runs the call in a child
    // process and expects exit code 1.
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
    // With both files read the call returns here; if it ended the process the test would fail.
    ShowKindFileFailure(noArrow);
}

}  // namespace
