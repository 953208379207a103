#pragma once

// The DXF state that the import and the export share. Each phase sets these before it uses
// them, and no import runs inside an export or the other way round, so one variable serves both.

#include <cstdint>

namespace DXF_Module {

// Import: the number of file units per drawing unit, divisor of every coordinate and length
// read (y is negated too). Export: the factor from drawing units to file units.
extern double DXF_Scale;

// Import: divisor of the dash lengths of the line-type table (DXF_Scale times $LTSCALE).
// Export: the line-type scale written.
extern double DXF_LTScale;

// A POINT: the program, which has no point object, holds it as a line from the point to one this
// far further in x and in y, in drawing units, whether the file gives it in its drawing or in a
// block (where the step stays in the file's units until an insert places the point); the export
// writes such a line as a POINT again.
constexpr double DXF_Point_Step = 0.001;

// Whether `b` lies DXF_Point_Step beyond `a`, to within the roundings of the moves that a point's
// line went through: those of the largest place the line lay at, which may lie far from where it
// lies now (a point of a nested block is placed, then the drawing is moved to its page). A
// thousandth of the step is far above those roundings and far below any line a drawing draws.
inline bool DXF_Point_Stepped(double a, double b)
{
    const double d = b - a - DXF_Point_Step;
    const double within = DXF_Point_Step * 1e-3 + 1e-14 * ((a < 0 ? -a : a) + (b < 0 ? -b : b));
    return d <= within && -d <= within;
}

// The handle counter of the writer; the converter steps of the import use it too when they
// write their temporary files.
extern int64_t DXF_Handle;

} // namespace DXF_Module
