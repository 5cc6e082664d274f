// The blood stand brands one weapon or armour piece with a new property, once.
#include "events/world_events.h"
#include "items/item_prefixes.h"
#include "toolkit/message_log.h"
#include "world/command_keys.h"
#include "world/current_floor.h"
#include "world/item_kind.h"

// The stand's colour is its charge: fresh blood means unused, and a branding turns it to dried,
// after which every use only refuses.
void Player::UseBloodStand() {
    Tile* here = PlayerTile();
    if (here == nullptr) return;
    Tile& tile = *here;
    if (tile.colour != kFreshBlood) {
        PrintWords("This stand has used up its charge already. ");
        return;
    }
    PrintWords("Select a weapon or a piece of armor to place on the stand. ");
    WaitForSpace();
    const int32_t index = SelectGearScreen();
    // Leaving the list keeps the stand fresh for later.
    ItemData* item = InventoryItem(index);
    if (item == nullptr) return;
    PrintWords(
        "Blood starts gushing from the cracks of the stand immediately after placing the item. The gushing stops "
        "soon after the item is completely covered in blood, after which the blood on the stand becomes dry. You "
        "take the newly branded item back from the stand. ");
    const ItemKind& kind = itemKinds[item->kind];
    // The prefix is rolled anew from the kind's type and name and replaces the one the item had,
    // whatever it was.
    item->prefix = RollItemPrefix(kind.type, kind.name, true);
    // The charge is spent only here, after an item was chosen and branded.
    tile.colour = kDriedBlood;
}

// Prints only while the character stands on the blood-stand glyph; a colour other than fresh or
// dried blood prints nothing.
void DescribeBloodStand() {
    const Tile* tile = PlayerTile();
    if (tile == nullptr || tile->glyph != kBloodStandGlyph) return;
    if (tile->colour == kFreshBlood) {
        PrintWords(
            "You see a stand covered in fresh blood here. The engravings seem to indicate that a weapon or a piece "
            "of armor could be placed here. ");
        messageLog.PrintMessage("(Press ");
        // Names whatever key is bound to the use-feature command, so the hint follows the player's
        // key settings.
        messageLog.PrintMessage(std::string("'") + KeyLabel(kCommandUseFeature) + "' ");
        messageLog.PrintMessage("to use.) ");
    } else if (tile->colour == kDriedBlood) {
        PrintWords("You see a stand covered in dried blood here. The engravings have disappeared. ");
    }
}
