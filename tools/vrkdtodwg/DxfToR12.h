#pragma once

// A DXF file rewritten in the R12 version, in which every entity is made of what R12 knows:
// a SPLINE becomes a POLYLINE through its curve, a pattern HATCH the LINE entities of its pattern
// clipped to its boundary, a LWPOLYLINE a POLYLINE; LINE, POINT, CIRCLE, ARC, TEXT, SOLID and
// 3DFACE entities keep their groups but those R12 has not. Only the ENTITIES section is
// written.
//
// Before what it made of an entity that has a handle (group 5) the output holds a comment,
// "VRKD <handle>", or "VRKD <handle> not converted: <why>" for an entity it could not convert,
// so that a reader can tell which entity each part came from.

#include <string>

namespace vrkd {

struct Conversion {
    bool ok = false;
    std::string output; // the R12 file
    std::string error; // why the file as a whole could not be converted
    std::string warnings; // one line for each entity not converted
};

Conversion DxfToR12(const std::string& input);

} // namespace vrkd
