#pragma once

// The walk over the entries of a table of the TABLES section, which the LTYPE, DIMSTYLE and
// BLOCK_RECORD readers share: an entry starts at a pair with code 0 naming the table's kind and
// ends at the next such pair, at (0, ENDTAB) or at the end of the file; the pair that ended an entry
// is looked at again by the search for the next one.

#include "dxf/import/sections/DXF_GroupPair.h"

#include <QLatin1StringView>

namespace DXF_Module {

inline bool Fin_De_Table(DXF_Stream& stream)
{
    return (DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("ENDTAB"))) || stream.EndOfFile();
}

inline bool Debut_Entree(QLatin1StringView kind)
{
    return DXF_Code.toInt() == 0 && DXF_Value.is(kind);
}

// Walks the table: for each entry, `entry` is called with the entry's first pair current and
// reads up to the pair that ends it.
template <class Entry> void Parcourt_Table(DXF_Stream& stream, QLatin1StringView kind, Entry&& entry)
{
    bool takeNewPair = true;
    for (;;) {
        do {
            if (takeNewPair)
                Read_DXF_Pair(stream);
            takeNewPair = true;
        } while (!Debut_Entree(kind) && !Fin_De_Table(stream));
        if (Debut_Entree(kind)) {
            entry();
            takeNewPair = false;
        }
        if (Fin_De_Table(stream))
            return;
    }
}

// Reads the pairs of the current entry up to the pair that ends it, handing each to `take`.
template <class Take> void Lit_Entree(DXF_Stream& stream, QLatin1StringView kind, Take&& take)
{
    do {
        Read_DXF_Pair(stream);
        take();
    } while (!Debut_Entree(kind) && !Fin_De_Table(stream));
}

} // namespace DXF_Module
