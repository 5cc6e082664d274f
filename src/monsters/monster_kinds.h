#pragma once
// The monster kinds' data file, one record a kind.
#include "world/monster_kind.h"

class FieldReader;
class FieldWriter;

// One kind record, field by field in the file's order (the derived colour is not in it).
void ReadMonsterKindRecord(FieldReader& reader, MonsterKind& kind);
void WriteMonsterKindRecord(FieldWriter& writer, const MonsterKind& kind);
