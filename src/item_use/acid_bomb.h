#pragma once
// The acid bomb: the potion that is thrown, or bursts in the hand, instead of being drunk.

class Player;

// The acid bomb: thrown at a monster when the kind was known before this drink
// (and not reached by shifting), else it bursts in the character's hand.
void UseAcidBomb(Player& p, bool knownBefore, bool shifted);
