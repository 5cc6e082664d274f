// The source stands in layers, each folder in one of them, and a file includes
// only its own layer and the layers below it:
//   0 toolkit/  the terminal, drawing, random numbers, text, message lines, codec:
//               nothing of the game (it learns what it needs through toolkit_hooks.h)
//   1 world/    the records the rules share, with their vocabulary and look-ups
//   2 rules     the ten subsystems, which include each other one way only: no
//               folder reaches back, by any way round, to one that includes it
//   3 game/     start-up, the main loop, the title, the whole-screen redraw, the
//               command reader (the rules reach it through world/game_hooks.h)
//   4 main.cpp
// The tools and the benchmarks stand above them all: they may include anything
// of src/, and src/ includes nothing but its own files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/working_directory.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProject = HOLLOWMERE_SOURCE_DIR;

// The layer of each folder of src/, and of the files at its top.
const std::map<std::string, int> kLayers = {
    {"toolkit", 0},
    {"world", 1},
    {"shell", 2},    {"floors", 2}, {"player", 2}, {"monsters", 2}, {"items", 2},
    {"item_use", 2}, {"events", 2}, {"skills", 2}, {"folk", 2},     {"records", 2},
    {"game", 3},
    {"main.cpp", 4},
};

const char* const kLayerNames[] = {"toolkit", "world", "rules", "game", "main"};

bool IsSource(const fs::path& file) { return file.extension() == ".h" || file.extension() == ".cpp"; }

struct IncludeLine {
    std::string name;
    bool angled = false;  // written <name>, else "name"
};

// The include a line makes, however it is spaced ("#include <a>", "# include\"a\""); false for any other line.
bool ReadInclude(const std::string& line, IncludeLine& include) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return false;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return false;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return false;
    const size_t end = line.find(line[at] == '<' ? '>' : '"', at + 1);
    if (end == std::string::npos) return false;
    // The compiler reads "world/../game/game.h" as "game/game.h": so is it judged.
    const std::string name = fs::path(line.substr(at + 1, end - at - 1)).lexically_normal().generic_string();
    include = {name, line[at] == '<'};
    return true;
}

std::vector<IncludeLine> Includes(const fs::path& file) {
    std::ifstream in(file);
    std::vector<IncludeLine> includes;
    IncludeLine include;
    for (std::string line; std::getline(in, line);) {
        if (ReadInclude(line, include)) includes.push_back(include);
    }
    return includes;
}

// The layer of a file of src/, by its path there; -1 for a folder the table does not know.
int LayerOf(const std::string& pathInSources) {
    const std::string top = pathInSources.substr(0, pathInSources.find('/'));
    const auto found = kLayers.find(top);
    return found == kLayers.end() ? -1 : found->second;
}

// A name in quotes is the project's; one in angle brackets is when it starts with a
// folder of src/ (<world/floor.h>), and the system's otherwise (<vector>, <gtest/gtest.h>).
bool IsTheProjects(const IncludeLine& include, const fs::path& sources) {
    const size_t slash = include.name.find('/');
    return !include.angled || (slash != std::string::npos && fs::is_directory(sources / include.name.substr(0, slash)));
}

// The file an include of `from` reaches, found as the compiler finds it: a name in
// quotes first beside the including file, then in src/, the one folder the build
// names; one in angle brackets in src/ only. Empty when neither holds the file.
fs::path Reached(const IncludeLine& include, const fs::path& from, const fs::path& sources) {
    std::vector<fs::path> places;
    if (!include.angled) places.push_back(from.parent_path());
    places.push_back(sources);
    for (const fs::path& place : places) {
        const fs::path candidate = (place / include.name).lexically_normal();
        if (fs::is_regular_file(candidate)) return candidate;
    }
    return {};
}

// Where a reached file lies in src/ ("game/game.h"); empty for a file outside it.
std::string PathInSources(const fs::path& file, const fs::path& sources) {
    const std::string relative = file.lexically_relative(sources.lexically_normal()).generic_string();
    return relative.empty() || relative.rfind("..", 0) == 0 ? "" : relative;
}

// What breaks the layers in the src/ of the tree at root, one message a breach;
// `checked` counts the project's includes read.
std::vector<std::string> LayerBreaches(const fs::path& root, int& checked) {
    const fs::path sources = root / "src";
    std::vector<std::string> breaches;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const std::string from = fs::relative(entry.path(), sources).generic_string();
        const int fromLayer = LayerOf(from);
        if (fromLayer == -1) {
            breaches.push_back("src/" + from + " lies in a folder that has no layer");
            continue;
        }
        for (const IncludeLine& include : Includes(entry.path())) {
            if (!IsTheProjects(include, sources)) continue;
            ++checked;
            const std::string what = "src/" + from + " (" + kLayerNames[fromLayer] + ") includes " + include.name;
            const fs::path reached = Reached(include, entry.path(), sources);
            if (reached.empty()) {
                breaches.push_back(what + ", which reaches no file");
                continue;
            }
            const std::string to = PathInSources(reached, sources);
            const std::string where = ", which reaches " + reached.lexically_relative(root.lexically_normal()).generic_string();
            const int toLayer = to.empty() ? -1 : LayerOf(to);
            if (to.empty()) {
                breaches.push_back(what + where + ", no file of src/");
            } else if (toLayer == -1) {
                breaches.push_back(what + where + ", in a folder that has no layer");
            } else if (toLayer > fromLayer) {
                breaches.push_back(what + where + " (" + kLayerNames[toLayer] + "), a layer above its own");
            }
        }
    }
    return breaches;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// What a file of src/ includes is a file of src/, in its own layer or below.
TEST(Layers, NoSourceIncludesALayerAboveItsOwn) {
    int checked = 0;
    const std::vector<std::string> breaches = LayerBreaches(kProject, checked);
    EXPECT_TRUE(breaches.empty()) << Lines(breaches);
    EXPECT_GT(checked, 1000);  // the includes are still found
}

// A world file reaching up to the game is caught however the include is written,
// a way round through another folder among them, and named by the file the
// compiler reaches; the system's headers in angle brackets are no part of the
// layers, and a name in quotes is found beside the including file first.
TEST(Layers, AnUpwardIncludeIsCaughtInQuotesAndInAngleBrackets) {
    const ScopedWorkingDirectory scratch;
    for (const char* folder : {"src/toolkit", "src/world", "src/game", "tests"}) {
        fs::create_directories(scratch.Path() / folder);
    }
    for (const char* file : {"src/toolkit/colour.h", "src/world/floor.h", "src/game/game.h", "tests/helper.h"}) {
        std::ofstream(scratch.Path() / file) << "#pragma once\n";
    }
    // What the one breach says after the include's name; empty for none.
    const std::string upward = ", which reaches src/game/game.h (game), a layer above its own";
    struct Case {
        const char* line;
        std::string breach;
    };
    const Case cases[] = {
        {"#include \"game/game.h\"", upward},
        {"#include <game/game.h>", upward},
        {"  #  include <game/game.h>", upward},
        {"#include<game/game.h>", upward},
        {"#include <world/gone.h>", ", which reaches no file"},
        {"#include \"gone.h\"", ", which reaches no file"},
        {"#include <toolkit/colour.h>", ""},
        {"#include <vector>", ""},
        {"#include <gtest/gtest.h>", ""},
        {"#include \"world/../game/game.h\"", upward},
        {"#include <world/./../game/game.h>", upward},
        {"#include \"game/../toolkit/colour.h\"", ""},
        {"#include \"../src/game/game.h\"", upward},
        {"#include \"../game/game.h\"", upward},
        {"#include \"floor.h\"", ""},
        {"#include \"../../tests/helper.h\"", ", which reaches tests/helper.h, no file of src/"},
    };
    for (const Case& c : cases) {
        std::ofstream(scratch.Path() / "src/world/vocabulary.h") << "#pragma once\n" << c.line << "\n";
        int checked = 0;
        const std::vector<std::string> breaches = LayerBreaches(scratch.Path(), checked);
        if (c.breach.empty()) {
            EXPECT_TRUE(breaches.empty()) << c.line << "\n" << Lines(breaches);
        } else {
            ASSERT_EQ(breaches.size(), 1u) << c.line << "\n" << Lines(breaches);
            EXPECT_TRUE(breaches[0].ends_with(c.breach)) << c.line << "\n" << breaches[0];
        }
    }
}

// The rule folders each includes, by the tree's sources.
std::map<std::string, std::set<std::string>> RuleFolderIncludes(const fs::path& root) {
    const fs::path sources = root / "src";
    std::map<std::string, std::set<std::string>> folders;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const std::string from = fs::relative(entry.path(), sources).generic_string();
        if (LayerOf(from) != 2) continue;
        const std::string fromFolder = from.substr(0, from.find('/'));
        for (const IncludeLine& include : Includes(entry.path())) {
            if (!IsTheProjects(include, sources)) continue;
            const std::string to = PathInSources(Reached(include, entry.path(), sources), sources);
            if (to.empty() || LayerOf(to) != 2) continue;
            const std::string toFolder = to.substr(0, to.find('/'));
            if (toFolder != fromFolder) folders[fromFolder].insert(toFolder);
        }
    }
    return folders;
}

// A way of includes that leads from a rule folder back to itself, written
// "a -> b -> a"; empty when there is none.
std::string IncludeCycle(const std::map<std::string, std::set<std::string>>& folders) {
    std::vector<std::string> path;
    std::set<std::string> done;
    std::string cycle;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        if (!cycle.empty() || done.count(folder) != 0) return;
        const auto again = std::find(path.begin(), path.end(), folder);
        if (again != path.end()) {
            for (auto step = again; step != path.end(); ++step) cycle += *step + " -> ";
            cycle += folder;
            return;
        }
        path.push_back(folder);
        const auto found = folders.find(folder);
        if (found != folders.end()) {
            for (const std::string& next : found->second) visit(next);
        }
        path.pop_back();
        done.insert(folder);
    };
    for (const auto& [folder, includes] : folders) visit(folder);
    return cycle;
}

// A change to one rule folder reaches only the folders above it: none reaches
// back round to itself.
TEST(Layers, NoRuleFolderIncludesItselfByAWayRound) {
    EXPECT_EQ(IncludeCycle(RuleFolderIncludes(kProject)), "");
    const std::map<std::string, std::set<std::string>> round = {
        {"events", {"items"}}, {"items", {"player"}}, {"player", {"events", "floors"}}};
    EXPECT_EQ(IncludeCycle(round), "events -> items -> player -> events");
    EXPECT_EQ(IncludeCycle({{"items", {"floors"}}, {"player", {"items", "floors"}}}), "");
}

// Only the terminal and the drawing talk to curses.
TEST(Layers, CursesStaysInTheTerminalAndDrawingFiles) {
    const std::vector<std::string> allowed = {"src/toolkit/terminal.cpp", "src/toolkit/drawing.cpp",
                                              "src/toolkit/colour_attributes.cpp"};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kProject / "src")) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const std::string name = fs::relative(entry.path(), kProject).generic_string();
        for (const IncludeLine& include : Includes(entry.path())) {
            if (include.name != "curses.h" && include.name != "ncurses.h") continue;
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), name), allowed.end()) << name << " includes " << include.name;
        }
    }
}

}  // namespace
