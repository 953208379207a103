#pragma once

// Finding a block definition or an external reference by name. A file may hold tens of thousands
// of blocks and inserts, so the names are looked up in a hash index keyed on the case-folded name
// (names compare without regard to letter case) instead of a search per insert. The index keeps
// the first entry of each name, so that a name given twice finds the entry read first.
//
// The index follows its array by itself: it is built at the first lookup, extended when entries
// were appended since, and built afresh when the array was emptied or refilled. Names are read
// when an entry is indexed, so an entry's name must be settled before its first lookup (the
// BLOCKS reader names each block before anything can insert it).

#include <QString>

#include <cstdint>

namespace DXF_Module {

// The index in DXF_Blocks of the first block named `name`; -1 when there is none.
int64_t DXF_Find_Block(const QString& name);

// The index in DXF_XRefs of the first external reference named `name`; -1 when there is none.
int64_t DXF_Find_XRef(const QString& name);

} // namespace DXF_Module
