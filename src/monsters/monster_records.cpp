// The monster section of a save file: a count, then every record of the one
// list in list order, 204 bytes each. The list link is not stored.
#include <new>

#include "monsters/monster_list.h"
#include "toolkit/drawing.h"
#include "toolkit/field_codec.h"
#include "toolkit/program_end.h"
#include "world/floor.h"
#include "world/monster.h"

namespace {

// Size of one stored monster record in bytes. LoadMonsters divides the bytes still unread by it to
// reject a count the data cannot hold.
constexpr size_t kMonsterRecordSize = 204;

// One field list serves both directions. With a FieldWriter each call stores the member, and with
// a FieldReader it fills it, so save and load always agree on the order. Adding, removing or
// moving a line changes the layout of every save. The position and floor fields carry ranges: x
// from 0 to kFloorWidth - 1, y from 0 to kFloorHeight - 1, and floor from 0 to kLastFloor.
template <typename Stream, typename Record>
void TransferMonsterRecord(Stream& stream, Record& monster) {
    stream.Field(monster.x, 0, kFloorWidth - 1);
    stream.Field(monster.y, 0, kFloorHeight - 1);
    stream.Field(monster.colour);
    stream.Field(monster.glyph);
    stream.Text(monster.name, sizeof monster.name);
    stream.Field(monster.alive);
    stream.Field(monster.level);
    stream.Field(monster.previousX);
    stream.Field(monster.previousY);
    stream.Field(monster.floor, 0, kLastFloor);
    stream.Field(monster.experience);
    stream.Field(monster.hp);
    stream.Field(monster.maxHp);
    stream.Field(monster.damageBound1);
    stream.Field(monster.damageBound2);
    stream.Field(monster.dodge);
    stream.Field(monster.meleeArmour);
    stream.Field(monster.rangedArmour);
    stream.Field(monster.armourFloor);
    stream.Field(monster.speed);
    stream.Field(monster.actThreshold);
    stream.Field(monster.energy);
    stream.Field(monster.regenerationCount);
    stream.Field(monster.regenerationPeriod);
    stream.Field(monster.regenerationAmount);
    stream.Field(monster.toHitThreshold);
    stream.Field(monster.ability);
    stream.Field(monster.ranged);
    stream.Field(monster.living);
    stream.Field(monster.lastMove);
    stream.Field(monster.awake);
    stream.Field(monster.hunting);
    stream.Field(monster.stunTurns);
    stream.Field(monster.tauntTurns);
    stream.Field(monster.bleedDamage);
    stream.Field(monster.bleedTurns);
    stream.Field(monster.trickVariant);
}

}  // namespace

// Writes every transferred field; the next link is not among them.
void Monster::WriteMonsterRecord(FieldWriter& writer) const { TransferMonsterRecord(writer, *this); }

void Monster::ReadMonsterRecord(FieldReader& reader) {
    TransferMonsterRecord(reader, *this);
    // A stored record has no link, so the fresh monster starts unchained and LoadMonsters chains
    // it.
    next = nullptr;
}

void SaveMonsters(FieldWriter& writer) {
    // The first pass only counts, so the count written always equals the number of records that
    // follow. Loading then rebuilds the list in the same order.
    int32_t count = 0;
    for (const Monster* monster = monsterListHead; monster != nullptr; monster = monster->next) ++count;
    writer.Field(count);
    for (const Monster* monster = monsterListHead; monster != nullptr; monster = monster->next) {
        monster->WriteMonsterRecord(writer);
    }
}

void LoadMonsters(FieldReader& reader) {
    int32_t count = 0;
    reader.Field(count);
    // A count the rest of the data cannot hold would only allocate records of nothing.
    if (reader.Failed() || count < 0 || static_cast<size_t>(count) > reader.Remaining() / kMonsterRecordSize) {
        // For example, with 500 bytes left, 500 / 204 = 2, so a count of 3 fails here before
        // anything is allocated or linked.
        reader.Fail();
        return;
    }
    Monster* first = nullptr;
    Monster* last = nullptr;
    for (int32_t i = 0; i < count && !reader.Failed(); ++i) {
        Monster* monster = new (std::nothrow) Monster();
        if (monster == nullptr) {
            DrawText("Couldn't reserve memory for monsters.", 19, 20, kRed);
            // The records read so far are linked before quitting.
            AppendMonsters(first);
            QuitGame();
        }
        monster->ReadMonsterRecord(reader);
        (last == nullptr ? first : last->next) = monster;
        last = monster;
    }
    // Linked in one go: appending one by one would walk the list each time.
    AppendMonsters(first);
}
