// Character creation: the new-game questions, answered by the player or, for
// a random character, by the dice, and the starting state they give.
#include "player/character_creation.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "items/starting_kit.h"
#include "shell/character_claim.h"
#include "shell/command_line.h"
#include "shell/name_prompt.h"
#include "toolkit/drawing.h"
#include "toolkit/platform.h"
#include "toolkit/random_mother.h"
#include "toolkit/terminal.h"
#include "world/player.h"
#include "world/skill_def.h"
#include "world/unique_demon_names.h"

namespace {

// A choice screen: headings in bright white, options in bright cyan, their
// digits inside the brackets in cyan.
struct ChoiceScreen {
    // Each heading is drawn at the entry of the same index, so there must be at least as many
    // positions as headings.
    std::vector<std::pair<int32_t, int32_t>> headingAt;  // (column, row) of each heading
    std::vector<const char*> headings;
    int32_t optionColumn;
    int32_t firstOptionRow;
    std::vector<const char*> options;
    // ShowCreationHelp draws nothing for 0 or for any page outside 1 to 3.
    int32_t helpPage;  // 0 for none
};

void DrawChoiceScreen(const ChoiceScreen& screen) {
    ClearScreen();
    for (std::size_t i = 0; i < screen.headings.size(); ++i) {
        DrawText(screen.headings[i], screen.headingAt[i].first, screen.headingAt[i].second, kWhite);
    }
    const int32_t count = static_cast<int32_t>(screen.options.size());
    for (int32_t i = 0; i < count; ++i) {
        DrawText(screen.options[i], screen.optionColumn, screen.firstOptionRow + i, kLightCyan);
    }
    for (int32_t i = 0; i < count; ++i) {
        // The digit overwrites the blank inside "( )", so every option text must start with that
        // bracket. For example, "( ) Dwarf" at column 14 gets its '1' at column 15.
        DrawChar(static_cast<char>('1' + i), screen.optionColumn + 1, screen.firstOptionRow + i, kCyan);
    }
    ShowCreationHelp(screen.helpPage);
}

// Waits for one of the digits 1..count; returns 0..count-1.
int32_t ReadChoice(int32_t count) {
    for (;;) {
        const int key = ReadKey();
        // Every other key is ignored and the loop never ends without a valid digit. Single keys
        // limit a screen to 9 options.
        if (key >= '1' && key < '1' + count) return key - '1';
    }
}

// The player's answer on the drawn screen, or the dice's for a random character.
int32_t Choose(const ChoiceScreen& screen, bool random) {
    const int32_t count = static_cast<int32_t>(screen.options.size());
    // A random character draws nothing and waits for no key.
    if (random) return rng.Random(count);
    DrawChoiceScreen(screen);
    return ReadChoice(count);
}

struct RaceChoice {
    int32_t race;
    int32_t strength, vitality, dexterity, agility, stamina;
    int32_t hpTerm, spTerm;
    const char* word;
};
// The order matches the options Dwarf, Human and Elf.
constexpr RaceChoice kRaces[] = {
    {kRaceDwarven, 9, 10, 7, 8, 8, 3, 1, "dwarf "},
    {kRaceHuman, 8, 9, 8, 9, 9, 2, 2, "human "},
    {kRaceElven, 7, 8, 9, 8, 10, 1, 3, "elf "},
};

struct TrainingChoice {
    int32_t training;
    int32_t strength, vitality, dexterity, agility, stamina;
    int32_t oneHanded, twoHanded, shield, thrown, ranged, twoWeapon;
    const char* word;
};
// The order matches the options Warrior, Ranger and Archer. The chosen index also picks the row of
// kWeaponries.
constexpr TrainingChoice kTrainings[] = {
    {kTrainingWarrior, 4, 3, 1, 1, 1, 2, 2, 2, 1, 1, 1, "warrior "},
    {kTrainingRanger, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, "ranger "},
    {kTrainingArcher, 1, 1, 4, 1, 3, 2, 1, 1, 1, 3, 1, "archer "},
};

struct WeaponryChoice {
    const char* option;
    Weaponry kit;
    int32_t oneHanded, twoHanded, shield, ranged, twoWeapon;
    const char* phrase;
};
// Two per training, in the order of kTrainings.
constexpr WeaponryChoice kWeaponries[3][2] = {
    {{"( ) Two-handed weapon", kTwoHandedWeapon, 0, 1, 0, 0, 0, "wielding a two-handed weapon, "},
     {"( ) One-handed weapon + shield", kWeaponAndShield, 1, 0, 1, 0, 0, "wielding a one-handed weapon and a shield, "}},
    {{"( ) 2x One-handed weapon (dual wield)", kDualWield, 0, 0, 0, 0, 1, "dual wielding one-handed weapons, "},
     {"( ) One-handed weapon + bow", kWeaponAndBow, 1, 0, 0, 1, 0, "wielding a one-handed weapon and a bow, "}},
    {{"( ) Bow + extra arrows", kBowAndArrows, 0, 0, 0, 1, 0, "wielding only a bow, "},
     {"( ) Bow + one-handed weapon", kBowAndWeapon, 1, 0, 0, 1, 0, "wielding a bow and a one-handed weapon, "}},
};

// The item data is held to the kit each training starts with: the weaponries
// offered here are the ones the kit counts as that training's.
constexpr bool EachWeaponryOfferedByItsTraining() {
    for (std::size_t training = 0; training < std::size(kTrainings); ++training) {
        for (const WeaponryChoice& choice : kWeaponries[training]) {
            // TrainingOffering must be usable at compile time, because static_assert evaluates
            // this loop while the program is built.
            if (TrainingOffering(choice.kit) != kTrainings[training].training) return false;
        }
    }
    return true;
}
static_assert(EachWeaponryOfferedByItsTraining(), "each weaponry is offered by the training its kit is counted for");

constexpr const char* kAttributePhrases[] = {
    "trained in strength.", "trained in vitality.", "trained in dexterity.", "trained in agility.", "trained in stamina.",
};
// The order matches the options Male, Female and Non-binary.
constexpr const char* kPronouns[] = {"He", "She", "Xe"};

void AskShortcut() {
    // This screen is always answered by the player and is drawn directly. Its explanation is added
    // beneath before the key is read.
    DrawChoiceScreen({{{5, 5}, {6, 6}, {22, 7}},
                      {"There is a known shortcut that leads deeper into the dungeon complex.",
                       "Only experienced and well-equipped fighters are allowed to risk it.",
                       "Are you a battle-hardened veteran?"},
                      18,
                      9,
                      {"( ) No, take me to the main entrance", "( ) Yes, let's kickstart this adventure"},
                      0});
    static const char* const kExplanation[] = {
        "Using the shortcut skips the first 7 floors of the dungeon, including all",
        "the helpful treasures that lie there. Newbies should pick the main entrance,",
        "the shortcut is for experienced players who think they can survive with worse",
        "starting equipment and without the useful magical items when the big monsters",
        "come running to get them. (You start with bronze grade weapons, leather armor,",
        "linen clothes, a little more food and character level 4)",
    };
    for (int32_t row = 0; row < 6; ++row) DrawText(kExplanation[row], 1, 15 + row, kCyan);
    // Answer 0 is the main entrance and changes nothing else.
    if (ReadChoice(2) == 0) {
        player.startMode = kStartMainEntrance;
        return;
    }
    player.startMode = kStartShortcut;
    player.gold = 350;
    player.demonSlainFlags[kVirve] = 1;  // the first block's demon guards the way down
    player.currentFloor = kShortcutTopFloor;
    player.deepestFloor = kShortcutTopFloor;
}

bool AskRandomCharacter() {
    // Passing false means this question is always asked. Answer 1 is the random character.
    return Choose({{{5, 5}},
                   {"Would you like to play a specific character or a randomly chosen one?"},
                   31,
                   9,
                   {"( ) Specific", "( ) Random"},
                   0},
                  false) == 1;
}

const RaceChoice& ApplyRace(bool random, std::string& description) {
    const RaceChoice& race =
        kRaces[Choose({{{11, 5}}, {"Select your race"}, 14, 10, {"( ) Dwarf", "( ) Human", "( ) Elf"}, 1}, random)];
    // The race assigns the base attributes, and later steps add to them, so it must come first.
    player.strength = race.strength;
    player.vitality = race.vitality;
    player.dexterity = race.dexterity;
    player.agility = race.agility;
    player.stamina = race.stamina;
    player.race = race.race;
    // The pieces join into a sentence, for example "A dwarf warrior wielding a two-handed weapon,
    // trained in strength."
    description += race.word;
    return race;
}

int32_t ApplyTraining(bool random, std::string& description) {
    const int32_t choice =
        Choose({{{9, 5}}, {"Select your training"}, 13, 10, {"( ) Warrior", "( ) Ranger", "( ) Archer"}, 2}, random);
    const TrainingChoice& training = kTrainings[choice];
    description += training.word;
    player.training = training.training;
    player.strength += training.strength;
    player.vitality += training.vitality;
    player.dexterity += training.dexterity;
    player.agility += training.agility;
    player.stamina += training.stamina;
    // The training assigns the proficiencies, and the weaponry step adds to them afterwards.
    player.profOneHanded = training.oneHanded;
    player.profTwoHanded = training.twoHanded;
    player.profShield = training.shield;
    player.profThrown = training.thrown;
    player.profRanged = training.ranged;
    player.profTwoWeapon = training.twoWeapon;
    if (training.training == kTrainingArcher) player.ammoAutoPickup = 1;
    // This returns the row index into kTrainings and kWeaponries, not the training constant.
    return choice;
}

void ApplyWeaponry(bool random, int32_t trainingChoice, std::string& description) {
    const WeaponryChoice* options = kWeaponries[trainingChoice];
    const WeaponryChoice& weaponry =
        options[Choose({{{21, 5}}, {"Select your starting weaponry"}, 20, 10, {options[0].option, options[1].option}, 0},
                       random)];
    description += weaponry.phrase;
    player.GiveStartingKit(weaponry.kit);
    player.profOneHanded += weaponry.oneHanded;
    player.profTwoHanded += weaponry.twoHanded;
    player.profShield += weaponry.shield;
    player.profRanged += weaponry.ranged;
    player.profTwoWeapon += weaponry.twoWeapon;
    // A shortcut start adds 1 to all six proficiencies. For example, a warrior with a two-handed
    // weapon gets profTwoHanded 2+1+1 = 4.
    if (player.StartsByShortcut()) {
        for (int32_t* proficiency : {&player.profOneHanded, &player.profTwoHanded, &player.profShield,
                                     &player.profThrown, &player.profRanged, &player.profTwoWeapon}) {
            ++*proficiency;
        }
    }
}

void ApplyTrainedAttribute(bool random, const RaceChoice& race, std::string& description) {
    const int32_t choice = Choose({{{10, 4}, {5, 5}},
                                   {"Select an attribute", "to boost with extra training"},
                                   12,
                                   10,
                                   {"( ) Strength", "( ) Vitality", "( ) Dexterity", "( ) Agility", "( ) Stamina"},
                                   3},
                                  random);
    description += kAttributePhrases[choice];
    int32_t* attributes[] = {&player.strength, &player.vitality, &player.dexterity, &player.agility, &player.stamina};
    *attributes[choice] += player.race == kRaceHuman ? 1 : 2;
    // HP and SP come from the final vitality and stamina plus the race's terms. For example, a
    // dwarf warrior boosting vitality has 10+3+2 = 15 vitality, so 15+7+3 = 25 hp.
    player.maxHp = player.hp = player.vitality + 7 + race.hpTerm;
    player.maxSp = player.sp = player.stamina + race.spTerm;
    // Stats are recomputed only after attributes, hp and sp are all set.
    player.RecomputePlayerStats();
    player.glyphColour = kBrown;
}

void SetName(const std::string& name) {
    // Zero-filling and copying at most size-1 characters keeps the name terminated. Longer names
    // are cut off.
    std::memset(player.name, 0, sizeof player.name);
    std::strncpy(player.name, name.c_str(), sizeof player.name - 1);
}

// Why a new character can't take a name: the two red lines under the prompt.
struct NameRefusal {
    std::string headline;
    std::string reason;
};

constexpr const char* kSavedNameHeadline = "You can't use a saved character's name.";

constexpr const char* kNameHereHeadline = "You can't use that name here.";

// Why a new character can't take the name, or nullopt when it can. A name
// that passes is held from here to the end of the game, so that no other
// game makes or loads the same character meanwhile; a refused one leaves
// nothing behind, not even its lock file.
std::optional<NameRefusal> RefuseName(const std::string& name) {
    const std::string save = SaveFileName(name);
    // Its first save would replace the game's own file (the hall of fame,
    // the data), or be put aside as a damaged score file and be lost; its
    // lock would hold the hall of fame's for the whole game.
    const std::string gameFile = GameFileTakenBy(name);
    // A non-empty result means the name collides with a game file. The reason names the save when
    // that is what collides, and the lock file otherwise.
    if (!gameFile.empty()) {
        return NameRefusal{"You can't use the name of one of the game's own files.",
                           gameFile == save ? "Its save would take the place of " + save + "."
                                            : "Its lock file would take the place of " + gameFile + "."};
    }
    // The claim comes first: a game that held the name until now has written
    // its save before letting go, and the look below finds it.
    const CharacterClaim claim = ClaimCharacter(name);
    // Whatever stands at the save's path, readable or not (another user's
    // save, a folder, a link), the first save would replace it.
    const PathKind standing = PlatformPathKind(save);
    // Any existing path refuses the name. The claim is released first, so a refused name leaves no
    // lock behind.
    if (standing != PathKind::kNothing) {
        ReleaseCharacter();
        const std::string notASave = NotASaveLine(save, standing);
        // An empty line from NotASaveLine means the path is taken to be a real saved character.
        if (!notASave.empty()) return NameRefusal{kNameHereHeadline, notASave};
        return NameRefusal{kSavedNameHeadline, "Rename the save file or move it elsewhere."};
    }
    switch (claim) {
        // Only a name that is claimed and has nothing at its save path is accepted, and its claim
        // is kept.
        case CharacterClaim::kClaimed: return std::nullopt;
        case CharacterClaim::kPlayedElsewhere:
            return NameRefusal{kNameHereHeadline, "Another game is playing that character now."};
        // A name that can't be locked falls through to the lock-file refusal below.
        case CharacterClaim::kCannotLock: break;
    }
    // Nothing could keep a second game of the name out.
    return NameRefusal{kNameHereHeadline, "Its lock file " + LockFileName(name) + " can't be opened."};
}

void DrawCentred(const std::string& text, int32_t row, ColourCode colour) {
    // This centres the text on an 80-column line; for example, 40 characters start at column 20.
    DrawText(text, (80 - static_cast<int32_t>(text.size())) / 2, row, colour);
}

void AskName(const std::string& description, bool random) {
    // In name mode the name is taken as given, with no prompt and none of RefuseName's checks.
    if (IsNameMode()) {
        SetName(NamedCharacter());
        return;
    }
    ClearScreen();
    DrawText("What is your name?", 29, 5, kWhite);
    if (random) DrawCentred(description, 15, kCyan);
    for (;;) {
        std::string name;
        while (name.empty()) name = ReadCharacterName(32, 10);
        const std::optional<NameRefusal> refusal = RefuseName(name);
        if (!refusal) {
            SetName(name);
            return;
        }
        DrawCentred(refusal->headline, 15, kRed);
        DrawCentred(refusal->reason, 16, kRed);
        // After any key, the input row and both refusal rows are blanked before the name is asked
        // again.
        ReadKey();
        for (int32_t row : {10, 15, 16}) DrawText(std::string(80, ' '), 0, row, kBlack);
    }
}

void AskGender(bool random) {
    const int32_t choice = Choose(
        {{{29, 5}}, {"What is your gender?"}, 32, 10, {"( ) Male", "( ) Female", "( ) Non-binary"}, 0}, random);
    std::memset(player.pronoun, 0, sizeof player.pronoun);
    // This uses the same zero-fill and bounded copy as SetName, so the pronoun stays terminated.
    std::strncpy(player.pronoun, kPronouns[choice], sizeof player.pronoun - 1);
}

}  // namespace

void CreateCharacter() {
    // The skill table is set up before any answer is applied.
    InitSkillTable();
    ClearScreen();
    AskShortcut();
    const bool random = AskRandomCharacter();
    // Every race, the elf's too, follows "A ".
    std::string description = "A ";
    // The order of these steps is required. Weaponry needs the training's index, and the trained
    // attribute sets hp and sp from the final attributes and the race. The name screen shows the
    // finished description.
    const RaceChoice& race = ApplyRace(random, description);
    const int32_t training = ApplyTraining(random, description);
    ApplyWeaponry(random, training, description);
    ApplyTrainedAttribute(random, race, description);
    AskName(description, random);
    AskGender(random);
    if (player.StartsByShortcut()) {
        for (int32_t levelUp = 0; levelUp < 3; ++levelUp) {
            // Each pass sets experience to the current threshold before calling LevelUp, three
            // times in all.
            player.experience = player.levelThreshold;
            player.LevelUp(true, false);
        }
    }
    ClearScreen();
}

void ShowCreationHelp(int32_t page) {
    struct Line {
        int32_t row;
        const char* text;
    };
    // Pages 1 to 3 are the race, training and attribute screens, which pass those helpPage values.
    static const std::vector<Line> kPages[] = {
        {{2, "Dwarves:"},
         {3, " *Strong and tough"},
         {4, " *Lots of hit points"},
         {5, " *Less special points"},
         {6, " *Ideal warriors"},
         {9, "Humans:"},
         {10, " *Jacks of all trades"},
         {11, " *Average number of hit points"},
         {12, " *Average number of special points"},
         {13, " *Good with all trainings"},
         {16, "Elves:"},
         {17, " *Weaker, rely on special skills"},
         {18, " *Less hit points, more accuracy"},
         {19, " *Lots of special points"},
         {20, " *Ideal archers"}},
        {{1, "Warriors:"},
         {2, " *The easiest training to start with"},
         {3, " *Melee weapon proficiency"},
         {4, " *Straightforward seek and destroy"},
         {5, " *Rely on high HP and damage"},
         {6, " *Less SP for special strikes"},
         {7, " *1st skill: Warrior's rending strike"},
         {9, "Rangers:"},
         {10, " *Challenging training early on"},
         {11, " *Melee and ranged proficiency"},
         {12, " *Commonly dual wielders or hybrids"},
         {13, " *Thrown weapons used as support"},
         {14, " *Unspecialized, but flexible arsenal"},
         {15, " *1st skill: Ranger's rending throw"},
         {17, "Archers:"},
         {18, " *The hardest training at first"},
         {19, " *Ranged & thrown weapon proficiency"},
         {20, " *Try to kill monsters from afar"},
         {21, " *Use a lot of special skills to kill"},
         {22, " *Weak at melee combat, need arrows"},
         {23, " *1st skill: Archer's rending shot"}},
        {{2, "Strength increases:"},
         {3, " *Melee damage"},
         {4, " *Carry capacity"},
         {6, "Vitality increases:"},
         {7, " *Hit point gain per level"},
         {8, " *HP regeneration"},
         {10, "Dexterity increases:"},
         {11, " *Ranged damage"},
         {12, " *Chance to hit"},
         {14, "Agility increases:"},
         {15, " *Chance to dodge"},
         {16, " *Natural armor"},
         {17, " *Critical strike chance"},
         {18, " *Speed"},
         {20, "Stamina increases:"},
         {21, " *Special point gain per level"},
         {22, " *SP regeneration"}},
    };
    // Screens with helpPage 0, such as the shortcut, weaponry and gender screens, show no help.
    if (page < 1 || page > 3) return;
    for (const Line& line : kPages[page - 1]) {
        // Headings stand flush; the points under them start with a blank.
        DrawText(line.text, 42, line.row, line.text[0] == ' ' ? kCyan : kWhite);
    }
}
