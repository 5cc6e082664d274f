/*
 * Keeps the program's arguments and builds each character file path from them: in "-name" mode the
 * second argument replaces any name passed in, so every save and lock lands in that character's
 * own folder. CommandLineProblem tests that argument against the same rules IsSafeCharacterName
 * applies to other names.
 */
#include "shell/command_line.h"

#include "world/game_file_names.h"

std::vector<std::string> programArgs;

void StoreProgramArguments(int argc, char** argv) {
    programArgs.clear();
    for (int i = 1; i < argc; ++i) programArgs.emplace_back(argv[i]);
    // The placeholder keeps programArgs non-empty, so FirstArgument gives "" only before
    // StoreProgramArguments has run, and "Noargs" never equals "-name".
    if (programArgs.empty()) programArgs.emplace_back("Noargs");
}

const std::string& FirstArgument() {
    static const std::string none;
    return programArgs.empty() ? none : programArgs[0];
}

bool IsNameMode() { return FirstArgument() == "-name"; }

std::string NamedCharacter() { return IsNameMode() && programArgs.size() > 1 ? programArgs[1] : std::string(); }

std::string CharacterFolder(const std::string& name) { return std::string(kCharactersFolder) + "/" + name; }

std::string CharacterFilePath(const std::string& name, const std::string& suffix) {
    return CharacterFolder(name) + "/" + name + suffix;
}

std::string CharacterFileName(const std::string& name, const std::string& suffix) {
    // In "-name" mode the name argument is ignored: with NAME "Bob", SaveFileName("Eve") gives
    // "Data/Bob/Bob.hmd".
    return IsNameMode() ? CharacterFilePath(NamedCharacter(), suffix) : name + suffix;
}

std::string SaveFileName(const std::string& name) { return CharacterFileName(name, ".hmd"); }

std::string LockFileName(const std::string& name) { return CharacterFileName(name, ".lock"); }

std::string GameFileTakenBy(const std::string& name) {
    // The save is tested before the lock, so when both would match, the save's file name is the
    // one returned.
    for (const std::string& file : {SaveFileName(name), LockFileName(name)}) {
        for (const char* gameFile : kGameFileNames) {
            if (file == gameFile) return file;
        }
    }
    return "";
}

bool IsGameFileName(const std::string& name) { return !GameFileTakenBy(name).empty(); }

bool IsBlanksOnly(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

bool IsSafeCharacterName(const std::string& name) {
    if (name.empty() || name.size() > kMaxCharacterNameLength) return false;
    if (name == "." || name == "..") return false;
    // A name of blanks only would be no name at all, on screen and in file names.
    if (IsBlanksOnly(name)) return false;
    for (const char c : name) {
        // A byte above 127 fails one of these two bounds whether char is signed or unsigned.
        if (c < 32 || c > 126 || c == '/' || c == '\\') return false;
    }
    return true;
}

std::string CommandLineProblem() {
    if (!IsNameMode()) return "";
    if (programArgs.size() < 2) return "Provide a name too.";
    // Tested before IsSafeCharacterName so that a name of blanks gets its own line; an empty name
    // skips this test and gets the general one.
    if (!programArgs[1].empty() && IsBlanksOnly(programArgs[1])) {
        return "The name is only blanks: it needs at least one other printable character.";
    }
    if (!IsSafeCharacterName(programArgs[1])) {
        return "The name must be 1 to 14 printable characters, without '/' or '\\', and not \".\" or \"..\".";
    }
    return "";
}
