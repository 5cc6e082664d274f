// The burden check before every step: a load above what the character can
// carry keeps it where it stands.
#include "toolkit/message_log.h"
#include "world/player.h"

bool Player::IsOverburdened() {
    if (carryingCapacity >= carriedWeight) return false;
    PrintWords("You are overburdened! (Press space) ");
    messageLog.WaitForSpaceUnderPrompt();
    BlankMessageRows(19, 21);
    return true;
}
