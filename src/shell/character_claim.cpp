#include "shell/character_claim.h"

#include <optional>

#include "shell/command_line.h"
#include "toolkit/platform.h"

namespace {

std::optional<PlatformFileLock> characterLock;
// The name characterLock was claimed by.
std::string characterName;

// True when the folder is there, made now or before.
bool MakeFolder(const std::string& path) { return PlatformMakeDirectory(path) >= 0 && PlatformIsDirectory(path); }

}  // namespace

CharacterClaim ClaimCharacter(const std::string& name) {
    ReleaseCharacter();
    characterLock.emplace(CharacterFileName(name, ".lock"), LockWait::kDontWait);
    if (characterLock->Held()) {
        characterName = name;
        return CharacterClaim::kClaimed;
    }
    const bool another = characterLock->TakenByAnother();
    characterLock.reset();
    return another ? CharacterClaim::kPlayedElsewhere : CharacterClaim::kCannotLock;
}

void ReleaseCharacter() {
    characterLock.reset();
    characterName.clear();
}

bool HoldsCharacter() { return characterLock.has_value(); }

std::string HeldCharacterName() {
    if (IsNameMode()) return NamedCharacter();
    return HoldsCharacter() ? characterName : std::string();
}

std::string ClaimNamedCharacter() {
    if (!IsNameMode()) return "";
    const std::string name = NamedCharacter();
    const std::string folder = CharacterFolder(name);
    // Without its folder every save of the game, a hang-up's too, would fail.
    if (!MakeFolder(kCharactersFolder) || !MakeFolder(folder)) {
        return "Couldn't create the folder " + folder + "/ for the character's files.";
    }
    switch (ClaimCharacter(name)) {
        case CharacterClaim::kClaimed: return "";
        case CharacterClaim::kPlayedElsewhere:
            return name + " is already being played. A character can be played in one game at a time.";
        case CharacterClaim::kCannotLock: break;
    }
    return "Couldn't open " + CharacterFileName(name, ".lock") + ", which keeps a second game of " + name +
           " out, so the game doesn't start.";
}
