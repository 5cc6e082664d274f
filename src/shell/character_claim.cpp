#include "shell/character_claim.h"

#include "shell/command_line.h"

namespace {

// True when the folder is there, made now or before.
bool MakeFolder(const std::string& path) { return PlatformMakeDirectory(path) >= 0 && PlatformIsDirectory(path); }

}  // namespace

std::string ClaimNamedCharacter(std::optional<PlatformFileLock>& lock) {
    if (!IsNameMode()) return "";
    const std::string name = NamedCharacter();
    const std::string folder = CharacterFolder(name);
    // Without its folder every save of the game, a hang-up's too, would fail.
    if (!MakeFolder(kCharactersFolder) || !MakeFolder(folder)) {
        return "Couldn't create the folder " + folder + "/ for the character's files.";
    }
    lock.emplace(CharacterFilePath(name, ".lock"), LockWait::kDontWait);
    if (lock->TakenByAnother()) return name + " is already being played. A character can be played in one game at a time.";
    return "";
}
