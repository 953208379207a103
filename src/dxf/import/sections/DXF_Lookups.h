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
// Find_DXF_LType of a name that gives a dash of its own; -1 for a name that draws solid (by
// layer, by block or continuous, see DXF_LType_Undashed). The answers are kept by the very text
// of the name, which the layers and entities of one line type share, so that an entity costs
// neither a comparison of letters nor a lookup.
int64_t Find_DXF_Dashed_LType(const QString& name);

// The first dimension style of DXF_DimStyles named `name`; null when there is none.
std::shared_ptr<DIMSTYLE> Find_DXF_DimStyle(const QString& name);

// Drops every index; the next lookup builds its own again.
void Forget_DXF_Indexes();

// In DXF a layer comes into being when an entity names it: files without a LAYER table, and
// writers that leave some layers out of it, rely on that. While this is on (the ENTITIES section
// and what is converted from it), a layer name that the drawing does not have makes a layer of
// that name with the file's defaults (colour 7, continuous, shown) once, and the lookup answers
// it; an empty name is layer "0". Off, such a lookup answers -1, as inside block definitions,
// whose objects take the layer of the insert that places them.
void DXF_Make_Named_Layers(bool on);
// The layer made for a name an entity gave (DXF_Make_Named_Layers); its index.
int64_t DXF_Make_Named_Layer(const QString& name);
// Forgets the lineweights of the layers (DXF_Layer_Width) that the LAYER tables gave: at the start
// of an import's main file.
void DXF_Forget_Layer_Widths();
// Puts the layers made for names since the last call in front of the others, in the order the
// file named them, the first named first; the objects and references that name layers by index
// follow.
void DXF_Order_Named_Layers();

} // namespace DXF_Module
