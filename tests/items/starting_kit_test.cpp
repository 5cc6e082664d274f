// The starting kit of every weaponry, on the ordinary and the shortcut start,
// and the arrow stack it fills.
#include <map>
#include <string>

#include "items/item_fixtures.h"
#include "shell/status_panel.h"

namespace {

using namespace items;

// std::map keeps its keys sorted, so Worn() walks the slots in ascending order of the kSlot
// constants; every expected "worn" string below is written in that order, from main to swap.
const std::map<int32_t, const char*> kSlotNames = {
    {kSlotMainWeapon, "main"},       {kSlotSecondWeapon, "second"},   {kSlotThrownWeapon, "thrown"},
    {kSlotShield, "shield"},         {kSlotChest, "chest"},           {kSlotBoots, "boots"},
    {kSlotHelmet, "helmet"},         {kSlotLeggings, "leggings"},     {kSlotGauntlets, "gauntlets"},
    {kSlotClothShirt, "shirt"},      {kSlotClothSocks, "socks"},      {kSlotClothCap, "cap"},
    {kSlotClothTrousers, "trousers"}, {kSlotClothGloves, "gloves"},   {kSlotMainHandSwap, "swap"},
};

// Every filled slot as "slot: kind name", in slot order.
std::string Worn() {
    // Builds one "; "-separated string; a kit that fills no slot yields "".
    std::string worn;
    for (const auto& [slot, label] : kSlotNames) {
        const int32_t index = player.equipSlots[slot];
        // A negative index marks an empty slot; any other value is a position in player.inventory.
        if (index < 0) continue;
        if (!worn.empty()) worn += "; ";
        // Only the kind's name is printed, never the quantity, so a stack reads "thrown:
        // flintstone" here while InventoryNames() shows "flintstone x15".
        worn += std::string(label) + ": " + itemKinds[player.inventory[static_cast<std::size_t>(index)].kind].name;
    }
    return worn;
}

using StartingKit = ItemTest;

// Each case pairs a training and a weaponry number (1 to 6) with the expected inventory order and
// the filled slots; the kit must also leave every item identified, uncursed, without prefix and at
// full durability.
TEST_F(StartingKit, TheOrdinaryKitOfEachWeaponry) {
    struct Case {
        int32_t training;
        int32_t weaponry;
        const char* inventory;
        const char* worn;
    };
    const Case cases[] = {
        {kTrainingWarrior, 1, "firemead, crude copper axe, flintstone x15", "main: crude copper axe; thrown: flintstone"},
        {kTrainingWarrior, 2, "firemead, wooden small shield, crude copper sword, flintstone x15",
         "main: crude copper sword; thrown: flintstone; shield: wooden small shield"},
        {kTrainingRanger, 3, "firemead, crude copper sword, crude copper sword, flintstone x25",
         "main: crude copper sword; second: crude copper sword; thrown: flintstone"},
        {kTrainingRanger, 4, "firemead, crude willow bow, crude copper sword, arrow x75, flintstone x25",
         "main: crude copper sword; thrown: flintstone; swap: crude willow bow"},
        {kTrainingArcher, 5, "firemead, crude willow bow, arrow x200, flintstone x20",
         "main: crude willow bow; thrown: flintstone"},
        {kTrainingArcher, 6, "firemead, crude willow bow, crude copper sword, arrow x150, flintstone x20",
         "main: crude willow bow; thrown: flintstone; swap: crude copper sword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponry);
        // Each case starts over, so one kit's items and slots never carry into the next.
        ResetGameState();
        player.training = c.training;
        // Cleared first so that the check below can tell whether the kit itself switched the
        // automatic pick-up on; a fresh character starts with it on, as the ArrowStack test shows.
        player.ammoAutoPickup = 0;
        player.GiveStartingKit(c.weaponry);
        EXPECT_EQ(InventoryNames(), c.inventory);
        EXPECT_EQ(Worn(), c.worn);
        // Only weaponry 4, the ranger's bow kept in the swap slot, turns the pick-up on.
        EXPECT_EQ(player.ammoAutoPickup, c.weaponry == 4 ? 1 : 0);
        if (c.weaponry == 3) {
            // The two swords of weaponry 3 must be two separate inventory entries, not one item
            // held in both hands.
            EXPECT_NE(player.equipSlots[kSlotMainWeapon], player.equipSlots[kSlotSecondWeapon]);
        }
        for (const ItemData& item : player.inventory) {
            const ItemKind& kind = itemKinds[item.kind];
            EXPECT_EQ(item.identified, 1) << kind.name;
            EXPECT_EQ(item.blessing, kUncursed) << kind.name;
            EXPECT_EQ(item.prefix, kNoPrefix) << kind.name;
            // Arrows carry kNoDurability; every other starting item has its kind's full maximum.
            EXPECT_EQ(item.durability, item.kind == arrowKindIndex ? kNoDurability : kind.maxDurability) << kind.name;
        }
    }
}

// With startMode 1 the weapons become their bronze, dart and juniper counterparts, and three
// firemead, five linen and five leather pieces come before them in the inventory.
TEST_F(StartingKit, TheShortcutKitAddsBronzeLeatherAndLinen) {
    struct Case {
        int32_t training;
        int32_t weaponry;
        const char* weapons;
        const char* worn;
    };
    const Case cases[] = {
        {kTrainingWarrior, 1, "crude bronze spear, dart x15", "main: crude bronze spear; thrown: dart"},
        {kTrainingWarrior, 2, "bronze triangle shield, crude bronze hand axe, dart x15",
         "main: crude bronze hand axe; thrown: dart; shield: bronze triangle shield"},
        {kTrainingRanger, 3, "crude bronze hand axe, crude bronze hand axe, dart x25",
         "main: crude bronze hand axe; second: crude bronze hand axe; thrown: dart"},
        {kTrainingRanger, 4, "crude juniper bow, crude bronze hand axe, arrow x75, dart x25",
         "main: crude bronze hand axe; thrown: dart; swap: crude juniper bow"},
        {kTrainingArcher, 5, "crude juniper bow, arrow x200, dart x20", "main: crude juniper bow; thrown: dart"},
        {kTrainingArcher, 6, "crude juniper bow, crude bronze hand axe, arrow x150, dart x20",
         "main: crude juniper bow; thrown: dart; swap: crude bronze hand axe"},
    };
    const std::string clothesAndArmour =
        "firemead x3, linen hat, linen mittens, linen trousers, linen socks, linen shirt, leather helmet, "
        "leather gauntlets, leather greaves, leather boots, leather cuirass";
    const std::string wornClothesAndArmour =
        "chest: leather cuirass; boots: leather boots; helmet: leather helmet; leggings: leather greaves; "
        "gauntlets: leather gauntlets; shirt: linen shirt; socks: linen socks; cap: linen hat; "
        "trousers: linen trousers; gloves: linen mittens";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponry);
        ResetGameState();
        // startMode 1 selects the shortcut start; the ordinary-kit test leaves it at its reset
        // value.
        player.startMode = 1;
        player.training = c.training;
        player.GiveStartingKit(c.weaponry);
        // Worn in slot order: the hands, the armour, the clothes, the swap.
        std::string worn = c.worn;
        // Splices the armour and clothes in before the swap slot: for weaponry 4, "...; thrown:
        // dart; swap: crude juniper bow" is cut at "; swap:", the block is inserted and the swap
        // part appended. With no swap, find returns npos, substr(0, npos) keeps the whole string
        // and swapPart is empty.
        const std::size_t swap = worn.find("; swap:");
        const std::string swapPart = swap == std::string::npos ? "" : worn.substr(swap);
        worn = worn.substr(0, swap) + "; " + wornClothesAndArmour + swapPart;
        EXPECT_EQ(InventoryNames(), clothesAndArmour + ", " + c.weapons);
        EXPECT_EQ(Worn(), worn);
        for (const ItemData& item : player.inventory) {
            const ItemKind& kind = itemKinds[item.kind];
            // The shield is armour too but is not leather; it keeps its kind's full durability,
            // unlike the cuirass, helmet and the rest.
            const bool leather = kind.type == kItemArmour && kind.subtype != kSubtypeShield;
            // Cloth is handed out at 15 and leather at 20; weapons and the shield get their
            // maximum.
            const int32_t given = kind.type == kItemCloth ? 15 : leather ? 20 : kind.maxDurability;
            EXPECT_EQ(item.durability, item.kind == arrowKindIndex ? kNoDurability : given) << kind.name;
        }
    }
}

// Renaming a kind makes a lookup by its old name find nothing, so the kit is built without it.
TEST_F(StartingKit, KindsMissingFromTheDataLeaveTheRestInPlace) {
    // No thrown missile and no food: nothing else is taken off for them.
    std::strcpy(itemKinds[KindNamed("flintstone")].name, "pebble");
    std::strcpy(itemKinds[KindNamed("firemead")].name, "mead");
    player.training = kTrainingWarrior;
    player.GiveStartingKit(1);
    EXPECT_EQ(InventoryNames(), "crude copper axe");
    EXPECT_EQ(Worn(), "main: crude copper axe");

    // No bow: the arrows come all the same, and nothing is readied.
    ResetGameState();
    // The renames above outlive ResetGameState; the expected inventory below shows flintstone and
    // firemead back after UseGameItems.
    UseGameItems();
    // With the bow renamed, weaponry 4 still gets its 75 arrows, but the swap slot stays empty.
    std::strcpy(itemKinds[KindNamed("crude willow bow")].name, "bent stick");
    player.training = kTrainingRanger;
    player.GiveStartingKit(4);
    EXPECT_EQ(InventoryNames(), "firemead, crude copper sword, arrow x75, flintstone x25");
    EXPECT_EQ(Worn(), "main: crude copper sword; thrown: flintstone");
}

// Copies the axe's whole kind, name included, into the last kind index, so two kinds share one
// name.
TEST_F(StartingKit, OfTwoKindsOfOneNameTheKitTakesTheLater) {
    // Data that names two kinds alike: the axe in the hand is the later kind.
    const int32_t axe = KindNamed("crude copper axe");
    const int32_t later = kItemKindCount - 1;
    // The test only means something if the original sits before the copy.
    ASSERT_LT(axe, later);
    itemKinds[later] = itemKinds[axe];
    player.training = kTrainingWarrior;
    player.GiveStartingKit(1);
    EXPECT_EQ(InventoryNames(), "firemead, crude copper axe, flintstone x15");
    // The readied item's kind must be the copy's index, not the original's.
    EXPECT_EQ(player.inventory[static_cast<std::size_t>(player.equipSlots[kSlotMainWeapon])].kind, later);
}

// Renames the real bow, then copies it into the steel sabre's index under the bow's name, so the
// only "crude willow bow" now sorts after the crude copper sword.
TEST_F(StartingKit, ABowSortedAfterTheSwordIsStillTheOneReadied) {
    // Data whose bow comes after the one-handed weapon: the readied slot names
    // the bow, never the sword in the hand.
    const int32_t bow = KindNamed("crude willow bow");
    const int32_t later = KindNamed("steel sabre");
    std::strcpy(itemKinds[bow].name, "old bow");
    itemKinds[later] = itemKinds[bow];
    std::strcpy(itemKinds[later].name, "crude willow bow");
    player.training = kTrainingRanger;
    player.GiveStartingKit(4);
    // Weaponry 4 readies the bow in the swap slot; the slot must still name the bow after the
    // reordering.
    EXPECT_EQ(Worn(), "main: crude copper sword; thrown: flintstone; swap: crude willow bow");

    ResetGameState();
    player.training = kTrainingArcher;
    // Weaponry 6 is the reverse: the bow is in hand and the sword is readied.
    player.GiveStartingKit(6);
    EXPECT_EQ(Worn(), "main: crude willow bow; thrown: flintstone; swap: crude copper sword");
}

TEST_F(StartingKit, TheKitIsLightEnoughForTheWeakestCharacter) {
    // The weakest start is an elf archer who trains another attribute: strength 8.
    for (int32_t weaponry = 1; weaponry <= 6; ++weaponry) {
        ResetGameState();
        player.startMode = 1;
        // Ranger training gives the largest missile stacks (25 flintstones or darts), the heaviest
        // case for each weaponry.
        player.training = kTrainingRanger;  // the most missiles
        player.strength = 8;
        player.GiveStartingKit(weaponry);
        // The burden flag and weights are only up to date after stats are recomputed; the failure
        // message prints both figures.
        player.RecomputePlayerStats();
        EXPECT_EQ(player.burdened, 0) << weaponry << ": " << player.carriedWeight << " of " << player.carryingCapacity;
    }
}

class ArrowStack : public ItemTest {};

// The sword is at index 0 and the flintstone at 1, and both are equipped, so the test can see how
// inserting the arrows shifts slot indices.
TEST_F(ArrowStack, ArrowsJoinTheStackOrStartOneInItsPlace) {
    const int32_t sword = Carry(KindNamed("crude copper sword"));
    player.equipSlots[kSlotMainWeapon] = sword;
    Carry(KindNamed("flintstone"));
    player.equipSlots[kSlotThrownWeapon] = 1;
    EXPECT_EQ(player.ArrowCount(), 0);
    // The new stack goes between the sword and the flintstone, so the thrown slot must move from 1
    // to 2 while the main weapon stays at 0.
    player.AddArrows(12);  // a new stack, sorted in between
    EXPECT_EQ(InventoryNames(), "crude copper sword, arrow x12, flintstone");
    EXPECT_EQ(player.equipSlots[kSlotThrownWeapon], 2);
    EXPECT_EQ(player.equipSlots[kSlotMainWeapon], 0);
    // A second call joins the existing stack (12 + 5 = 17) instead of adding an entry.
    player.AddArrows(5);
    EXPECT_EQ(InventoryNames(), "crude copper sword, arrow x17, flintstone");
    EXPECT_EQ(player.ArrowCount(), 17);
    // ArrowCount reads the stack's quantity directly, so a change made by hand shows at once.
    player.inventory[1].quantity = 1;
    EXPECT_EQ(player.ArrowCount(), 1);
}

TEST_F(ArrowStack, TheAutomaticPickUpTogglesWithItsMessage) {
    EXPECT_EQ(player.ammoAutoPickup, 1);  // a new character's
    player.ToggleAmmoAutoPickup();
    EXPECT_EQ(player.ammoAutoPickup, 0);
    player.ToggleAmmoAutoPickup();
    EXPECT_EQ(player.ammoAutoPickup, 1);
    // Each toggle adds its own message; Messages() joins them with a space.
    EXPECT_EQ(Messages(), "The auto pick up of ammunition is off. The auto pick up of ammunition is on.");
}

// The kit as the status panel and the character pages show it.
class KitOnScreen : public ItemScreenTest {
protected:
    // Fixed attributes so that the damage and armour figures on the character page come out the
    // same every run.
    void SetUp() override {
        ItemScreenTest::SetUp();
        player.strength = 15;
        player.dexterity = 8;
        player.agility = 9;
        player.profThrown = 1;
    }
    // Recomputes first so the page shows the kit just given; the result is whether the page got as
    // far as waiting for a key.
    bool ShowCharacterPage() {
        player.RecomputePlayerStats();
        return RunUntilItWaitsForAKey([] { player.ShowCharacterInfo(); });
    }
};

TEST_F(KitOnScreen, TheArrowCountShowsWhileTheBowIsInHand) {
    player.training = kTrainingArcher;
    player.GiveStartingKit(5);
    DrawStatusPanel();
    // With the bow in the main hand, the status line starts with the arrow count before the gold.
    EXPECT_EQ(TextAt(24, 0, 14), "Arw: 200 $: 0 ");
    ResetGameState();
    player.training = kTrainingRanger;
    player.GiveStartingKit(4);  // the bow only readied
    DrawStatusPanel();
    // With the bow only in the swap slot, no arrow count is shown and the line starts with the
    // gold.
    EXPECT_EQ(TextAt(24, 0, 5), "$: 0 ");
}

TEST_F(KitOnScreen, TheCharacterPageShowsTheKitsDamageAndArmour) {
    player.training = kTrainingWarrior;
    // Skill 3 in two-handed weapons feeds the melee range for the axe of weaponry 1.
    player.profTwoHanded = 3;
    player.GiveStartingKit(1);
    EXPECT_TRUE(ShowCharacterPage());
    // The axe's 3-7 on level 1, strength 15 and skill 3; flintstones 1-3 on half of strength and dexterity.
    EXPECT_EQ(TextAt(9, 42, 20), "Melee damage:  7-22 ");
    EXPECT_EQ(TextAt(10, 42, 20), "Thrown damage: 3-13 ");
    EXPECT_EQ(TextAt(11, 42, 17), "Armor:         3 ");  // natural armour only
    EXPECT_EQ(TextAt(12, 42, 17), "Clothing:      0 ");

    ResetGameState();
    // The shortcut kit of weaponry 2 brings the leather pieces, the linen clothes and the bronze
    // shield counted below.
    player.startMode = 1;
    player.strength = 15;
    player.agility = 9;
    player.GiveStartingKit(2);
    EXPECT_TRUE(ShowCharacterPage());
    // Leather 1 + 1 + 2 + 2 + 1, half the shield's 2, natural 3; five linen pieces of warmth 1.
    EXPECT_EQ(TextAt(11, 42, 18), "Armor:         11 ");
    EXPECT_EQ(TextAt(12, 42, 17), "Clothing:      5 ");
}

}  // namespace
