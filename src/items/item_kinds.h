#pragma once
// The item kinds' data file, one record a kind.
#include "world/item_kind.h"

class FieldReader;
class FieldWriter;

// One kind record, field by field in the file's order (the colour code is not in it).
void ReadItemKindRecord(FieldReader& reader, ItemKind& kind);
void WriteItemKindRecord(FieldWriter& writer, const ItemKind& kind);
