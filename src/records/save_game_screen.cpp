/*
 * Draws the save question and its outcomes. The question, "Saving" and "Saved!" notes sit on the
 * prompt row, failed or refused saves are reported through the message log, and loads that are
 * refused show red lines and wait for a key. ShowSaveOfAnotherVersion alone ends the program
 * itself.
 */
#include "records/save_game_screen.h"

#include <algorithm>
#include <string>

#include "shell/command_line.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/program_end.h"
#include "toolkit/terminal.h"

namespace {

constexpr int32_t kPromptRow = 19;

// The two lines of a save file that cannot be loaded, and the key. A "-name"
// game has no title menu to go back to: its program ends after the key.
void ShowLoadRefusal(const std::string& what, int32_t column) {
    DrawText(what, column, 5, kRed);
    DrawText(IsNameMode() ? "Press a key to exit." : "Press a key to return to the main menu", 19, 6, kRed);
    ReadKey();
}

// The line of a load refused for what stands in its way, centred.
void ShowCentredLoadRefusal(const std::string& line) {
    // Centres on an 80-column line: a 44-character line starts at column (80 - 44) / 2 = 18, and a
    // line wider than the screen gives a negative column that is raised to 0.
    ShowLoadRefusal(line, std::max(0, (80 - static_cast<int32_t>(line.size())) / 2));
}

}  // namespace

void AskToSave() {
    PrintWords("Do you want to save (and quit) the game? (y/n)");
    messageLog.FlushMessages(false);
}

void ClearSaveQuestion() { DrawText(messageLog.blank, 0, kPromptRow, kBlack); }

void ShowSaving() {
    // The question is blanked first because the shorter note drawn over it would otherwise leave
    // the question's tail showing.
    ClearSaveQuestion();
    DrawText("Saving, please wait...", 0, kPromptRow, kLightCyan);
    RefreshScreen();
}

void ShowSaved() {
    // Same reason as in ShowSaving: "Saved!" would otherwise leave the end of the question showing
    // on that row.
    ClearSaveQuestion();
    DrawText("Saved!", 0, kPromptRow, kLightCyan);
    RefreshScreen();
}

void ReportSaveFailure(bool olderSaveKept) {
    PrintWords("The save file couldn't be written, so the game goes on. ");
    if (olderSaveKept) PrintWords("An older save is kept as it was. ");
    messageLog.FlushMessages(false);
}

void ReportSaveRefused(bool heldElsewhere) {
    PrintWords("The save file couldn't be written, so the game goes on. ");
    PrintWords(heldElsewhere ? "Another game is playing this character now. "
                             : "Its save file was changed while this game played (another game may have played the "
                               "character), so it is left as it is. ");
    messageLog.FlushMessages(false);
}

void ShowSaveNotAFile(const std::string& line) { ShowCentredLoadRefusal(line); }

void ShowSaveMissing() { ShowLoadRefusal("Couldn't open the save file. Are you sure that it exists?", 11); }

void ShowSaveDamaged() { ShowLoadRefusal("The save file is damaged and can't be loaded.", 11); }

void ShowSaveHeldElsewhere() { ShowCentredLoadRefusal("Another game is playing that character now."); }

void ShowSaveLockUnopened() { ShowCentredLoadRefusal("The character's lock file can't be opened."); }

void ShowSaveIsGameFile(const std::string& fileName) {
    ShowCentredLoadRefusal(fileName + " is one of the game's own files, not a save.");
}

void ShowSaveOfAnotherVersion() {
    DrawText("The save file's version and the game's version don't match", 10, 5, kRed);
    DrawText("Press a key to exit.", 25, 6, kRed);
    ReadKey();
    // The program ends here, so the caller never goes on to play a save whose version differs from
    // the game's.
    QuitGame();
}
