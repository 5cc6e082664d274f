/*
 * Shows start-up's red failure screens for the monster and item files. The two screen functions
 * never return, so ShowKindFileFailure stops at the first file that was not read, monsters before
 * items, and returns only when both were read.
 */
#include "game/game_data_screen.h"

#include "toolkit/data_file.h"

namespace {

// A wrong version gets its own short screen; any other unread result gets the longer text about
// where the data files must be.
[[noreturn]] void ShowMonsterFileFailure(DataFileResult result) {
    if (result == DataFileResult::kWrongVersion) {
        ShowDataFileFailure({{20, 4, "The monster file's version isn't correct."}, {28, 5, "Press a key to exit."}});
    }
    ShowDataFileFailure({
        {22, 2, "You don't have the monsters.hmd file!"},
        {0, 4, "Windows:"},
        {1, 5, "If you're using the pre-configured shortcut for the first time now, you didn't"},
        {1, 6, "enter the working directory correctly to the shortcut. The first line in the"},
        {1, 7, "shortcut should point to the .exe, you did this correctly, but the second line"},
        {1, 8, "needs to point to the folder where the data files are: this folder. Go back"},
        {1, 9, "and make sure the first line is for example \"C:\\...\\HM\\Hollowmere.exe\""},
        {1, 10, "and the second is \"C:\\...\\HM\\ This should fix it.    "},
        {0, 12, "Linux/OS X/General:"},
        {1, 13, "If you're sure you have the file next to this executable file, make sure that"},
        {1, 14, "your working directory is set to the folder where the files are. Your computer"},
        {1, 15, "could be looking for the files from your home folder. Consult Google or try"},
        {1, 16, "running the executable from the terminal instead of double clicking the file."},
        {28, 18, "Press a key to exit."},
    });
}

// The item file is split the same way: a wrong version gets one text, and anything else gets the
// missing-file text.
[[noreturn]] void ShowItemFileFailure(DataFileResult result) {
    if (result == DataFileResult::kWrongVersion) {
        ShowDataFileFailure({{22, 20, "Item file's version isn't correct."}, {28, 5, "Press a key to exit."}});
    }
    ShowDataFileFailure({{23, 20, "You don't have the items.hmd file!"}, {28, 5, "Press a key to exit."}});
}

}  // namespace

void ShowKindFileFailure(const GameDataReport& report) {
    if (report.monsters != DataFileResult::kRead) ShowMonsterFileFailure(report.monsters);
    // This is reached only once the monster file was read, since its screen ends the program.
    if (report.items != DataFileResult::kRead) ShowItemFileFailure(report.items);
}
