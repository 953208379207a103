#pragma once

// A DXF file rewritten in the R12 version, in which every entity is made of what R12 knows:
// a SPLINE becomes a POLYLINE through its curve, a pattern HATCH the LINE entities of its pattern
// clipped to its boundary (of the common pattern of its name when it gives no pattern line,
// Patterns.h, in inches when the header's $MEASUREMENT is 0), a LWPOLYLINE a POLYLINE; LINE, POINT, CIRCLE,
// ARC, TEXT, SOLID and 3DFACE entities keep their groups but those R12 has not. Only the ENTITIES section is
// written.
//
// Before what it made of an entity that has a handle (group 5) the output holds a comment,
// "VRKD <handle>", or "VRKD <handle> not converted: <why>" for an entity it could not convert,
// so that a reader can tell which entity each part came from.
//
// The output is bounded by the input, as Vorkanda's import bounds what the blocks of a file may
// place (a million points, or 200 for each byte of a larger file, at most ten million), at 64
// bytes a point: a file whose conversion would pass that (64 MB for a file of up to 5,000 bytes,
// at most 640 MB) is not converted.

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
