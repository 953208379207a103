// MTEXT entities: a text of several lines with inline formatting codes (DXF_MText_Format.h),
// placed by one of nine attachment points (group 71: rows top, middle, bottom; each left, centre,
// right) and turned by group 50 or by its direction vector (groups 11, 21). Both places read the
// same groups through one loop:
// - in the ENTITIES section the text becomes a text object of the drawing through Add_String, in
//   drawing units (y down), sized 1.39 times the DXF height, aligned and raised by its attachment
//   point, then moved so that the attachment point, turned with the text about the middle of the
//   box's lower edge (about which a text object turns), lies where it lay before the turn;
// - inside a block definition it becomes an Objet_String of the block in the file's own values,
//   its height (at most 127) in Ep_Trait and its attachment point kept, negated, in Option2, for
//   the block placement to apply.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_MText_Format.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <numbers>

namespace DXF_Module {

namespace {

struct MTextGroups {
    QString text; // the pieces of groups 3 and 1 joined in file order, escapes converted
    QString style; // group 7
    bool styleGiven = false;
    DXF_Common_Groups common; // layer, visibility, colour, space
    double x = 0, y = 0, height = 0, rotation = 0; // rotation in degrees, in the drawing's sense
    bool heightGiven = false;
    double directionX = 0;
    bool attachmentGiven = false;
    int64_t attachment = 0;
};

MTextGroups readMTextGroups(DXF_Stream& stream)
{
    MTextGroups g;
    DXF_Read_Entity_Groups(stream, g.common, [&g](int64_t code) {
        switch (code) {
        case 1:
        case 3:
            g.text += Convert_DXF_Unicode(DXF_Value.text());
            break;
        case 7:
            g.style = DXF_Value.text();
            g.styleGiven = true;
            break;
        case 10:
            g.x = DXF_Value.toDouble();
            break;
        case 20:
            g.y = DXF_Value.toDouble();
            break;
        case 40:
            g.height = DXF_Value.toDouble();
            g.heightGiven = true;
            break;
        case 50:
            g.rotation = -DXF_Value.toDouble();
            break;
        case 11: {
            const double dx = DXF_Value.toDouble();
            g.directionX = std::abs(dx) < 0.0001 ? 0 : dx;
            break;
        }
        case 21:
            g.rotation = Geometrie::Angle2Pt(0, 0, g.directionX, -DXF_Value.toDouble()) * 57.29577951308232;
            break;
        case 71:
            g.attachment = DXF_Value.toInt();
            g.attachmentGiven = true;
            break;
        default:
            break;
        }
    });
    return g;
}

// The point of the unturned box (corners (x0, y0) top left and (x1, y1) bottom right) that the
// attachment point names; (0, 0) for any other value.
QPointF attachmentPoint(int64_t attachment, double x0, double y0, double x1, double y1)
{
    const double cx = (x1 + x0) * 0.5;
    const double cy = (y1 + y0) * 0.5;
    switch (attachment) {
    case 1:
        return { x0, y0 };
    case 2:
        return { cx, y0 };
    case 3:
        return { x1, y0 };
    case 4:
        return { x0, cy };
    case 5:
        return { cx, cy };
    case 6:
        return { x1, cy };
    case 7:
        return { x0, y1 };
    case 8:
        return { cx, y1 };
    case 9:
        return { x1, y1 };
    default:
        return { 0, 0 };
    }
}

// Moves the drawing's last object so that its attachment point, turned by `rotation` about the
// middle of the box's lower edge, comes back to where it lay unturned.
void keepAttachmentPointInPlace(WDessin& drawing, int64_t attachment, double rotation)
{
    const auto& text = drawing.Liste_Objet(drawing.Dim_Liste);
    const double x0 = text->LPointsX(0), y0 = text->LPointsY(0);
    const double x1 = text->LPointsX(1), y1 = text->LPointsY(1);
    const QPointF a = attachmentPoint(attachment, x0, y0, x1, y1);
    const QPointF p((x1 + x0) * 0.5, y1);
    const double d = Geometrie::Distance(p, a);
    const double psi = Geometrie::Angle2Pt(p, a) + rotation / 180 * std::numbers::pi;
    const double dx = a.x() - (p.x() + d * std::cos(psi));
    const double dy = a.y() - (p.y() + d * std::sin(psi));
    if (dx == 0 && dy == 0)
        return;
    drawing.NbSelected = 1;
    drawing.Liste_Selected.ResizeTo(0);
    drawing.Liste_Selected.Append(drawing.Dim_Liste);
    drawing.Liste_Move(dx, dy, false, false);
    drawing.NbSelected = 0;
    drawing.Liste_Selected.ResizeTo(0);
}

} // namespace

QString Read_DXF_MText(DXF_Stream& stream)
{
    const MTextGroups g = readMTextGroups(stream);
    const int64_t layer = g.common.layerGiven ? g.common.layer : 0;
    if (!DXF_Space_Is_Read(g.common.paperSpace) || !Fl_DXF_Visible || layer < 0 || g.text.isEmpty())
        return DXF_Value.entityName();
    const int64_t lines = DXF_MText_LineCount(g.text);
    DXF_MText_Format format;
    format.font = g.styleGiven ? g.style : QStringLiteral("Helvetica");
    format.colour = g.common.colourGiven ? g.common.colour : DXF_Layer_Colour(layer);
    const QString text = DXF_MText_Plain(g.text, format);
    if (text.isEmpty())
        return DXF_Value.entityName();

    const double x = g.x / DXF_Scale;
    double y = -g.y / DXF_Scale;
    const double size = g.heightGiven ? std::round(g.height / DXF_Scale * 1.39) : 9.0;
    if (!DXF_All_Finite({ x, y, size, g.rotation }))
        return DXF_Value.entityName();
    const int64_t attachment = g.attachmentGiven ? g.attachment : 8;
    int64_t alignment = 0;
    if (attachment == 2 || attachment == 5 || attachment == 8)
        alignment = 1;
    else if (attachment == 3 || attachment == 6 || attachment == 9)
        alignment = 2;
    if (attachment >= 1 && attachment <= 3)
        y += static_cast<double>(lines) * size;
    else if (attachment >= 4 && attachment <= 6)
        y += 0.5 * size * static_cast<double>(lines);

    WDessin& drawing = *Module1::Dernier_Dessin;
    const int64_t before = drawing.Dim_Liste;
    drawing.Add_String(text, x, y, size, alignment, format.bold, format.italic, false, format.colour,
        QString(), 0, QString(), format.font, false, false, g.rotation, 100, 100);
    if (drawing.Dim_Liste == before)
        return DXF_Value.entityName();
    drawing.Liste_Objet(drawing.Dim_Liste)->Num_Layer = layer;
    keepAttachmentPointInPlace(drawing, attachment, g.rotation);
    return DXF_Value.entityName();
}

void Read_DXF_Block_MText(DXF_Stream& stream, int64_t blockIndex)
{
    try {
        const MTextGroups g = readMTextGroups(stream);
        if (g.text.isEmpty() || !Fl_DXF_Visible)
            return;
        DXF_MText_Format format;
        format.font = g.style;
        format.colour = g.common.colourGiven ? g.common.colour : 0;
        const QString text = DXF_MText_Plain(g.text, format);
        if (text.isEmpty() || !DXF_All_Finite({ g.x, g.y, g.height, g.rotation }))
            return;
        auto object = DXF_New_Object<Objet_String>();
        object->Texte = text;
        object->mFont = format.font;
        object->CLine = format.colour;
        object->CFond = 0;
        object->Ep_Trait = std::min(g.height, 127.0);
        object->isRempli = false;
        object->Option1 = (format.bold ? 2 : 0) + (format.italic ? 3 : 0);
        object->Option2 = g.attachmentGiven ? -g.attachment : 0;
        object->Ech_Obj = 1.0;
        object->LPointsX(0) = g.x;
        object->LPointsY(0) = g.y;
        object->angle = g.rotation;
        object->Num_Layer = g.common.layerGiven ? g.common.layer : -1;
        DXF_Blocks(blockIndex)->LObjet.Append(object);
    }
    VK_CATCH("DXF_Module:Read_DXF_Block_MText")
}

} // namespace DXF_Module
