// The built program in a tmux session when a data file is missing or of another
// version: the red texts over the start-up screen, one key, exit code 1, and no
// file written or changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "items/item_kinds.h"
#include "support/game_session.h"
#include "toolkit/field_codec.h"
#include "world/game_file_names.h"
#include "world/item_kind.h"
#include "world/named_item_kinds.h"

namespace {

namespace fs = std::filesystem;

// Each entry in the table below lists the column before the row, while WaitForText takes the row
// first; the test swaps them when it calls it.
struct ShownText {
    int column;
    int row;
    std::string text;
};

// What becomes of the file before the program starts.
enum class Spoiling { kRemoved, kVersion, kNamedPipe, kFolder };

// One spoiled data file and the red texts it should bring up. The name is used as the test's name
// and in failure output, so it must be unique and a valid identifier.
struct DataFileFailure {
    const char* name;
    const char* file;
    Spoiling spoiling;
    // For kVersion: the version field is set to this.
    int32_t version;
    std::vector<ShownText> texts;
};

// gtest prints a failing parameter with this, so the case's name shows instead of a dump of the
// struct's bytes.
void PrintTo(const DataFileFailure& failure, std::ostream* out) { *out << failure.name; }

// Built once on the first call and shared by every instantiated case. The version values in the
// kVersion cases are ones the program must reject.
const std::vector<DataFileFailure>& Failures() {
    static const std::vector<DataFileFailure> failures = {
        {"MonsterFileMissing",
         "monsters.hmd",
         Spoiling::kRemoved,
         0,
         {
             {22, 2, "You don't have the monsters.hmd file!"},
             {0, 4, "Windows:"},
             {1, 5, "If you're using the pre-configured shortcut for the first time now, you didn't"},
             {1, 6, "enter the working directory correctly to the shortcut. The first line in the"},
             {1, 7, "shortcut should point to the .exe, you did this correctly, but the second line"},
             {1, 8, "needs to point to the folder where the data files are: this folder. Go back"},
             {1, 9, "and make sure the first line is for example \"C:\\...\\HM\\Hollowmere.exe\""},
             {1, 10, "and the second is \"C:\\...\\HM\\ This should fix it.    "},
             {0, 12, "Linux/OS X/General:"},
             {1, 13, "If you're sure you have the file next to this executable file, make sure that"},
             {1, 14, "your working directory is set to the folder where the files are. Your computer"},
             {1, 15, "could be looking for the files from your home folder. Consult Google or try"},
             {1, 16, "running the executable from the terminal instead of double clicking the file."},
             {28, 18, "Press a key to exit."},
         }},
        {"MonsterFileOfAnOlderVersion",
         "monsters.hmd",
         Spoiling::kVersion,
         105,
         {{20, 4, "The monster file's version isn't correct."}, {28, 5, "Press a key to exit."}}},
        {"ItemFileMissing",
         "items.hmd",
         Spoiling::kRemoved,
         0,
         {{23, 20, "You don't have the items.hmd file!"}, {28, 5, "Press a key to exit."}}},
        {"ItemFileOfANewerVersion",
         "items.hmd",
         Spoiling::kVersion,
         107,
         {{22, 20, "Item file's version isn't correct."}, {28, 5, "Press a key to exit."}}},
        // Only a regular file is read: a named pipe would keep start-up waiting for ever.
        {"ItemFileIsANamedPipe",
         "items.hmd",
         Spoiling::kNamedPipe,
         0,
         {{23, 20, "You don't have the items.hmd file!"}, {28, 5, "Press a key to exit."}}},
        {"KeyFileIsANamedPipe",
         "Keybindings.txt",
         Spoiling::kNamedPipe,
         0,
         {{20, 20, "You don't have the keybindings.txt file!"}, {28, 5, "Press a key to exit."}}},
        {"ItemFileIsAFolder",
         "items.hmd",
         Spoiling::kFolder,
         0,
         {{23, 20, "You don't have the items.hmd file!"}, {28, 5, "Press a key to exit."}}},
    };
    return failures;
}

// Reads the whole file as raw bytes. A file that can't be opened yields an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under the working directory with its size and a hash of its content,
// leaving out what the session itself writes around the program.
std::map<std::string, std::string> FilesIn(const std::string& directory) {
    // Maps each relative path to a size-and-hash line, so two snapshots compare equal only if no
    // file was added, removed or changed.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
        const std::string name = fs::relative(entry.path(), directory).generic_string();
        // rfind with position 0 is a starts-with test, so every file whose name begins with
        // "sanitizer" is skipped.
        if (name == "run.sh" || name == "exit_status" || name.rfind("sanitizer", 0) == 0) continue;
        // Anything that is not a regular file is recorded without being read. This covers the
        // folder and the named pipe a case creates, and reading that pipe would block.
        if (!entry.is_regular_file()) {
            files[name] = "(folder)";
            continue;
        }
        const std::string content = ReadFile(entry.path().string());
        files[name] = std::to_string(content.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(content));
    }
    return files;
}

class DataFileFailureScreen : public ::testing::TestWithParam<DataFileFailure> {};

TEST_P(DataFileFailureScreen, ShowsItsRedTextsAndEndsAfterOneKeyWritingNothing) {
    const DataFileFailure& failure = GetParam();
    GameSession game;
    const std::string path = game.WorkingDirectory() + "/" + failure.file;
    // The first four bytes are the version, written little-endian. For example, 105 becomes the
    // bytes 105, 0, 0, 0, and the rest of the file is kept as it is.
    if (failure.spoiling == Spoiling::kVersion) {
        std::string content = ReadFile(path);
        ASSERT_GE(content.size(), 4u);
        const auto version = static_cast<uint32_t>(failure.version);
        for (int byte = 0; byte < 4; ++byte) content[static_cast<size_t>(byte)] = static_cast<char>(version >> (8 * byte));
        game.WriteFile(failure.file, content);
    } else {
        // The removed, pipe and folder cases all start by removing the real file. The pipe and
        // folder cases then put their own entry at its path.
        game.RemoveFile(failure.file);
    }
    if (failure.spoiling == Spoiling::kNamedPipe) {
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    }
    if (failure.spoiling == Spoiling::kFolder) {
        ASSERT_TRUE(fs::create_directory(path));
    }
    // The snapshot is taken after the file is spoiled, so the spoiled entry is part of the
    // baseline and only what the program does is compared.
    const std::map<std::string, std::string> before = FilesIn(game.WorkingDirectory());

    game.Start();
    for (const ShownText& shown : failure.texts) {
        EXPECT_TRUE(game.WaitForText(shown.row, shown.column, shown.text))
            << "expected \"" << shown.text << "\" at row " << shown.row << ", column " << shown.column << game.Dump();
    }
    // Foreground 1 is red in the terminal's basic palette. Spaces are skipped because only the
    // glyphs carry a colour worth checking.
    const std::vector<std::vector<ShownCell>> screen = game.ColouredScreen();
    ASSERT_EQ(screen.size(), 25u) << game.Dump();
    for (const ShownText& shown : failure.texts) {
        for (size_t i = 0; i < shown.text.size(); ++i) {
            if (shown.text[i] == ' ') continue;
            const ShownCell& cell = screen[static_cast<size_t>(shown.row)][static_cast<size_t>(shown.column) + i];
            EXPECT_EQ(cell.foreground, 1) << "not red at row " << shown.row << ", column " << shown.column + i;
            EXPECT_FALSE(cell.bold) << "bright at row " << shown.row << ", column " << shown.column + i;
        }
    }
    // The texts are drawn over the start-up screen, which is not cleared first.
    if (std::string(failure.name) != "MonsterFileMissing") {
        EXPECT_TRUE(game.WaitForText(10, 20, "Initializing game, please wait...")) << game.Dump();
    }

    // Half a second with no exit shows the program is waiting for the key rather than ending on
    // its own.
    EXPECT_FALSE(game.WaitForExit(0.5).has_value()) << "ended before a key was pressed" << game.Dump();
    game.Type("x");
    const std::optional<int> code = game.WaitForExit();
    ASSERT_TRUE(code.has_value()) << "the program did not end" << game.Dump();
    EXPECT_EQ(*code, 1);
    EXPECT_EQ(game.SanitizerReports(), "");
    // Any write during start-up or at exit, including a hall-of-fame or lock file, would change
    // this map.
    EXPECT_EQ(FilesIn(game.WorkingDirectory()), before) << "a file was written or changed";
}

// The lambda names each instance after its case, for example
// DataFiles/DataFileFailureScreen.ShowsItsRedTextsAndEndsAfterOneKeyWritingNothing/ItemFileIsAFolder.
INSTANTIATE_TEST_SUITE_P(DataFiles, DataFileFailureScreen, ::testing::ValuesIn(Failures()),
                         [](const ::testing::TestParamInfo<DataFileFailure>& info) { return std::string(info.param.name); });

// The session's item file with the arrow's kind renamed: no kind is named "arrow".
void RemoveTheArrow(const GameSession& game) {
    const auto table = std::make_unique<ItemKindTable>();
    // Starts from the session's own item file, which must read cleanly, so only the arrow's name
    // differs afterwards.
    ASSERT_EQ(table->ReadItemKinds(game.WorkingDirectory() + "/" + kItemFileName), DataFileResult::kRead);
    int32_t renamed = 0;
    // Capitalises the first letter of each kind named like the arrow. The assert below requires
    // exactly one such kind, so the file can't be left with a second arrow.
    for (int32_t kind = 0; kind < kItemKindCount; ++kind) {
        if (!HasName((*table)[kind], kArrowName)) continue;
        (*table)[kind].name[0] = 'A';
        ++renamed;
    }
    ASSERT_EQ(renamed, 1);
    // Writes the version first and then every kind in index order. The file is rebuilt from the
    // table and replaces the session's copy entirely.
    FieldWriter writer;
    writer.Write(table->version);
    for (int32_t kind = 0; kind < kItemKindCount; ++kind) WriteItemKindRecord(writer, (*table)[kind]);
    game.WriteFile(kItemFileName, std::string(writer.bytes.begin(), writer.bytes.end()));
}

// An item file without arrows is found out after the keys and the hall of fame
// are read: its line comes on standard output, then one key ends the program.
TEST(DataFileFailures, AnItemFileWithoutTheArrowIsToldAfterTheKeyFile) {
    GameSession game;
    RemoveTheArrow(game);
    game.Start();
    // This text comes on standard output rather than at a fixed screen position, so it is searched
    // for anywhere on the screen.
    EXPECT_TRUE(game.WaitForText("Error no arrow data found. Press a key.")) << game.Dump();
    game.Type("x");
    const std::optional<int> code = game.WaitForExit();
    ASSERT_TRUE(code.has_value()) << "the program did not end" << game.Dump();
    EXPECT_EQ(*code, 1);

    // With the key file also missing, only the key file's screen appears. This shows the key file
    // is checked before the arrow.
    GameSession keysMissingToo;
    RemoveTheArrow(keysMissingToo);
    keysMissingToo.RemoveFile("Keybindings.txt");
    keysMissingToo.Start();
    EXPECT_TRUE(keysMissingToo.WaitForText(20, 20, "You don't have the keybindings.txt file!")) << keysMissingToo.Dump();
    keysMissingToo.Type("x");
    EXPECT_EQ(keysMissingToo.WaitForExit(), std::optional<int>(1)) << keysMissingToo.Dump();
    EXPECT_EQ(game.SanitizerReports() + keysMissingToo.SanitizerReports(), "");
}

// Without the floors file the game starts all the same (a saved game needs no
// maps); a new dungeon ends at its first prebuilt floor with the file's screen.
TEST(DataFileFailures, AMissingFloorsFileEndsOnlyANewDungeon) {
    GameSession game;
    game.RemoveFile(kFloorsFileName);
    // The name comes from the command line. The '1' and '2' typed next pick the main entrance and
    // a random character.
    game.Start(SessionOptions().WithArguments({"-name", "Tester"}));
    ASSERT_TRUE(game.WaitForText(5, 5, "There is a known shortcut")) << game.Dump();
    game.Type("12");
    // The floors file is first needed here, when the new dungeon's first prebuilt floor is built,
    // so start-up went through without it.
    EXPECT_TRUE(game.WaitForText(20, 20, "Couldn't open decompressed floors file!")) << game.Dump();
    EXPECT_TRUE(game.WaitForText(5, 28, "Press a key to exit.")) << game.Dump();
    game.Type("x");
    EXPECT_EQ(game.WaitForExit(), std::optional<int>(1)) << game.Dump();
    EXPECT_EQ(game.SanitizerReports(), "");
}

}  // namespace
