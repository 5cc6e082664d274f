/*
 * Rereads the name, trailing blanks trimmed, until it passes the name check or comes back empty.
 */
#include "shell/name_prompt.h"

#include "shell/command_line.h"
#include "toolkit/colour.h"
#include "toolkit/drawing.h"
#include "toolkit/terminal.h"

namespace {

constexpr int32_t kNameFieldWidth = 9;

}  // namespace

std::string ReadCharacterName(int32_t x, int32_t y) {
    for (;;) {
        std::string name = ReadLine(x, y, kNameFieldWidth, kLightCyan);
        if (name.empty()) return name;
        // All blanks: npos plus one wraps to 0, erasing everything.
        name.erase(name.find_last_not_of(' ') + 1);
        if (IsSafeCharacterName(name)) return name;
        DrawText(std::string(kNameFieldWidth, ' '), x, y, kBlack);
    }
}
