// The levitating ball of light takes the character to a training room out of
// time and space, and melts the floor when it lets go.
#include "events/event_area.h"
#include "events/world_events.h"
#include "floors/field_of_view.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "world/current_floor.h"
#include "world/game_hooks.h"

void EnterTrainingRoom() {
    Floor* floor = CurrentFloor();
    // Does nothing unless the character stands on the light ball; once the tile turns to slush
    // below, this check fails and the room cannot be entered from it again.
    if (floor == nullptr || floor->GlyphAt(player.x, player.y) != kLightBallGlyph) return;
    PrintWords(
        "You carefully approach the weird levitating ball of light, but to your surprise it sucks you in before you "
        "manage to react. Kaleidoscopic colors swirl in your eyes until you emerge into a small windowless training "
        "room. Alone in this safe spot, removed from time and space, you are able to train peacefully for a while to "
        "improve one of your traits further. ");
    WaitForSpace();
    ClearScreen();
    player.ImproveTrait();
    // The ball's tile becomes magenta slush only after the trait is improved, so the melted floor
    // is what the redraw below shows.
    Tile& tile = floor->At(player.x, player.y);
    tile.glyph = kSlushGlyph;
    tile.colour = kMagenta;
    // The screen is cleared again, then the seen tiles, the sight from the new spot and the whole
    // screen are drawn before the closing words, so those words appear over the dungeon view.
    ClearScreen();
    floor->RedrawSeenTiles();
    ComputeFieldOfView(floor, player.x, player.y, player.sightRadius);
    RedrawScreen();
    PrintWords(
        "After you're done training, you return back to the snowy dungeon to continue your quest. The light "
        "disappears behind you in a blast of energy that melts the floor underneath. ");
}
