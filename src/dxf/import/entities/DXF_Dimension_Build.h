#pragma once

// A DIMENSION of the ENTITIES section made into the drawing's own kind of dimension: built by the
// dimension tools' builders (the value text, the dimension line or arc with its arrow heads, the
// extension lines) in the file's style (DXF_Dimension_Style.h) when the file gives it no picture;
// and the finishing of a picture that the file does give: its "<>" texts show the measure, and
// the arrow heads its style names are added when the picture leaves them out.
//
// Every object made takes the dimension's colour and layer, is not selected, and joins the
// dimension's group, Nb_groupe of the drawing.

#include "dxf/import/entities/DXF_Dimension_Shape.h"
#include "platform/base/Array.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class WDessin;

namespace DXF_Module {

class DIMSTYLE;
class DXF_Block;

// What the entity gives all its objects.
struct DXF_Dimension_Look {
    int64_t colour = 7;
    int64_t layer = 0;
    double width = 0.01;
    vk::Array<double> dashes; // the pattern that dashes lines and arcs; empty: solid
};

// The text of a dimension: group 1 with its MTEXT codes applied, "<>" standing for `value`; an
// empty group 1, or "<>" alone, is the value with its sign ("R" before a radius, the diameter
// sign of "%%c" before a diameter).
QString DXF_Dimension_Text(const QString& group1, DXF_Dimension_Kind kind, const QString& value);

// Builds the dimension in the drawing's current group (Nb_groupe).
void DXF_Build_Dimension(WDessin& w, const DXF_Dimension_Shape& shape, const QString& group1,
    const DIMSTYLE* style, const DXF_Dimension_Look& look);

// Puts the measured value into the texts of the picture that hold "<>" while it is placed, and
// gives the picture its own texts back at the end.
class DXF_Measured_Picture {
public:
    DXF_Measured_Picture(WDessin& w, DXF_Block& picture, const DXF_Dimension_Shape& shape,
        const DIMSTYLE* style, double width);
    ~DXF_Measured_Picture();
    DXF_Measured_Picture(const DXF_Measured_Picture&) = delete;
    DXF_Measured_Picture& operator=(const DXF_Measured_Picture&) = delete;

private:
    DXF_Block& mPicture;
    std::vector<std::pair<int64_t, QString>> mTexts; // index in the block, text of its own
};

// After the picture was placed: when it holds no arrow head (no insert of a block the file holds,
// no filled shape) and its style draws arrows (no ticks, DIMTSZ), a head of the kind its style
// names at each tip of the dimension line, on a short line into it, in the dimension's group.
void DXF_Complete_Dimension_Picture(WDessin& w, const DXF_Block& picture, const DXF_Dimension_Shape& shape,
    const DIMSTYLE* style, const DXF_Dimension_Look& look);

} // namespace DXF_Module
