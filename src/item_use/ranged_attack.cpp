// The steps shooting and throwing take alike.
#include "item_use/ranged_attack.h"

#include "item_use/aiming.h"
#include "toolkit/drawing.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/monster.h"
#include "world/monster_abilities.h"
#include "world/player.h"
#include "world/to_hit_result.h"

// Returns 0 so a caller can return it straight away, as Shoot does on each refusal.
int32_t RefuseRanged(const char* text) {
    PrintWords(text);
    messageLog.FlushMessages(false);
    return 0;
}

bool AimRangedAttack(Player& p, const char* verb, bool crumbleIce) {
    // A target still on this floor and visible now is reused without showing the prompt.
    if (IsTargetInView(p)) return true;
    // Cleared before selecting, so cancelling the selection leaves the character with no target.
    p.target = nullptr;
    BlankMessageRows(kPromptRow, kLastCursorRow);
    DrawRangedPrompt(verb, kPromptRow);
    SetCursorVeryVisible();
    p.target = p.SelectTarget(crumbleIce, false);
    RestoreCursorVisibility();
    // Blanks down to kNameRow rather than to kLastCursorRow.
    BlankMessageRows(kPromptRow, kNameRow);
    return p.target != nullptr;
}

bool IsDeflected(const Player& p, const Monster& monster) {
    if (monster.ability != kAbilityDeflectsMissiles) return false;
    // On a floor whose feeling is kFeelingStupid, even a deflecting monster never deflects.
    if (IsFloorNumber(p.currentFloor) && CurrentFloor()->feeling == kFeelingStupid) {
        return false;
    }
    // Only monsters with the deflecting ability reach this roll; a roll below 5 deflects.
    const int32_t roll = rng.Random(10);
    return roll < 5;
}

int32_t RollRangedToHit(Player& p, const Monster& monster, bool thrown) {
    // The threshold is raised by the monster's dodge only around this roll and restored at once,
    // so it does not carry into later attacks.
    p.toHitThreshold += monster.dodge;
    const int32_t result = p.RollToHit(thrown, monster.dodge, false);
    p.toHitThreshold -= monster.dodge;
    return result;
}

void ReportRangedMiss(const Monster& monster, int32_t toHit) {
    if (toHit == kToHitDodged) {
        PrintMonsterName("@I", monster, true, " ");
        PrintWords("dodges your attack.@C ");
    } else {
        PrintWords("@IYou miss ");
        PrintMonsterName("", monster, false, ".@C ");
    }
}

// Unique demons are printed by bare name with no article; any other name gets "The " or "the "
// before it, chosen by capital.
void PrintMonsterName(const std::string& lead, const Monster& monster, bool capital, const std::string& ending) {
    if (IsUniqueDemon(monster.name)) {
        messageLog.PrintMessage(lead + monster.name + ending);
        return;
    }
    messageLog.PrintMessage(lead + (capital ? "The " : "the "));
    messageLog.PrintMessage(monster.name + ending);
}
