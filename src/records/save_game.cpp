// Saving the game on the way out, and loading it again: the save file is the
// run-length packed save stream, written whole or not at all.
#include "records/save_game.h"

#include <vector>

#include "records/save_blocks.h"
#include "records/save_game_screen.h"
#include "shell/character_claim.h"
#include "shell/command_line.h"
#include "toolkit/program_end.h"
#include "toolkit/terminal.h"
#include "world/game_status.h"
#include "world/monster.h"
#include "world/player.h"

void SaveGame() {
    // The save goes to the held character's file, where the character was
    // made or loaded from, never where the name inside a copied save points:
    // that file is another character's. A game that holds no character has
    // no file of its own to write.
    if (!HoldsCharacter()) {
        ReportSaveFailure(false);
        return;
    }
    // A signal may save in the middle of a turn, when monsters that died are
    // only marked: the save holds the living.
    PurgeDeadMonsters();
    // The file holds the count of saves including this one.
    ++player.saveCount;
    const SaveWrite written = WriteCharacterSave(WritePackedSave());
    if (written == SaveWrite::kWritten) {
        ShowSaved();
        QuitGame();
    }
    --player.saveCount;
    switch (written) {
        case SaveWrite::kHeldElsewhere: ReportSaveRefused(true); break;
        case SaveWrite::kSaveChanged: ReportSaveRefused(false); break;
        case SaveWrite::kFailedOlderKept: ReportSaveFailure(true); break;
        case SaveWrite::kWritten:
        case SaveWrite::kFailed: ReportSaveFailure(false); break;
    }
}

bool LoadGame() {
    std::vector<uint8_t> packed;
    if (!ReadCharacterSave(kMostSaveBytes + 1, packed)) {
        ShowSaveMissing();
        return false;
    }
    const SaveStreamResult result = ReadPackedSave(packed);
    if (result == SaveStreamResult::kWrongVersion) ShowSaveOfAnotherVersion();
    if (result == SaveStreamResult::kDamaged) {
        ShowSaveDamaged();
        return false;
    }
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
