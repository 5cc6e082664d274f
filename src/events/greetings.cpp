// The folk beside the character greet it once each time it comes near.
#include <cstdint>

#include "events/event_area.h"
#include "events/world_events.h"
#include "toolkit/message_log.h"
#include "world/current_floor.h"
#include "world/sage.h"

// Runs on each step. besideNpc remembers whether the last step ended beside a smith or sage, so
// only the step that arrives beside one prints a greeting.
void GreetNpc() {
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            const bool smith = GlyphBesidePlayer(dx, dy) == kDeepSmithGlyph;
            if (!smith && !IsSageNextToPlayer(dx, dy)) continue;
            if (player.besideNpc == 0) {
                PrintWords(smith ? "The smith waves a hello to you. " : "The sage nods a greeting to you. ");
                PrintChatHint();
            }
            // The first neighbour found ends the scan, so two folk nearby still give one greeting.
            player.besideNpc = 1;
            return;
        }
    }
    player.besideNpc = 0;
}
