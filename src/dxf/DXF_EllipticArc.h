#pragma once

// An elliptic arc of the program (its radii along x and y, its start and sweep in degrees, in the
// drawing's sense, y down) as the ELLIPSE entity that holds it: the major axis along x or y, the
// ratio of the axes and the range of the ellipse's parameter, which runs counter-clockwise in the
// file's frame (y up). The export writes it so, and the import checks an ELLIPSE against it before
// it takes the program's own arc back from the entity's data.

namespace DXF_Module {

struct DXF_Ellipse_Form {
    bool alongX; // the major axis along x (else along y)
    double major; // half the major axis, file units
    double ratio;
    double start, end; // radians
};

// rx and ry are drawing units; DXF_Scale makes them file units.
DXF_Ellipse_Form DXF_Ellipse_Of_Arc(double rx, double ry, double start, double sweep);

} // namespace DXF_Module
