#pragma once
// What saving and loading show: the messages of a save or a load, and the
// screens of a save file that cannot be loaded.
#include <string>

// The question of the save command, through the message log.
void AskToSave();
// Row 19: "Saving, please wait...", then "Saved!".
void ShowSaving();
void ShowSaved();
// Blanks row 19, where the question stood.
void ClearSaveQuestion();
// Through the message log: the save could not be written and the game goes
// on; when an older save is there, that it is kept as it was.
void ReportSaveFailure(bool olderSaveKept);
// Each waits for a key and returns to the caller. The last line promises the
// title menu, except in "-name" mode, which has none: there the program ends.
void ShowSaveMissing();
void ShowSaveDamaged();
// A load refused before it began: another game holds the character, or its
// lock file cannot be opened to hold it.
void ShowSaveHeldElsewhere();
void ShowSaveLockUnopened();
// A load refused because the name's save would be the game's own file (the
// hall of fame, the monster data, ...): the file is neither read nor moved.
void ShowSaveIsGameFile(const std::string& fileName);
// A load refused because what stands at the save's path is no save (a link,
// a folder, a pipe): the line that says so, kept as it is.
void ShowSaveNotAFile(const std::string& line);
// Through the message log: the save was not written, the game goes on, and
// why: another game holds the character now, or the save file changed under
// this game (another game played the character meanwhile).
void ReportSaveRefused(bool heldElsewhere);
// Waits for a key and ends the program.
[[noreturn]] void ShowSaveOfAnotherVersion();
