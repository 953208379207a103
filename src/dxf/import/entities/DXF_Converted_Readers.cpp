// What the converted SPLINE and pattern HATCH entities become (the conversion: DXF_Conversion.h).
// - A spline comes back as a POLYLINE, read by the POLYLINE reader as if it stood in the file,
//   on the layer the spline names, and with the spline's own lineweight.
// - A pattern hatch comes back as LINE entities, which become one texture object of that many
//   segments in the hatch's colour: in the drawing on the hatch's layer, in drawing units, at the
//   import's drawing scale and dashed by the hatch's line type (or its layer's); in a block
//   definition in the file's own values.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Conversion.h"
#include "dxf/import/entities/DXF_EntityRules.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"

namespace DXF_Module {

namespace {

void readConvertedSpline(DXF_Stream& converted, double width, const QString& layerName)
{
    do
        Read_DXF_Pair(converted);
    while (!DXF_Value.is(QLatin1StringView("POLYLINE")) && !converted.EndOfFile());
    if (!DXF_Value.is(QLatin1StringView("POLYLINE")))
        return;
    Read_DXF_Pair(converted);
    WDessin& drawing = *Module1::Dernier_Dessin;
    const int64_t before = drawing.Dim_Liste;
    DXF_Value = Read_DXF_Polyline(converted, layerName);
    if (drawing.Dim_Liste > before)
        drawing.Liste_Objet(drawing.Dim_Liste)->Ep_Trait = width;
}

// The segments of the LINE entities of the converted part: (0, "LINE"), any pairs up to its
// group 10, then 10, 20, 30, 11, 21 by position. In a block the last group 8 met outside the
// lines names the layer (-1 without one).
void readPatternLines(DXF_Stream& converted, Objet_Texture& texture, bool inBlock, int64_t* layer)
{
    const auto x = [inBlock](double v) { return inBlock ? v : v / DXF_Scale; };
    const auto y = [inBlock](double v) { return inBlock ? v : -v / DXF_Scale; };
    while (!converted.EndOfFile()) {
        Read_DXF_Pair(converted);
        if (inBlock && DXF_Code.toInt() == 8)
            *layer = Find_DXF_Layer(DXF_Value);
        if (DXF_Code.toInt() != 0 || !DXF_Value.is(QLatin1StringView("LINE")))
            continue;
        do
            Read_DXF_Pair(converted);
        while (DXF_Code.toInt() != 10 && !converted.EndOfFile());
        double v[5];
        v[0] = DXF_Value.toDouble();
        for (int i = 1; i < 5; ++i) {
            Read_DXF_Pair(converted);
            v[i] = DXF_Value.toDouble();
        }
        const double x1 = x(v[0]), y1 = y(v[1]), x2 = x(v[3]), y2 = y(v[4]);
        if (!DXF_All_Finite({ x1, y1, x2, y2 }))
            continue;
        texture.Tabx.Append(x1);
        texture.Taby.Append(y1);
        texture.Tabx.Append(x2);
        texture.Taby.Append(y2);
    }
}

// The hatch's colour; -1 the custom colour hexColour.
void colourOf(Objet_Texture& texture, int64_t colour, const QString& hexColour)
{
    texture.CLine = static_cast<int32_t>(colour);
    if (!hexColour.isEmpty())
        texture.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, hexColour);
}

} // namespace

QString Read_DXF_Spline(DXF_Stream& stream)
{
    DXF_Gather_For_Converter(stream, QStringLiteral("SPLINE"), QString(), DXF_Conversion_Kind::Spline, -1,
        0.01, readConvertedSpline);
    return DXF_Value.entityName();
}

QString Read_DXF_HatchHatch(DXF_Stream& stream, int64_t layer, const QString& head, const QString& lineType,
    double width, int64_t colour, const QString& hexColour)
{
    try {
        DXF_Gather_For_Converter(stream, QStringLiteral("HATCH"), head, DXF_Conversion_Kind::PatternHatch, -1,
            width,
            [layer, lineType, colour, hexColour](DXF_Stream& converted, double lineWidth, const QString&) {
                try {
                    auto texture = DXF_New_Object<Objet_Texture>();
                    readPatternLines(converted, *texture, false, nullptr);
                    colourOf(*texture, colour, hexColour);
                    texture->Ep_Trait = lineWidth;
                    texture->Num_Layer = layer;
                    texture->Ech_Obj = DXF_LayerScale;
                    texture->Min_Max();
                    texture->isPointille = false;
                    WDessin& drawing = *Module1::Dernier_Dessin;
                    drawing.Liste_Objet.Append(texture);
                    drawing.Dim_Liste = drawing.Liste_Objet.LastIndex();
                    const int64_t ltype
                        = Find_DXF_LType(lineType.isEmpty() ? DXF_Layer_LType(layer) : lineType);
                    if (ltype >= 0)
                        texture->APointille(true, DXF_LType_Values(ltype));
                }
                VK_CATCH("DXF_Module:Read_DXF_HatchHatch")
            });
        return DXF_Value.entityName();
    }
    VK_CATCH("DXF_Module:Read_DXF_HatchHatch", QString())
}

void Read_DXF_Block_HatchHatch(
    DXF_Stream& stream, int64_t blockIndex, const QString& head, int64_t colour, const QString& hexColour)
{
    try {
        DXF_Gather_For_Converter(stream, QStringLiteral("HATCH"), head, DXF_Conversion_Kind::PatternHatch,
            blockIndex, 0.01,
            [blockIndex, colour, hexColour](DXF_Stream& converted, double lineWidth, const QString&) {
                try {
                    auto texture = DXF_New_Object<Objet_Texture>();
                    int64_t layer = -1;
                    readPatternLines(converted, *texture, true, &layer);
                    colourOf(*texture, colour, hexColour);
                    texture->Ep_Trait = lineWidth;
                    texture->Ech_Obj = 1;
                    texture->Num_Layer = layer;
                    texture->isPointille = false;
                    DXF_Blocks(blockIndex)->LObjet.Append(texture);
                }
                VK_CATCH("DXF_Module:Read_DXF_Block_HatchHatch")
            });
    }
    VK_CATCH("DXF_Module:Read_DXF_Block_HatchHatch")
}

} // namespace DXF_Module
