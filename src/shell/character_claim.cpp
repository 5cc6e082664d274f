#include "shell/character_claim.h"

#include <optional>

#include "shell/command_line.h"
#include "toolkit/platform.h"

namespace {

std::optional<PlatformFileLock> characterLock;
// The name characterLock was claimed by.
std::string characterName;
// What this game last found or left at the character's save path.
PlatformFileIdentity characterSave;

// True when the folder is there, made now or before.
bool MakeFolder(const std::string& path) { return PlatformMakeDirectory(path) >= 0 && PlatformIsDirectory(path); }

}  // namespace

CharacterClaim ClaimCharacter(const std::string& name) {
    ReleaseCharacter();
    characterLock.emplace(LockFileName(name), LockWait::kDontWait);
    if (characterLock->Held()) {
        characterName = name;
        characterSave = PlatformIdentityOf(SaveFileName(name));
        return CharacterClaim::kClaimed;
    }
    const bool another = characterLock->TakenByAnother();
    characterLock.reset();
    return another ? CharacterClaim::kPlayedElsewhere : CharacterClaim::kCannotLock;
}

void ReleaseCharacter() {
    characterLock.reset();
    characterName.clear();
    characterSave = PlatformFileIdentity();
}

CharacterFiles CheckCharacterFiles() {
    if (!HoldsCharacter()) return CharacterFiles::kNotHeld;
    // A lock file that cannot be opened now (its folder moved away, a link
    // put in its place) keeps every other game out as well: no other game
    // can have played the character through it.
    if (characterLock->Keep() == LockKept::kTakenByAnother) return CharacterFiles::kHeldElsewhere;
    // While the lock was gone another game may have played the character and
    // saved it, or died and removed its save: that is not this game's to undo.
    if (PlatformIdentityOf(SaveFileName(HeldCharacterName())) != characterSave) return CharacterFiles::kSaveChanged;
    return CharacterFiles::kOurs;
}

void NoteCharacterSave(const PlatformFileIdentity& save) { characterSave = save; }

bool RemoveCharacterSave() {
    if (CheckCharacterFiles() != CharacterFiles::kOurs) return false;
    const std::string save = SaveFileName(HeldCharacterName());
    if (!PlatformRemoveFile(save)) return false;
    NoteCharacterSave(PlatformIdentityOf(save));
    return true;
}

bool HoldsCharacter() { return characterLock.has_value(); }

std::string HeldCharacterName() {
    if (IsNameMode()) return NamedCharacter();
    return HoldsCharacter() ? characterName : std::string();
}

std::string NotASaveLine(const std::string& saveFile, PathKind kind) {
    switch (kind) {
        case PathKind::kLink: return saveFile + " is a link, not a save file.";
        case PathKind::kFolder: return saveFile + " is a folder, not a save file.";
        case PathKind::kOther: return saveFile + " is a pipe or a device, not a save file.";
        case PathKind::kNothing:
        case PathKind::kRegularFile:
        case PathKind::kUnknown: break;
    }
    return "";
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
    return "Couldn't open " + LockFileName(name) + ", which keeps a second game of " + name +
           " out, so the game doesn't start.";
}
