// The twelve ailments count down once per turn; while they last some of them hurt.
#include "items/worn_gear.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/accessory_properties.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/player.h"

namespace {

// A draw from 0 to n-1; 0 without a draw when the range is empty.
int32_t RollBelow(int32_t n) { return n >= 1 ? rng.Random(n) : 0; }

// Takes the tick's 1 and the extra drop off a counter that is above 0; true
// when the ailment ended in this tick.
bool CountDown(int32_t& counter, int32_t extraDrop) {
    // CountDown is only called once the caller has seen the counter above 0. For example, a poison
    // of 2 with the ring's extra drop of 3 goes to -2 here and is clamped to 0 below, so the
    // ailment ends in this tick.
    counter -= 1 + extraDrop;
    if (counter < 0) counter = 0;
    return counter == 0;
}

// The extra drop a helping amulet gives, announced as it works.
int32_t AmuletDrop(int32_t property, int32_t amount) {
    if (!AmuletHas(property)) return 0;
    PrintWords("Your amulet glows. ");
    return amount;
}

// Hurts the character by a share of its maximum hit points.
void TakeAilmentDamage(double share) {
    // For example, maxHp 100 and share 0.06 give a base of 6. The roll is below 6/3+1 = 3, and
    // trunc(6/1.5) = 4 is added, so 4 to 6 damage.
    int32_t base = static_cast<int32_t>(player.maxHp * share);
    // A small maxHp can truncate the base to 0. With a base of 1, the roll range is 1 and
    // trunc(1/1.5) is 0, so the floor below is what keeps the damage at 1.
    if (base == 0) base = 1;
    const int32_t roll = RollBelow(base / 3 + 1);
    int32_t damage = roll + static_cast<int32_t>(base / 1.5);
    if (damage < 1) damage = 1;
    player.hp -= damage;
}

// One chance in odds that the ailment hurts this turn.
void MaybeHurt(int32_t odds, double share, const char* message, const char* cause) {
    // The draw is made every turn the ailment lasts. Only a 0, one draw in odds, goes on to hurt.
    if (rng.Random(odds) != 0) return;
    TakeAilmentDamage(share);
    PrintWords(message);
    // The message is printed before the death check, so it shows even on the killing turn.
    player.CheckPlayerDeath(cause, kDungeonKiller);
}

void WaitAfterPressSpace() { messageLog.WaitForSpaceUnderPrompt(); }

}  // namespace

void Player::TickPoison() {
    if (poison <= 0) return;
    // With the poison-recovery ring, a poison counter drops by 4 each turn instead of 1.
    if (CountDown(poison, RingHas(kPropertyPoisonRecovery) ? 3 : 0)) {
        PrintWords("You aren't poisoned anymore. ");
        return;
    }
    MaybeHurt(5, 0.06, "The poison burns in your veins. ", "HE was killed by a fatal blood poisoning.");
}

void Player::TickBleeding() {
    if (bleeding <= 0) return;
    if (CountDown(bleeding, 0)) {
        PrintWords("The bleeding stops. ");
        return;
    }
    // On half of the remaining turns the bleeding hurts for 1.3% of maxHp. It also stains the tile
    // under the character.
    if (rng.Random(2) == 0) {
        TakeAilmentDamage(0.013);
        PrintWords("You are bleeding. ");
        Tile* tile = PlayerTile();
        // The tile may be null, and only tiles showing the floor glyph are recoloured. One of the
        // two colours is chosen at random.
        if (tile && tile->glyph == kFloorGlyph) {
            const int32_t shade = rng.Random(2);
            tile->colour = shade == 0 ? 12 : 4;
        }
        CheckPlayerDeath("HE died of heavy blood loss.", kDungeonKiller);
    }
}

void Player::TickFever() {
    if (fever <= 0) return;
    // Stats are recomputed on the turn the fever reaches 0, since values such as the carrying
    // capacity depend on fever > 0.
    if (CountDown(fever, RingHas(kPropertyHealthyBody) ? 5 : 0)) {
        PrintWords("You are no longer feverish and feel your core temperature again. ");
        RecomputePlayerStats();
        return;
    }
    // Because of the short-circuit, WetClothes runs only on the 1-in-250 draw. The message needs
    // it to return true.
    if (rng.Random(250) == 0 && WetClothes(50, 2)) {
        PrintWords("You are so drenched in sweat from the fever that even your clothes get wet. ");
    }
}

void Player::TickSickness() {
    if (sickness <= 0) return;
    if (CountDown(sickness, RingHas(kPropertyHealthyBody) ? 5 : 0)) {
        PrintWords("You feel healthier. ");
        return;
    }
    MaybeHurt(20, 0.115, "You feel very sick. ", "HE died of sickness.");
}

void Player::TickDizziness() {
    if (RingHas(kPropertyConfusion) && !AmuletHas(kPropertyCalmMind)) {
        // The 1-in-500 draw is made on every turn the ring works, even while dizzy. Only a
        // character who isn't dizzy starts a new 10 to 24 turn spell.
        if (rng.Random(500) == 0 && dizziness == 0) {
            PrintWords("For some reason you feel dizzy. Very dizzy. Press space. ");
            WaitAfterPressSpace();
            dizziness = 10 + rng.Random(15);
        }
    }
    if (dizziness <= 0) return;
    // AmuletDrop prints its glow message on every tick that the calm-mind amulet shortens.
    if (CountDown(dizziness, AmuletDrop(kPropertyCalmMind, 1))) PrintWords("Your head is clear again. ");
}

void Player::TickSleep() {
    // Sleep lasts 50 to 149 turns and never starts while already asleep or paralysed. The 500 draw
    // comes last, so it is only made when the other tests pass.
    if (AmuletHas(kPropertySleepiness) && sleep == 0 && paralysis == 0 && rng.Random(500) == 0) {
        PrintWords("You feel very tired and drowsy. You slowly fall asleep. Press space. ");
        WaitAfterPressSpace();
        sleep = 50 + rng.Random(100);
    }
    if (sleep <= 0) return;
    if (CountDown(sleep, 0)) PrintWords("You wake up. ");
}

void Player::TickParalysis() {
    if (paralysis <= 0) return;
    // The extra drop is the whole remaining counter, read before CountDown runs. The free-movement
    // amulet therefore ends paralysis in a single tick.
    if (CountDown(paralysis, AmuletDrop(kPropertyFreeMovement, paralysis))) {
        PrintWords("You aren't paralyzed anymore. ");
    }
}

void Player::TickClumsiness() {
    if (clumsiness <= 0) return;
    if (CountDown(clumsiness, AmuletDrop(kPropertyNimbleRecovery, 3))) {
        PrintWords("Your attacks are accurate again, you are no longer clumsy. ");
    }
}

void Player::TickFrostbite() {
    if (frostbite <= 0) return;
    // Below 1000 degrees the frostbite does not heal.
    frostbite -= bodyTemperature / 1000;
    if (frostbite > 0) return;
    frostbite = 0;
    PrintWords("You recover from the frostbite. ");
    // These give back exactly the max HP and HP taken when the frostbite began in
    // UpdateBodyTemperature. Both are zeroed so they are never given back twice.
    maxHp += frostbiteMaxHpLoss;
    hp += frostbiteHpLoss;
    frostbiteMaxHpLoss = 0;
    frostbiteHpLoss = 0;
}

void Player::TickSlowness() {
    if (slowness <= 0) return;
    if (CountDown(slowness, AmuletDrop(kPropertyNimbleRecovery, 3))) PrintWords("Your movements aren't slow anymore. ");
}

void Player::TickImmobility() {
    if (immobility <= 0) return;
    // The free-movement amulet ends immobility in one tick, as with paralysis. The struggle
    // message is printed on every tick, the freeing one included.
    const bool freed = CountDown(immobility, AmuletDrop(kPropertyFreeMovement, immobility));
    PrintWords("You struggle to free yourself. ");
    if (freed) PrintWords("You aren't immobilized anymore. ");
}

void Player::TickHorror() {
    if (horror <= 0) return;
    if (CountDown(horror, AmuletDrop(kPropertyCalmMind, 1))) PrintWords("You aren't horrified anymore. ");
}
