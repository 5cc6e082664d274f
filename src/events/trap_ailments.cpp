// The traps that bring on an ailment, drain energy, soak the character or wake the floor.
#include "events/frostbite_onset.h"
#include "events/trap_effects.h"
#include "items/item_prefixes.h"
#include "items/worn_gear.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

// The message already ends with "Press space.", so the lines are drawn without another prompt.
void ShowAndWaitForSpace() { messageLog.WaitForSpaceUnderPrompt(true); }

// The cold-water trap reads this flag to soften everything it does.
bool FinalDemonSlain() { return player.demonSlainFlags[kFinalDemon] != 0; }

}  // namespace

// Every monster record on the character's floor is woken and set hunting, however far away it is;
// records on other floors are left alone.
void RingAlarmBell() {
    SayTrapStepped("A huge bell rings above you, waking up all monsters on this floor. ");
    for (Monster* monster = monsterListHead; monster != nullptr; monster = monster->next) {
        if (monster->floor != player.currentFloor) continue;
        monster->awake = 1;
        monster->hunting = 1;
    }
}

void DrainEnergy() {
    SayTrapStepped("The magical trap sucks your energy away. ");
    // Energy is emptied outright, so the trap does the same at any amount.
    player.sp = 0;
}

void GiveElectricShock() {
    SayTrapStepped("You receive an electric shock. You are paralyzed! Press space. ");
    ShowAndWaitForSpace();
    // The new turns are added to any paralysis still left, so repeated shocks pile up: a fixed 15
    // plus a random share.
    const int32_t turns = rng.Random(15);
    player.paralysis += 15 + turns;
}

void ReleaseSleepingGas() {
    SayTrapStepped("A sweet yellow gas surrounds you. You fall asleep. Press space. ");
    ShowAndWaitForSpace();
    // Sleep piles up the same way, 200 turns plus a random share.
    const int32_t turns = rng.Random(600);
    player.sleep += 200 + turns;
}

void StabWithSpear() {
    SayTrapStepped("A blunt spear hits you, but only slightly wounds you. ");
    // Poison-proof armour ends the effect before any poison is added.
    if (player.WearsArmourProperty(kPrefixPoisonProof)) {
        PrintWords("Luckily your armor prevents the poison from entering your system. ");
        return;
    }
    PrintWords("The wound burns. The spear was poisoned. ");
    const int32_t turns = rng.Random(25);
    player.poison += 25 + turns;
}

void SprayBlowpipePowder() {
    SayTrapStepped(
        "A blowpipe sprays your face with a cloud of glittering powder, nearly blinding you. You feel clumsy. ");
    const int32_t turns = rng.Random(12);
    // Clumsiness adds 16 turns plus a random share to what is left.
    player.clumsiness += 16 + turns;
}

void CrackFloorIntoWater() {
    Player& p = player;
    // After the final demon is slain, the water is called almost warm, the cold taken drops from
    // 15 to 3 per depth step, and no frostbite can start.
    const bool slain = FinalDemonSlain();
    SayTrapStepped(std::string("The floor below you cracks. You fall into a small pool of ") +
                   (slain ? "almost warm" : "chilling") + " water. ");
    // The message appears only when WetClothes reports that the clothes got wet.
    if (p.WetClothes(125, 5)) PrintWords("Your clothes get wet. ");
    // A cold-immunity ring skips the warmth loss and the frostbite roll, but the clothes still get
    // wet above.
    if (RingHas(kPropertyColdImmunity)) return;
    const int32_t depth = DepthStep(p.currentFloor);
    // On floor 34, DepthStep gives 24, so the body loses 360 degrees, or 72 once the demon is
    // slain.
    p.bodyTemperature -= slain ? 3 * depth : 15 * depth;
    const int32_t frost = rng.Random(5);
    // Frostbite starts only when the draw is 0, no frostbite is under way and the final demon
    // lives.
    if (frost != 0 || p.frostbite != 0 || slain) return;
    PrintWords("You get a frostbite. ");
    BeginFrostbite(250);
}
