// The quit-without-saving command.
#include "shell/quitting.h"

#include "shell/character_claim.h"
#include "shell/command_line.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/platform.h"
#include "toolkit/program_end.h"
#include "toolkit/terminal.h"

void RemoveNamedCharacterSave() {
    // A save that was never written cannot be removed; that is fine. The name
    // is the command line's, never the one the save held, and a save that
    // another game has put there meanwhile is that game's.
    if (IsNameMode()) RemoveCharacterSave();
}

void QuitWithoutSaving() {
    BlankMessageRows();
    DrawText("Do you really want to quit without saving? (Y/n)", 0, 20, kLightCyan);
    for (;;) {
        const int key = ReadKey();
        if (key == 'Y') {
            RemoveNamedCharacterSave();
            QuitGame();
        }
        if (key == 'n' || key == 'N') {
            DrawText(messageLog.blank, 0, 20, kBlack);
            return;
        }
    }
}
