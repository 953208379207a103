#pragma once

// The lookups of names that every reader of a DXF import makes, through hash indexes keyed on the
// case-folded name, so that a file with thousands of layers or line types costs no more per
// entity than one with a few. Each gives the first entry of that name, letter case ignored, as a
// walk over the list would. The indexes follow the lists by themselves: an index built for lists
// of another length, another bound or another drawing is built again at the next lookup; a reader
// that renames entries in place forgets it (Forget_DXF_Indexes).

#include "dxf/import/sections/DXF_DimStyle.h"
#include "dxf/import/sections/DXF_GroupPair.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace DXF_Module {

// Find_DXF_Layer (DXF_Readers.h) of the line's text. The answers are kept by the line's bytes as
// long as the layer index stands, so a name met before costs neither decoding nor folding.
int64_t Find_DXF_Layer(const DXF_Line& name);

// The index of the target drawing's line-type pattern named `name` among DXF_LTypeNames 0 to
// DXF_NbLTypes; -1 when there is none.
int64_t Find_DXF_LType(const QString& name);

// The first dimension style of DXF_DimStyles named `name`; null when there is none.
std::shared_ptr<DIMSTYLE> Find_DXF_DimStyle(const QString& name);

// Drops every index; the next lookup builds its own again.
void Forget_DXF_Indexes();

} // namespace DXF_Module
