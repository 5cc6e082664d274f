// Saving the game on the way out, and loading it again: the save file is the
// run-length packed save stream, written whole or not at all.
#include "records/save_game.h"

#include <vector>

#include "records/save_blocks.h"
#include "records/save_game_screen.h"
#include "shell/character_claim.h"
#include "shell/command_line.h"
#include "toolkit/data_file.h"
#include "toolkit/platform.h"
#include "toolkit/program_end.h"
#include "toolkit/terminal.h"
#include "world/game_status.h"
#include "world/monster.h"
#include "world/player.h"

void SaveGame() {
    // The save goes where the character was made or loaded from, never where
    // the name inside a copied save points: that file is another character's.
    const std::string name = HeldCharacterName();
    if (name.empty()) {
        // A game that holds no character has no file of its own to write.
        ReportSaveFailure(false);
        return;
    }
    // Its lock file may have been removed or moved while the game played,
    // and another game may have played the character meanwhile: nothing of
    // that game's is written over.
    const CharacterFiles files = CheckCharacterFiles();
    if (files != CharacterFiles::kOurs) {
        ReportSaveRefused(files == CharacterFiles::kHeldElsewhere);
        return;
    }
    // A signal may save in the middle of a turn, when monsters that died are
    // only marked: the save holds the living.
    PurgeDeadMonsters();
    // The file holds the count of saves including this one.
    ++player.saveCount;
    const std::vector<uint8_t> packed = WritePackedSave();
    const std::string fileName = SaveFileName(name);
    if (!PlatformWriteFileAtomically(fileName, packed.data(), packed.size())) {
        --player.saveCount;
        // A failed write leaves whatever was there before as it was.
        ReportSaveFailure(PlatformPathExists(fileName));
        return;
    }
    NoteCharacterSave(PlatformIdentityOf(fileName));
    ShowSaved();
    QuitGame();
}

bool LoadGame(const char* name) {
    const std::string fileName = SaveFileName(name == nullptr ? "" : name);
    std::vector<uint8_t> packed;
    // Only a file standing at the save's own name: a link there would let a
    // second game play the save it points to.
    PlatformFileIdentity read;
    if (name == nullptr || !ReadFileStart(fileName, kMostSaveBytes + 1, packed, Links::kRefuse, &read)) {
        ShowSaveMissing();
        return false;
    }
    const SaveStreamResult result = ReadPackedSave(packed);
    if (result == SaveStreamResult::kWrongVersion) ShowSaveOfAnotherVersion();
    if (result == SaveStreamResult::kDamaged) {
        ShowSaveDamaged();
        return false;
    }
    NoteCharacterSave(read);
    // Outside "-name" mode a game is played from its save only once.
    if (!IsNameMode()) RemoveCharacterSave();
    return true;
}

int32_t SaveAndQuitPrompt() {
    AskToSave();
    for (;;) {
        const int key = ReadKey();
        if (key == 'y' || key == 'Y') {
            ShowSaving();
            SaveGame();
            return 0;
        }
        if (key == 'n' || key == 'N') {
            ClearSaveQuestion();
            return 0;
        }
    }
}

void OnTerminate(int) {
    // Whatever waits for a key on the way (a save that fails says so) ends
    // the program at once instead of coming back here.
    gameInPlay = 0;
    // A character at 0 hit points or below has neither been rescued nor had
    // its death recorded (the signal waits for both, unless the game was stuck
    // at a prompt): its last save stays rather than lose it unrecorded.
    if (player.hp > 0) SaveGame();
    QuitGame();
}
