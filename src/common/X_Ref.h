#pragma once

// One external reference met while a DXF file is imported: a block whose definition names
// another drawing file instead of holding the objects itself. The block reader creates the
// record when the block names a file, each insert of the block adds its placement (scales
// multiply, offsets add, the layer is the insert's), and once the main file is read the import
// reads the named file with that placement. A block that is never inserted keeps the identity
// placement.

#include <QString>

#include <cstdint>

class X_Ref {
public:
    double dx = 0.0; // X offset of the placement, drawing units
    double dy = 0.0; // Y offset of the placement, drawing units
    QString Name; // the block whose definition names the file
    int64_t Nb_Layer = 0; // drawing layer that receives the referenced objects
    QString PathName; // path of the file exactly as the block gives it (parts separated by "\")
    double xscale = 1.0; // X scale of the placement
    double yscale = 1.0; // Y scale of the placement
};
