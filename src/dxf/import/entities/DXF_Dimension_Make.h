#pragma once

// The one road by which a DIMENSION reaches the drawing, from the ENTITIES section at once or from
// a block definition when the block is placed: its picture placed and finished (the measure for
// "<>", the style's arrow heads where it has none), or, without a picture, the dimension built
// from its type and definition points (DXF_Dimension_Build.h).
//
// A dimension of a block is placed with the block: its definition points and its picture's
// insertion point go where the placement puts the block's points, so that it measures what it
// spans once placed (a block inserted at scale 2 shows twice the length); the placement turns it
// with the rest of the block afterwards.

#include "dxf/import/entities/DXF_Dimension_Build.h"
#include "dxf/import/entities/DXF_Dimension_Shape.h"
#include "model/texts/Objet_String.h"

#include <QPointF>
#include <QString>

class WDessin;

namespace DXF_Module {

// What a DIMENSION gives besides its colour, layer, width and line type: file units, y up.
struct DXF_Dimension_Groups {
    DXF_Dimension_Points points; // type and definition points
    QString text; // group 1
    QString pictureName; // group 2
    QString styleName; // group 3
    QPointF pictureAt; // group 12: where its picture goes
    // An ARC_DIMENSION (the length of an arc): made of its picture alone, which the dimension
    // tools cannot build nor measure.
    bool pictureOnly = false;

    // Whether every value is a finite number; told among the import's problems when not.
    bool finite() const;
};

// Where a block placement puts a point of the file, still in file units and y up: ((x - xo) * sx
// + (y - yo) * shear + X, (y - yo) * sy + Y). The default leaves every point where it is.
struct DXF_Dimension_Placing {
    double X = 0, Y = 0;
    double sx = 1, sy = 1;
    double xo = 0, yo = 0;
    double shear = 0;

    QPointF place(const QPointF& p) const
    {
        return { (p.x() - xo) * sx + (p.y() - yo) * shear + X, (p.y() - yo) * sy + Y };
    }
    // The groups as placed: every point, and the direction of a linear dimension.
    DXF_Dimension_Groups place(const DXF_Dimension_Groups& g) const;
};

// A DIMENSION of a block definition, kept as read until the block is placed. It is also a block
// reference marker (font "Insert_DXFBlock") of its picture, which its text names (empty: none);
// its first point is where the picture goes, its colour, width, layer and dash those of the
// entity, by block and by layer left to the placement as for any object of a block.
class DXF_Block_Dimension : public Objet_String {
public:
    DXF_Dimension_Groups groups;
};

// Makes the dimension, placed by `placing`, in the drawing's current group (Nb_groupe): its
// picture when the file holds one that is not empty, its base point taken as the origin, else the
// dimension built from its points; one with neither is left out and told.
void DXF_Make_Dimension(WDessin& w, const DXF_Dimension_Groups& groups, const DXF_Dimension_Look& look,
    const DXF_Dimension_Placing& placing = {});

} // namespace DXF_Module
