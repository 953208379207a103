// LEADER entities: the leader's path, one line object for each pair of consecutive vertices, the
// first one carrying the start arrow chosen for new objects (unless the leader says it has no
// arrowhead, group 71 = 0). A spline path is drawn straight through its vertices; the
// annotation, hook line and dimension style are not read.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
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
        default:
            break;
        }
    });

    const int64_t layer = common.layer;
    if (!DXF_Space_Is_Read(common.paperSpace) || !Fl_DXF_Visible || layer < 0)
        return DXF_Value.entityName();
    const int64_t colour = common.colourGiven ? common.colour : DXF_Layer_Colour(layer);
    for (const QPointF& v : vertices)
        if (!DXF_All_Finite({ v.x(), v.y() }))
            return DXF_Value.entityName();
    WDessin& drawing = *Module1::Dernier_Dessin;
    const int64_t ltype = Find_DXF_LType(common.lineType);
    const bool startArrow = arrowHead && paletteHasStartArrow();
    for (size_t k = 1; k < vertices.size(); ++k) {
        const int64_t before = drawing.Dim_Liste;
        drawing.Add_Line(vertices[k - 1].x(), vertices[k - 1].y(), vertices[k].x(), vertices[k].y(),
            common.width, colour, QString(), false, startArrow && k == 1, false, 100);
        if (drawing.Dim_Liste == before)
            continue;
        const auto& line = drawing.Liste_Objet(drawing.Dim_Liste);
        line->Num_Layer = layer;
        if (ltype >= 0)
            line->APointille(true, DXF_LType_Values(ltype));
    }
    return DXF_Value.entityName();
}

} // namespace DXF_Module
