#pragma once
// What lies around the character: a campfire under it, and what it sees.

// True when the character stands on a campfire that still burns.
bool OnBurningCampfire();
// The field of view from the character's square and sight radius; nothing while it is on no floor.
void UpdatePlayerView();
