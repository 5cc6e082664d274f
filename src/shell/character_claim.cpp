#include "shell/character_claim.h"

#include <optional>
#include <utility>

#include "shell/command_line.h"
#include "toolkit/platform.h"

namespace {

std::optional<PlatformFileLock> characterLock;
// The name characterLock was claimed by.
std::string characterName;

// What this game last read or wrote at the held character's save path.
enum class SaveLeft {
    kNothing,  // no file, nor anything else, had the name
    kBytes,    // a regular file that held characterSave
    kUnread,   // something this game has not read: a save found at the claim, a link, a folder, a pipe
};
SaveLeft characterSaveLeft = SaveLeft::kNothing;
std::vector<uint8_t> characterSave;

std::string HeldSavePath() { return SaveFileName(characterName); }

// Nothing, or something this game has not read, as it stands at the save's path now.
SaveLeft NothingOrUnread() {
    return PlatformPathKind(HeldSavePath()) == PathKind::kNothing ? SaveLeft::kNothing : SaveLeft::kUnread;
}

// Whether this game may write or remove its character's save now.
enum class SaveCheck { kOurs, kNotHeld, kHeldElsewhere, kSaveChanged };

SaveCheck CheckCharacterSave() {
    if (!HoldsCharacter()) return SaveCheck::kNotHeld;
    // A lock file removed or moved while the game plays is taken again when
    // no other game has taken the name meanwhile. One that cannot be opened
    // now (its folder moved away, a link put in its place) keeps every other
    // game out as well: no other game can have played the character through it.
    if (characterLock->Keep() == LockKept::kTakenByAnother) return SaveCheck::kHeldElsewhere;
    // While the lock was gone another game may have played the character and
    // saved it, or died and removed its save. A link at the path is not what
    // this game left there, wherever it points.
    bool ours = false;
    switch (characterSaveLeft) {
        case SaveLeft::kNothing: ours = PlatformPathKind(HeldSavePath()) == PathKind::kNothing; break;
        case SaveLeft::kBytes:
            ours = PlatformFileHolds(HeldSavePath(), characterSave.data(), characterSave.size(), Links::kRefuse);
            break;
        case SaveLeft::kUnread: break;
    }
    return ours ? SaveCheck::kOurs : SaveCheck::kSaveChanged;
}

// True when the folder is there, made now or before.
bool MakeFolder(const std::string& path) { return PlatformMakeDirectory(path) >= 0 && PlatformIsDirectory(path); }

}  // namespace

CharacterClaim ClaimCharacter(const std::string& name) {
    ReleaseCharacter();
    characterLock.emplace(LockFileName(name), LockWait::kDontWait);
    if (characterLock->Held()) {
        characterName = name;
        characterSaveLeft = NothingOrUnread();
        return CharacterClaim::kClaimed;
    }
    const bool another = characterLock->TakenByAnother();
    characterLock.reset();
    return another ? CharacterClaim::kPlayedElsewhere : CharacterClaim::kCannotLock;
}

void ReleaseCharacter() {
    characterLock.reset();
    characterName.clear();
    characterSaveLeft = SaveLeft::kNothing;
    characterSave.clear();
}

bool HoldsCharacter() { return characterLock.has_value(); }

std::string HeldCharacterName() { return characterName; }

bool ReadCharacterSave(std::size_t maxBytes, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (!HoldsCharacter()) return false;
    std::string read;
    if (!PlatformReadFile(HeldSavePath(), maxBytes, read, Links::kRefuse)) {
        characterSaveLeft = NothingOrUnread();
        characterSave.clear();
        return false;
    }
    bytes.assign(read.begin(), read.end());
    characterSaveLeft = SaveLeft::kBytes;
    characterSave = bytes;
    return true;
}

SaveWrite WriteCharacterSave(std::vector<uint8_t> bytes) {
    if (!HoldsCharacter()) return SaveWrite::kFailed;
    const std::string path = HeldSavePath();
    SaveCheck check = SaveCheck::kOurs;
    // Checked right before the rename: what stands at the path then is what
    // the new save replaces.
    const auto ours = [&check] {
        check = CheckCharacterSave();
        return check == SaveCheck::kOurs;
    };
    if (PlatformWriteFileAtomically(path, bytes.data(), bytes.size(), ours)) {
        characterSaveLeft = SaveLeft::kBytes;
        characterSave = std::move(bytes);
        return SaveWrite::kWritten;
    }
    switch (check) {
        case SaveCheck::kOurs:
        case SaveCheck::kNotHeld: break;
        case SaveCheck::kHeldElsewhere: return SaveWrite::kHeldElsewhere;
        case SaveCheck::kSaveChanged: return SaveWrite::kSaveChanged;
    }
    // A failed write leaves whatever was there before as it was.
    return PlatformPathExists(path) ? SaveWrite::kFailedOlderKept : SaveWrite::kFailed;
}

bool RemoveCharacterSave() {
    if (CheckCharacterSave() != SaveCheck::kOurs || !PlatformRemoveFile(HeldSavePath())) return false;
    characterSaveLeft = SaveLeft::kNothing;
    characterSave.clear();
    return true;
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
