#pragma once

// The fixed parts of an exported DXF file, as lists of groups: the HEADER variables, the CLASSES
// section with the VPORT table, the fixed records of the TABLES section, the three standard
// blocks and the OBJECTS section. A pair whose code is null is a hole: its value names what the
// writer puts there (a computed header variable, a handle).

#include <QByteArrayView>

#include <functional>
#include <span>

namespace DXF_Module {

class DXF_OutStream;

struct DXF_Pair {
    const char* code;
    const char* value;
};

namespace Templates {
extern const std::span<const DXF_Pair> Header;
extern const std::span<const DXF_Pair> Classes;
extern const std::span<const DXF_Pair> Objects;
extern const std::span<const DXF_Pair> LType_Fixed_Records;
extern const std::span<const DXF_Pair> Layer0_Record;
extern const std::span<const DXF_Pair> Style_Table;
extern const std::span<const DXF_Pair> View_Ucs_Tables;
extern const std::span<const DXF_Pair> AppId_Records;
extern const std::span<const DXF_Pair> DimStyle_Table;
extern const std::span<const DXF_Pair> Space_Block_Records;
extern const std::span<const DXF_Pair> Space_Blocks;
} // namespace Templates

// Writes the groups of a template; at each hole, `hole` is called with the hole's name and writes
// what belongs there.
void Write_Template(DXF_OutStream& stream, std::span<const DXF_Pair> pairs,
    const std::function<void(QByteArrayView name)>& hole = {});

} // namespace DXF_Module
