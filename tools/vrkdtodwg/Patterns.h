#pragma once

// The hatch patterns a hatch may name without giving their lines: a file that names its pattern
// and gives no pattern line (its group 78 is 0, as some writers leave it, or missing) is drawn
// with the common pattern of that name (plain lines and nets, the ANSI section lines and the ISO
// line patterns), at the hatch's scale and turned by its angle.

#include "Curves.h"

#include <optional>
#include <string>
#include <vector>

namespace vrkd {

// One family of parallel lines of a pattern, as a hatch's pattern data give it: the lines' angle
// (radians), a point of one of them, the step from one line to the next, and the dashes along
// them (lengths; below 0 a gap, 0 a dot; none for a solid line).
struct PatternLine {
    double angle = 0;
    Point base, offset;
    std::vector<double> dashes;
};

// The lines of the pattern named `name` (in any letter case), in millimetres times `scale` (the
// definition in inches of an imperial drawing is the same divided by 25.4), turned by `degrees`;
// none for a name that is not one of the common patterns.
std::optional<std::vector<PatternLine>> NamedPattern(const std::string& name, double scale, double degrees);

} // namespace vrkd
