// The program's entry: the command line, start-up, then the main loop for ever.
#include <cstdio>
#include <string>

#include "game/game.h"
#include "shell/character_claim.h"
#include "shell/command_line.h"
#include "toolkit/platform.h"
#include "toolkit/terminal.h"
#include "world/game_status.h"

int main(int argc, char** argv) {
    PlatformLetFileSizeLimitFailWrites();
    StoreProgramArguments(argc, argv);
    // The character claim is tried only after the command line passes. Any problem text is printed
    // and the program exits with -1.
    std::string problem = CommandLineProblem();
    if (problem.empty()) problem = ClaimNamedCharacter();
    if (!problem.empty()) {
        std::puts(problem.c_str());
        return -1;
    }
    try {
        InitGame();
    } catch (...) {
        // The terminal is restored before the message so that the text is readable.
        TerminalEnd();
        std::puts(
            "!! UNEXPECTED ERROR OCCURED !! Please try again, it's most likely a rare problem. Especially if it "
            "happened during dungeon generation.");
        return 1;
    }
    gameInPlay = 1;
    // The loop has no exit, so main never returns from here.
    for (;;) RunMainLoopPass();
}
