#pragma once

// One dimension style of the DIMSTYLE table: its name and, for every group code k below 179,
// the value read for it (0 when the style has no such group). The DIMENSION readers find a
// style by name and read its entries by group code.
//
// Besides that table a style keeps what a dimension built from its definition points needs and
// the table cannot hold: whether each entry was given at all (an entry of 0 and one the style
// leaves out differ), the decimals of lengths and angles (DIMDEC, 271; DIMADEC, 179) and the
// arrow blocks of its dimension lines (DIMBLK, DIMBLK1, DIMBLK2). Files before R2000 name those
// blocks (groups 5, 6, 7); later files give the handles of the blocks' BLOCK_RECORD entries
// (groups 342, 343, 344), which Read_DXF_BlockRecords turns into the names. An empty name is
// the closed filled arrow.

#include "dxf/import/sections/DXF_GroupPair.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

namespace DXF_Module {

class DIMSTYLE {
public:
    static constexpr int Entries = 179;

    QString Name;
    std::array<double, Entries> Table {};
    std::bitset<Entries> Given;

    std::optional<int64_t> Dimdec; // DIMDEC (271)
    std::optional<int64_t> Dimadec; // DIMADEC (179); -1 takes DIMDEC
    // The arrow blocks of DIMBLK, DIMBLK1 and DIMBLK2, by name, and the handles that name them.
    std::array<QString, 3> ArrowBlocks;
    std::array<QString, 3> ArrowHandles;

    // The entry of that group code when the style gave it, `otherwise` when it did not.
    double Entry(int code, double otherwise) const
    {
        return code >= 0 && code < Entries && Given[size_t(code)] ? Table[size_t(code)] : otherwise;
    }
};

// The BLOCK_RECORD table, read for one purpose: the names of the blocks whose handles the
// dimension styles read so far give for their arrows. Called with the pair naming the table
// current; returns with the pair that ended it ("ENDTAB") current, or at the end of the file.
void Read_DXF_BlockRecords(DXF_Stream& stream);

} // namespace DXF_Module
