// The unique demons' tricks. Each demon has two and keeps to the one its trick
// variant chose when it was made; when a trick comes is kept in its ability field.
#include "monsters/demon_tricks.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "floors/field_of_view.h"
#include "monsters/stair_following.h"
#include "toolkit/message_log.h"
#include "toolkit/random_mother.h"
#include "world/current_floor.h"
#include "world/floor.h"
#include "world/floor_feeling.h"
#include "world/game_hooks.h"
#include "world/player.h"
#include "world/sage.h"

namespace {

// Vir've's trick states, counting up from his first trick: a shot fires the trick,
// then he waits until a turn of his begins out of view; three tricks in all.
constexpr int32_t kVirveFirstTrick = -5;
constexpr int32_t kVirveSecondTrick = -3;
constexpr int32_t kVirveThirdTrickInView = -1;
// Each firing adds one to the state, and NoteVirveOutOfView adds one to either wait state. The
// cycle runs -5 fires, -4 waits, -3 fires, -2 waits, -1 fires only in view, and at 0 no state
// fires any more.
constexpr int32_t kVirveWaitsBeforeSecond = -4;
constexpr int32_t kVirveWaitsBeforeThird = -2;
// Ikuazz, Omuerp and Uramesiel: armed until the trick fires, re-armed at full health.
constexpr int32_t kTrickArmed = 0;
constexpr int32_t kIkuazzSpent = -1;
constexpr int32_t kOmuerpAtHalf = -1;
// Omuerp fires at 0 below 75% health, which makes the state -1. At -1 he fires below 50%, making
// it -2. At -2 or lower, each turn below 20% has a 1-in-4 chance, and every firing lowers the
// state again.
constexpr int32_t kOmuerpAtFifth = -2;
// Nonehes tricks the first time he is seen, then every turn he spends out of view.
constexpr int32_t kNonehesUnseen = -1;
constexpr int32_t kUramesielSecondArmed = -1;
// Uramesiel goes from armed to -1 after his first trick and to -2 after his second. Full health
// re-arms him at 0.
constexpr int32_t kUramesielSpent = -2;

// A death by a demon's trick is the dungeon's doing.
constexpr int32_t kTrickKiller = kDungeonKiller;
// How far the stomp crumbles walls, and how far it calls monsters to the hunt.
constexpr int32_t kStompReach = 6;
// The call reach is measured from the player, not from Ikuazz.
constexpr int32_t kStompCallReach = 9;
constexpr int32_t kStompDamage = 7;
// The bodyguard that Ikuazz whistles up, and the minions Vir've screams for.
constexpr int32_t kBodyguardLevel = 21;
constexpr int32_t kMinionLevel = 1;
// The gust pushes the player this many squares at the most.
constexpr int32_t kGustSteps = 4;
constexpr int32_t kPullDizziness = 4;
// Immobility from a charge is 10 plus Random(10), which gives 10 to 19 turns.
constexpr int32_t kChargeImmobility = 10;
// Uramesiel's two tricks come at these hit points, which he keeps.
constexpr int32_t kFirstTrickHp = 500;
constexpr int32_t kSecondTrickHp = 250;
constexpr int32_t kSplitCopies = 3;
// Each copy that could not be placed heals Uramesiel by this much.
constexpr int32_t kSplitHealPerMissingCopy = 100;
constexpr int32_t kMirrorCandidates = 8;
// The copy kinds of CreateUniqueDemon that each of Uramesiel's tricks makes.
constexpr int32_t kFirstSplitCopy = 1;
constexpr int32_t kSecondSplitCopy = 2;
constexpr int32_t kFirstMirrorCopy = 3;
constexpr int32_t kSecondMirrorCopy = 4;
// A draw that keeps missing squares that do exist gives up after this many tries and
// takes the first fitting square in scan order instead.
constexpr int32_t kMostDraws = 100000;

// There is no bounds check here. PerformDemonTrick checks the floor number before any trick runs.
Floor& FloorOf(const Monster& demon) { return floorArray[demon.floor]; }

bool IsPlayerSquare(int32_t x, int32_t y) { return x == player.x && y == player.y; }

// The OnMap test comes first, so a square off the map simply counts as out of view.
bool InView(const Floor& floor, int32_t x, int32_t y) { return Floor::OnMap(x, y) && floor.At(x, y).visibleNow != 0; }

// Plain floor or a known trap: where Nonehes and Uramesiel may land.
bool IsLandingGround(char glyph) { return glyph == kFloorGlyph || glyph == kFoundTrapGlyph; }

// Checks sages and monsters on the demon's floor only. Callers test the player's square on their
// own.
bool FreeOfFolk(const Monster& demon, int32_t x, int32_t y) {
    return !IsSageAt(x, y, 0, 0, demon.floor) && !IsMonsterAt(x, y, demon.floor);
}

// Every square of the floor in scan order: columns outer, rows inner.
template <typename Visit>
void ForEachSquare(Visit visit) {
    for (int32_t x = 0; x < kFloorWidth; ++x) {
        for (int32_t y = 0; y < kFloorHeight; ++y) visit(x, y);
    }
}

template <typename Fits>
int32_t CountSquares(Fits fits) {
    int32_t count = 0;
    ForEachSquare([&](int32_t x, int32_t y) { count += fits(x, y) ? 1 : 0; });
    return count;
}

template <typename Fits>
bool FirstSquare(Fits fits, XY& found) {
    bool any = false;
    ForEachSquare([&](int32_t x, int32_t y) {
        if (any || !fits(x, y)) return;
        found = XY{x, y};
        any = true;
    });
    return any;
}

// Draws x = Random(80), then y = Random(19), until the square fits. False, with
// nothing drawn, when no square of the floor fits.
template <typename Fits>
bool DrawSquare(Fits fits, XY& found) {
    // Counting first stops the draw loop from spinning on a floor where nothing fits. After
    // kMostDraws misses, the first fitting square is taken as a fallback.
    if (CountSquares(fits) == 0) return false;
    for (int32_t draw = 0; draw < kMostDraws; ++draw) {
        const int32_t x = rng.Random(kFloorWidth);
        const int32_t y = rng.Random(kFloorHeight);
        if (fits(x, y)) {
            found = XY{x, y};
            return true;
        }
    }
    return FirstSquare(fits, found);
}

// Clears the flag only when it is exactly 1.
void LeaveSquare(Floor& floor, int32_t x, int32_t y) {
    if (Floor::OnMap(x, y) && floor.At(x, y).monsterPresent == 1) floor.At(x, y).monsterPresent = 0;
}

// The old square is cleared before the new one is set. A move onto the same square therefore still
// leaves the flag at 1.
void MoveDemon(Monster& demon, XY to) {
    Floor& floor = FloorOf(demon);
    LeaveSquare(floor, demon.x, demon.y);
    PlaceMonster(demon, to.x, to.y);
    floor.At(to.x, to.y).monsterPresent = 1;
}

// The player is marked with the same monsterPresent flag on the current floor. This does not
// redraw; callers follow it with RedrawAndLookAround.
void MovePlayer(XY to) {
    Floor& floor = *CurrentFloor();
    LeaveSquare(floor, player.x, player.y);
    player.x = to.x;
    player.y = to.y;
    floor.At(to.x, to.y).monsterPresent = 1;
}

void LookAround() {
    ComputeFieldOfView(CurrentFloor(), player.x, player.y, player.sightRadius);
}

void RedrawAndLookAround() {
    RedrawScreenQuiet();
    LookAround();
}

// ---- Vir've ----

void SummonMinions(Monster& virve) {
    PrintWords("The demon opens its huge maw and screams to summons its minions! ");
    const Floor& floor = FloorOf(virve);
    // A level-1 minion appears on every plain, free, in-view square except the player's, so a wide
    // view can bring many.
    ForEachSquare([&](int32_t x, int32_t y) {
        if (!InView(floor, x, y) || IsPlayerSquare(x, y) || !FreeOfFolk(virve, x, y)) return;
        if (floor.At(x, y).glyph != kFloorGlyph) return;
        SpawnMonster(x, y, virve.floor, false, kVariantNever, kMinionLevel);
    });
}

void OpenPortal(Monster& virve) {
    const XY stairs = FindStaircase(virve.floor, true);
    // With no staircase found, or with it occupied, nothing happens. VirveTrick has already
    // advanced the state, so the trick is spent either way.
    if (stairs.x < 0) return;
    if (IsMonsterAt(stairs.x, stairs.y, virve.floor) || IsPlayerSquare(stairs.x, stairs.y)) return;
    PrintWords("The demon draws a glowing one-way portal in the air, sucks you through it and shoots after you! ");
    MovePlayer(stairs);
    RedrawAndLookAround();
}

void VirveTrick(Monster& virve) {
    const bool fires = virve.ability == kVirveFirstTrick || virve.ability == kVirveSecondTrick ||
                       (virve.ability == kVirveThirdTrickInView && virve.IsInPlayersView());
    if (!fires) return;
    // The state advances before the trick runs, so a trick that fails still counts.
    ++virve.ability;
    if (virve.trickVariant == 0) {
        SummonMinions(virve);
    } else {
        OpenPortal(virve);
    }
}

// ---- Ikuazz ----

void Stomp(Monster& ikuazz) {
    PrintWords(
        "The demon stomps the ground in fury, shaking and crumbling everything in the vicinity, including you. ");
    // The damage and death check come before the walls fall.
    player.hp -= kStompDamage;
    player.CheckPlayerDeath("Ikuazz's powerful stomp broke HIS backbone.", kTrickKiller);
    Floor& floor = FloorOf(ikuazz);
    // The outermost ring of the map stands whatever happens.
    for (int32_t x = std::max(1, ikuazz.x - kStompReach); x <= std::min(kFloorWidth - 2, ikuazz.x + kStompReach); ++x) {
        for (int32_t y = std::max(1, ikuazz.y - kStompReach); y <= std::min(kFloorHeight - 2, ikuazz.y + kStompReach);
             ++y) {
            Tile& tile = floor.At(x, y);
            if (BlocksSight(tile.glyph)) tile.glyph = kFloorGlyph;
        }
    }
    // Every monster on his floor wakes, Ikuazz included. Only those within 9 squares of the player
    // on both axes start hunting.
    for (Monster* monster = monsterListHead; monster != nullptr; monster = monster->next) {
        if (monster->floor != ikuazz.floor) continue;
        monster->awake = 1;
        if (std::abs(monster->x - player.x) <= kStompCallReach && std::abs(monster->y - player.y) <= kStompCallReach) {
            monster->hunting = 1;
        }
    }
    // The map has changed, so the tile marks are cleared and the view is recomputed.
    floor.ClearTileMarks();
    LookAround();
}

void BlowBoneWhistle(Monster& ikuazz) {
    const XY stairs = FindStaircase(ikuazz.floor, false);
    if (stairs.x < 0) return;
    XY square = stairs;
    // When the stairs are taken, the 3x3 block around them is searched. Only plain floor with
    // nobody on it qualifies.
    if (IsMonsterAt(stairs.x, stairs.y, ikuazz.floor) || IsPlayerSquare(stairs.x, stairs.y)) {
        bool found = false;
        const Floor& floor = FloorOf(ikuazz);
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                const int32_t x = stairs.x + dx;
                const int32_t y = stairs.y + dy;
                if (floor.GlyphAt(x, y) != kFloorGlyph || IsMonsterAt(x, y, ikuazz.floor) || IsPlayerSquare(x, y)) {
                    continue;
                }
                // The last such square, not the first.
                square = XY{x, y};
                found = true;
            }
        }
        if (!found) {
            // No room for the bodyguard: the whistle is his to blow again.
            ikuazz.ability = kTrickArmed;
            return;
        }
    }
    PrintWords("The demon looks panicked. It takes a bone whistle and calls for his upstairs bodyguard! ");
    SpawnMonster(square.x, square.y, ikuazz.floor, false, kVariantSuperior, kBodyguardLevel);
}

void IkuazzTrick(Monster& ikuazz) {
    if (ikuazz.ability != kTrickArmed) {
        // A spent trick is re-armed only at exactly full health.
        if (ikuazz.ability == kIkuazzSpent && ikuazz.hp == ikuazz.maxHp) ikuazz.ability = kTrickArmed;
        return;
    }
    // The check is strict: with maxHp 100, hp 49 fires but hp 50 does not.
    if (ikuazz.hp >= ikuazz.maxHp / 2) return;
    // The state is set to spent before the trick, so BlowBoneWhistle can put it back to armed.
    ikuazz.ability = kIkuazzSpent;
    if (ikuazz.trickVariant == 0) {
        Stomp(ikuazz);
    } else {
        BlowBoneWhistle(ikuazz);
    }
}

// ---- Omuerp ----

void TeleportElsewhere(Monster& omuerp) {
    const Floor& floor = FloorOf(omuerp);
    const auto fits = [&](int32_t x, int32_t y) {
        return InView(floor, x, y) && floor.At(x, y).glyph == kFloorGlyph && FreeOfFolk(omuerp, x, y) &&
               !IsPlayerSquare(x, y);
    };
    XY square;
    // With no square he stays put with no message, but the state has already dropped.
    if (!DrawSquare(fits, square)) return;
    MoveDemon(omuerp, square);
    PrintWords("The demon teleports elsewhere. ");
}

int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }

void GustOfWind(Monster& omuerp) {
    // Each axis gives -1, 0 or 1 pointing from Omuerp to the player, so the push carries the
    // player straight away from him.
    const int32_t dx = Sign(player.x - omuerp.x);
    const int32_t dy = Sign(player.y - omuerp.y);
    Floor& floor = *CurrentFloor();
    // The player's flag is cleared up front and set again wherever the push ends.
    LeaveSquare(floor, player.x, player.y);
    int32_t steps = 0;
    for (; steps < kGustSteps; ++steps) {
        const int32_t x = player.x + dx;
        const int32_t y = player.y + dy;
        // Off the map is wall, as the border is.
        const char glyph = floor.GlyphAt(x, y);
        // The push stops before a sight-blocking square, a deep smith square, or an occupied
        // square, leaving the player on the last free square.
        if (BlocksSight(glyph) || glyph == kDeepSmithGlyph || !FreeOfFolk(omuerp, x, y)) break;
        player.x = x;
        player.y = y;
    }
    floor.At(player.x, player.y).monsterPresent = 1;
    // Travelling the full four squares does no harm.
    if (steps == kGustSteps) {
        PrintWords(
            "The demon conjures a strong gust of wind out of thin air and tries to slam you against the floor, but "
            "you manage to keep your balance as nothing obstructs your path. ");
        RedrawAndLookAround();
        return;
    }
    PrintWords("The demon conjures a strong gust of wind out of thin air to slam you violently against the dungeon "
               "floor! ");
    RedrawAndLookAround();
    // Damage is (4 − steps) × 2.6, truncated. Zero steps deal 10, one step 7, two steps 5 and
    // three steps 2.
    player.hp -= static_cast<int32_t>(static_cast<float>(kGustSteps - steps) * 2.6f);
    player.CheckPlayerDeath("Omuerp's gust of wind slammed HIS breath out.", kTrickKiller);
}

void OmuerpTrick(Monster& omuerp) {
    // Doubles let the percentage thresholds compare without integer rounding.
    const double h = omuerp.hp;
    const double m = omuerp.maxHp;
    if (omuerp.ability != kTrickArmed && h == m) omuerp.ability = kTrickArmed;
    bool fires = false;
    if (omuerp.ability == kTrickArmed) {
        // With maxHp 200, this fires once hp drops below 150.
        fires = h < 0.75 * m;
    } else if (omuerp.ability == kOmuerpAtHalf) {
        fires = h < 0.5 * m;
    } else if (omuerp.ability <= kOmuerpAtFifth && h < 0.2 * m) {
        const int32_t roll = rng.Random(4);
        fires = roll == 0;
    }
    if (!fires) return;
    // The state drops even if the teleport finds no square.
    --omuerp.ability;
    if (omuerp.trickVariant == 0) {
        TeleportElsewhere(omuerp);
    } else {
        GustOfWind(omuerp);
    }
}

// ---- Nonehes ----

// Ice falls on plain, empty floor that nobody stands on.
void FreezeSquare(Monster& nonehes, Floor& floor, int32_t x, int32_t y) {
    if (!Floor::OnMap(x, y) || IsPlayerSquare(x, y) || !FreeOfFolk(nonehes, x, y)) return;
    Tile& tile = floor.At(x, y);
    // A tile holding items or gold is never turned to ice.
    if (tile.glyph != kFloorGlyph || !tile.items.empty() || tile.gold != 0) return;
    tile.glyph = kIceBlockGlyph;
}

void PullAndWallIn(Monster& nonehes) {
    Floor& floor = FloorOf(nonehes);
    // The sides are tried west, east, north, south, and the first plain, free one is chosen.
    const XY sides[4] = {{nonehes.x - 1, nonehes.y}, {nonehes.x + 1, nonehes.y}, {nonehes.x, nonehes.y - 1},
                         {nonehes.x, nonehes.y + 1}};
    const XY* pulledTo = nullptr;
    for (const XY& side : sides) {
        if (floor.GlyphAt(side.x, side.y) == kFloorGlyph && FreeOfFolk(nonehes, side.x, side.y)) {
            pulledTo = &side;
            break;
        }
    }
    if (pulledTo == nullptr) return;
    PrintWords(
        "The demon teleports you next to him, shoots at the roof and grins menacingly. You feel dizzy after the "
        "sudden teleport. ");
    MovePlayer(*pulledTo);
    // Dizziness from the pull totals 4 plus Random(4), which gives 4 to 7.
    player.dizziness += kPullDizziness;
    const int32_t extra = rng.Random(4);
    player.dizziness += extra;
    // Both 3x3 blocks are tried. FreezeSquare skips the squares the demon and the player stand on,
    // so each ends up walled in by ice.
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) FreezeSquare(nonehes, floor, nonehes.x + dx, nonehes.y + dy);
    }
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) FreezeSquare(nonehes, floor, player.x + dx, player.y + dy);
    }
    RedrawAndLookAround();
}

void Charge(Monster& nonehes) {
    const Floor& floor = FloorOf(nonehes);
    const auto landing = [&](int32_t x, int32_t y) {
        return IsLandingGround(floor.GlyphAt(x, y)) && FreeOfFolk(nonehes, x, y);
    };
    // Only a free square in view can be landed on: without one the charge cannot come.
    bool anyInView = false;
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            const int32_t x = player.x + dx;
            const int32_t y = player.y + dy;
            if ((dx != 0 || dy != 0) && landing(x, y) && InView(floor, x, y)) anyInView = true;
        }
    }
    if (!anyInView) return;
    // Distance is the larger of the two axis gaps, measured before the leap.
    const int32_t distance = std::max(std::abs(player.x - nonehes.x), std::abs(player.y - nonehes.y));
    XY square{player.x, player.y};
    for (int32_t draw = 0;; ++draw) {
        // After kMostDraws misses the charge is dropped silently, though the state has already
        // been set.
        if (draw >= kMostDraws) return;
        // dx and dy each fall in -1..1, and the player's own square is drawn again.
        const int32_t dx = rng.Random(3) - 1;
        const int32_t dy = rng.Random(3) - 1;
        if (dx == 0 && dy == 0) continue;
        square = XY{player.x + dx, player.y + dy};
        if (landing(square.x, square.y) && InView(floor, square.x, square.y)) break;
    }
    MoveDemon(nonehes, square);
    PrintWords("The demon charges at you by jumping high and landing next to you with a thundering crash that makes you "
               "sink in the snow! ");
    if (distance <= 2) {
        PrintWords("You don't have time to react and thus take a heavy hit. ");
    } else if (distance <= 5) {
        PrintWords("Thanks to the distance, you manage to dodge the full hit of the charge. ");
    } else {
        PrintWords("You have enough time to dodge almost the whole charge. ");
    }
    player.immobility += kChargeImmobility;
    // From far enough away the charge does no harm, and never heals.
    player.hp -= std::max(0, 21 - 3 * distance);
    const int32_t held = rng.Random(10);
    player.immobility += held;
    player.CheckPlayerDeath("Nonehes' surprise charge impaled HIM.", kTrickKiller);
}

void NonehesTrick(Monster& nonehes) {
    const bool inView = nonehes.IsInPlayersView();
    // He fires the first time he is seen while armed, and from then on on every turn he is out of
    // view.
    const bool fires = (nonehes.ability == kTrickArmed && inView) || (nonehes.ability == kNonehesUnseen && !inView);
    if (!fires) return;
    // Nothing here returns him to armed, so he stays in the unseen-trick state for good.
    nonehes.ability = kNonehesUnseen;
    if (nonehes.trickVariant == 0) {
        PullAndWallIn(nonehes);
    } else {
        Charge(nonehes);
    }
}

// ---- Uramesiel ----

void SplitInFour(Monster& uramesiel, int32_t copyKind) {
    const Floor& floor = FloorOf(uramesiel);
    const auto fits = [&](int32_t x, int32_t y) {
        return InView(floor, x, y) && IsLandingGround(floor.At(x, y).glyph) && FreeOfFolk(uramesiel, x, y) &&
               !IsPlayerSquare(x, y);
    };
    // Room is counted before he moves, so his move can take one of the counted squares.
    const int32_t room = CountSquares(fits);
    XY square;
    if (room == 0 || !DrawSquare(fits, square)) {
        PrintWords(
            "The demon is about to split in four, but there's no room! Uramesiel absorbs the parts back into itself "
            "and looks perfectly healthy again! ");
        // Health is set one below full, so the full-health re-arming in UramesielTrick does not
        // trigger from this alone.
        uramesiel.hp = uramesiel.maxHp - 1;
        return;
    }
    MoveDemon(uramesiel, square);
    // Never more than three copies, and never more than the counted room.
    const int32_t wanted = std::min(room, kSplitCopies);
    int32_t made = 0;
    // His move may have taken the last free square: a copy without room is not made.
    while (made < wanted && DrawSquare(fits, square)) {
        CreateUniqueDemon(square.x, square.y, uramesiel.floor, copyKind);
        ++made;
    }
    if (made == kSplitCopies) {
        PrintWords("The demon splits in four and teleports! ");
    } else {
        PrintWords(
            "The demon teleports and tries to split in four, but there's no room! Uramesiel absorbs some of the parts "
            "back into itself and looks healthier! ");
        // Each missing copy heals 100, so one copy made out of three gives +200.
        uramesiel.hp += (kSplitCopies - made) * kSplitHealPerMissingCopy;
    }
    // The player's target is cleared, so the player has to pick again among the copies.
    player.target = nullptr;
}

void MirrorImages(Monster& uramesiel, int32_t copyKind) {
    const Floor& floor = FloorOf(uramesiel);
    std::vector<XY> candidates;
    const auto consider = [&](int32_t x, int32_t y) {
        // Squares are accepted up to a cap of 8. They must be in view and on landing ground with
        // no sage. His own square is allowed, and duplicates are skipped.
        if (static_cast<int32_t>(candidates.size()) >= kMirrorCandidates || !Floor::OnMap(x, y)) return;
        if (!InView(floor, x, y) || !IsLandingGround(floor.At(x, y).glyph) || IsSageAt(x, y, 0, 0, uramesiel.floor)) {
            return;
        }
        const bool hisOwn = x == uramesiel.x && y == uramesiel.y;
        if (!hisOwn && IsMonsterAt(x, y, uramesiel.floor)) return;
        for (const XY& taken : candidates) {
            if (taken.x == x && taken.y == y) return;
        }
        candidates.push_back(XY{x, y});
    };
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0) consider(player.x + dx, player.y + dy);
        }
    }
    // The 5x5 pass repeats the adjacent ring, and those repeats are skipped as duplicates.
    // Adjacent squares therefore fill the list first.
    for (int32_t dx = -2; dx <= 2; ++dx) {
        for (int32_t dy = -2; dy <= 2; ++dy) {
            if (dx != 0 || dy != 0) consider(player.x + dx, player.y + dy);
        }
    }
    // With fewer than two squares nothing happens and nothing is printed, but the state has
    // already advanced.
    if (candidates.size() < 2) return;
    int32_t pick = 0;
    do {
        // Random(8) is redrawn until it falls inside the list, which always ends because the list
        // holds at least two squares.
        pick = rng.Random(kMirrorCandidates);
    } while (pick >= static_cast<int32_t>(candidates.size()));
    MoveDemon(uramesiel, candidates[static_cast<std::size_t>(pick)]);
    // He takes the picked square, and every remaining candidate gets a copy, giving 1 to 7 copies.
    candidates.erase(candidates.begin() + pick);
    int32_t made = 0;
    for (const XY& square : candidates) {
        CreateUniqueDemon(square.x, square.y, uramesiel.floor, copyKind);
        ++made;
    }
    if (made == 1) {
        PrintWords("The demon teleports and tries to confuse you by creating a mirror image! ");
    } else {
        PrintWords("The demon teleports and creates mirror images to swarm you! ");
    }
}

void UramesielTrick(Monster& uramesiel) {
    // Only the demon himself, never one of his copies.
    if (uramesiel.experience == 0) return;
    if (uramesiel.ability != kTrickArmed && uramesiel.hp == uramesiel.maxHp) uramesiel.ability = kTrickArmed;
    bool first = false;
    // Health is pulled back up to the threshold. A hit from 600 down to 300 leaves him at 500, and
    // the second trick needs a further drop to 250.
    if (uramesiel.ability == kTrickArmed && uramesiel.hp <= kFirstTrickHp) {
        uramesiel.hp = kFirstTrickHp;
        uramesiel.ability = kUramesielSecondArmed;
        first = true;
    } else if (uramesiel.ability == kUramesielSecondArmed && uramesiel.hp <= kSecondTrickHp) {
        uramesiel.hp = kSecondTrickHp;
        uramesiel.ability = kUramesielSpent;
    } else {
        return;
    }
    // His regeneration, bleeding, stun and taunt are all wiped along with the trick.
    uramesiel.regenerationCount = 0;
    uramesiel.bleedDamage = 0;
    uramesiel.bleedTurns = 0;
    uramesiel.stunTurns = 0;
    uramesiel.tauntTurns = 0;
    if (uramesiel.trickVariant == 0) {
        SplitInFour(uramesiel, first ? kFirstSplitCopy : kSecondSplitCopy);
    } else {
        MirrorImages(uramesiel, first ? kFirstMirrorCopy : kSecondMirrorCopy);
    }
}

}  // namespace

void NoteVirveOutOfView(Monster& virve) {
    // Only the two wait states move, -4 to -3 and -2 to -1, which lets VirveTrick fire on a later
    // turn.
    if (virve.ability == kVirveWaitsBeforeSecond || virve.ability == kVirveWaitsBeforeThird) ++virve.ability;
}

void Monster::PerformDemonTrick() {
    // A floor whose feeling is kFeelingStupid disables every trick, and monsters that are not
    // unique demons never trick.
    if (FloorFeelingAt(player.currentFloor) == kFeelingStupid || !IsUniqueDemon(name)) return;
    // These checks let the helpers index floorArray and the tiles without checking again.
    if (!IsFloorNumber(floor) || !Floor::OnMap(x, y)) return;
    if (IsDemonNamed(*this, kVirve)) VirveTrick(*this);
    if (IsDemonNamed(*this, kIkuazz)) IkuazzTrick(*this);
    if (IsDemonNamed(*this, kOmuerp)) OmuerpTrick(*this);
    if (IsDemonNamed(*this, kNonehes)) NonehesTrick(*this);
    if (IsDemonNamed(*this, kUramesiel)) UramesielTrick(*this);
}
