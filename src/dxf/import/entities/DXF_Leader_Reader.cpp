// LEADER entities: the leader's path, one line object for each pair of consecutive vertices, the
// first one carrying the start arrow chosen for new objects (unless the leader says it has no
// arrowhead, group 71 = 0). A spline path (group 72 = 1) of three vertices or more is one spline
// object through its vertices instead, made as Convert to spline makes one of a polygon, with the
// start arrow at its first vertex. The annotation, hook line and dimension style are not read.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/styles/TArrow.h"
#include "palettes/attributes/Attribut_Palette.h"

#include <QPointF>

#include <vector>

namespace DXF_Module {

namespace {

// Whether the attributes palette has a start arrow with a head.
bool paletteHasStartArrow()
{
    const auto& palette = Module1::Palette_Attributs;
    return palette && palette->ArrowBegin && palette->ArrowBegin->Type != 0;
}

} // namespace

QString Read_DXF_Leader(DXF_Stream& stream)
{
    DXF_Common_Groups common; // layer, line type, visibility, colour, space, lineweight
    bool arrowHead = true;
    bool splinePath = false;
    double x = 0;
    std::vector<QPointF> vertices;
    DXF_Read_Entity_Groups(stream, common, [&](int64_t code) {
        switch (code) {
        case 10:
            x = DXF_Value.toDouble() / DXF_Scale;
            break;
        case 20:
            vertices.emplace_back(x, -DXF_Value.toDouble() / DXF_Scale);
            break;
        case 71:
            arrowHead = DXF_Value.toInt() != 0;
            break;
        case 72:
            splinePath = DXF_Value.toInt() == 1;
            break;
        default:
            break;
        }
    });

    const int64_t layer = common.layer;
    if (!DXF_Space_Is_Read(common.paperSpace) || !Fl_DXF_Visible || layer < 0)
        return DXF_Value.entityName();
    const int64_t colour = common.colour;
    const QString& hexColour = common.hexColour;
    for (const QPointF& v : vertices)
        if (!DXF_All_Finite({ v.x(), v.y() }))
            return DXF_Value.entityName();
    WDessin& drawing = *Module1::Dernier_Dessin;
    const int64_t ltype = Find_DXF_LType(common.lineType);
    const bool startArrow = arrowHead && paletteHasStartArrow();
    const auto finish = [&](Objet_Dessin& object) {
        object.Num_Layer = layer;
        if (ltype >= 0)
            object.APointille(true, DXF_LType_Values(ltype));
    };
    if (splinePath && vertices.size() >= 3) {
        const int64_t before = drawing.Dim_Liste;
        drawing.Add_Polygon(vertices[0].x(), vertices[0].y(), common.width, colour, hexColour, colour,
            hexColour, false, false, startArrow, false, 100, 100);
        if (drawing.Dim_Liste == before)
            return DXF_Value.entityName();
        const auto last = static_cast<int64_t>(vertices.size()) - 1;
        const auto& polygon = drawing.Liste_Objet(drawing.Dim_Liste);
        polygon->LPointsX.ResizeTo(last);
        polygon->LPointsY.ResizeTo(last);
        for (int64_t k = 1; k <= last; ++k) {
            polygon->LPointsX(k) = vertices[static_cast<size_t>(k)].x();
            polygon->LPointsY(k) = vertices[static_cast<size_t>(k)].y();
        }
        auto spline = std::make_shared<Objet_Spline>();
        spline->Constructor(polygon);
        finish(*spline);
        spline->Min_Max();
        drawing.Liste_Objet(drawing.Dim_Liste) = spline;
        return DXF_Value.entityName();
    }
    for (size_t k = 1; k < vertices.size(); ++k) {
        const int64_t before = drawing.Dim_Liste;
        drawing.Add_Line(vertices[k - 1].x(), vertices[k - 1].y(), vertices[k].x(), vertices[k].y(),
            common.width, colour, hexColour, false, startArrow && k == 1, false, 100);
        if (drawing.Dim_Liste != before)
            finish(*drawing.Liste_Objet(drawing.Dim_Liste));
    }
    return DXF_Value.entityName();
}

} // namespace DXF_Module
