// TEXT and ATTRIB entities: one line of text at an insertion point, with a height, a rotation, a
// style (taken as the font's name), a layer and a colour. Both places read the same groups
// through one loop; they differ in what they make of them:
// - in the ENTITIES section the text becomes a text object of the drawing through Add_String, in
//   drawing units (y down), its size the DXF height scaled by 1.39 and rounded (a DXF height is
//   the capital height, a size the font's em), a leading formatting code dropped, and a rotated
//   text moved so that its middle lies on the middle of the rotated base line (a DXF text turns
//   about its insertion point, a text object about its centre);
// - inside a block definition it becomes an Objet_String of the block in the file's own values,
//   its height kept in Ep_Trait for the block placement, which converts it.
// An ATTRIB whose flags (group 70) mark it invisible makes nothing in either place.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"

#include "common/Module1_Globals.h"
#include "common/Module1_MacText.h"
#include "drawing/WDessin.h"
#include "drawing/creation/WDessin_Creation.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <numbers>

namespace DXF_Module {

namespace {

// The groups of one TEXT or ATTRIB, as the file gives them.
struct TextGroups {
    QString text; // the last group 1, escapes converted
    QString style; // group 7
    bool styleGiven = false;
    double x = 0, y = 0, height = 0, rotation = 0; // groups 10, 20, 40, 50 as read
    bool heightGiven = false;
    DXF_Common_Groups common; // layer, visibility, colour, space
    int64_t flagsParity = 0; // group 70 modulo 2, with its sign: -1 stays -1
};

// Reads the entity's pairs up to the next pair with code 0 or the end of the stream.
TextGroups readTextGroups(DXF_Stream& stream)
{
    TextGroups g;
    DXF_Read_Entity_Groups(stream, g.common, [&g](int64_t code) {
        switch (code) {
        case 1:
            g.text = Convert_DXF_Unicode(DXF_Value.text());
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
            g.rotation = DXF_Value.toDouble();
            break;
        case 70:
            g.flagsParity = DXF_Value.toInt() % 2;
            break;
        default:
            break;
        }
    });
    return g;
}

// A text that opens with a formatting code ("\A1;Mid") loses the code and its ";".
QString withoutLeadingCode(const QString& text)
{
    if (!text.startsWith(u'\\'))
        return text;
    const qsizetype semicolon = text.indexOf(u';', 1);
    return semicolon < 0 ? text : text.mid(semicolon + 1);
}

QString withNoBreakSpaces(QString text)
{
    return text.replace(QLatin1StringView("\\~"), QString(QChar(0x00A0)));
}

} // namespace

QString Read_DXF_Text(DXF_Stream& stream)
{
    const TextGroups g = readTextGroups(stream);
    const int64_t layer = g.common.layerGiven ? g.common.layer : 0;
    if (!DXF_Space_Is_Read(g.common.paperSpace) || !Fl_DXF_Visible || layer < 0)
        return DXF_Value.entityName();
    const QString text = withoutLeadingCode(g.text);
    if (text.isEmpty() || g.flagsParity == 1)
        return DXF_Value.entityName();
    double x = g.x / DXF_Scale;
    double y = -g.y / DXF_Scale;
    const double height = g.heightGiven ? std::round(g.height / DXF_Scale * 1.39) : 9.0;
    const double angle = -g.rotation;
    if (!DXF_All_Finite({ x, y, height, angle }))
        return DXF_Value.entityName();
    WDessin& drawing = *Module1::Dernier_Dessin;
    const int64_t colour = g.common.colourGiven ? g.common.colour : DXF_Layer_Colour(layer);
    const double size = static_cast<double>(At_Least_One(static_cast<int64_t>(height)));
    const QString font = g.styleGiven ? g.style : QStringLiteral("Helvetica");
    const QString shown = Module1::AsciiPCToMac(withNoBreakSpaces(text));
    if (angle != 0) {
        const double w = Creation::Mesure_Texte(shown, size, font, false, false, false).largeur;
        const double a = angle * std::numbers::pi / 180;
        const double middleX = (x + (x + w * std::cos(a))) * 0.5;
        const double middleY = (y + (y + w * std::sin(a))) * 0.5;
        x = middleX - w * 0.5;
        y = middleY;
    }
    const int64_t before = drawing.Dim_Liste;
    drawing.Add_String(shown, x, y, size, 0, false, false, false, colour, QString(), 0, QString(), font,
        false, false, angle, 100, 100);
    if (drawing.Dim_Liste > before)
        drawing.Liste_Objet(drawing.Dim_Liste)->Num_Layer = layer;
    return DXF_Value.entityName();
}

void Read_DXF_Block_Text(DXF_Stream& stream, int64_t blockIndex)
{
    try {
        const TextGroups g = readTextGroups(stream);
        if (g.text.isEmpty() || g.flagsParity == 1 || !Fl_DXF_Visible)
            return;
        if (!DXF_All_Finite({ g.x, g.y, g.height, g.rotation }))
            return;
        auto text = DXF_New_Object<Objet_String>();
        text->Texte = withNoBreakSpaces(g.text);
        text->mFont = g.style;
        text->CLine = g.common.colourGiven ? g.common.colour : 0;
        text->CFond = 0;
        text->Ep_Trait = g.height;
        text->isRempli = false;
        text->Option2 = 0;
        text->Ech_Obj = 1.0;
        text->LPointsX(0) = g.x;
        text->LPointsY(0) = g.y;
        text->angle = -g.rotation;
        text->Num_Layer = g.common.layerGiven ? g.common.layer : -1;
        DXF_Blocks(blockIndex)->LObjet.Append(text);
    }
    VK_CATCH("DXF_Module:Read_DXF_Block_Text")
}

} // namespace DXF_Module
