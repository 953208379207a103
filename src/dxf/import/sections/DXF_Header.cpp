// The HEADER section: of the drawing's variables the import takes six. A variable is a pair
// naming it followed by the pairs of its value; when an expected group is missing, the pair read
// in its place is looked at again as an ordinary header pair (the pair is held back).

#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "geometry/core/Geometrie_Core.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace DXF_Module {

namespace {

using Geometrie::Pi;

// A size of the file as a whole number: cut toward zero, held within the integers a drawing
// size can take; what is not a number gives 0.
int64_t Taille_Entiere(double value)
{
    constexpr double limit = 1e15;
    if (!std::isfinite(value))
        return std::isnan(value) ? 0 : (value > 0 ? int64_t(limit) : -int64_t(limit));
    return int64_t(std::trunc(std::clamp(value, -limit, limit)));
}

} // namespace

double DXF_UCS_Angle(double x, double y)
{
    // x = 0 gives pi / 2 through the infinite quotient; x = y = 0 gives no number at all, and
    // the finishing step turns nothing then.
    const double a = std::atan(std::fabs(y / x));
    if (x < 0 && y < 0)
        return Pi + a;
    double angle = x < 0 ? Pi - a : a;
    return y < 0 ? -angle : angle;
}

void Read_DXF_Header(DXF_Stream& stream)
{
    try {
        DXF_UCSAngle = 0;
        bool takeNewPair = true;
        // Reads the pair of an expected group; when it is another, holds it back.
        const auto expect = [&](int64_t code) {
            Read_DXF_Pair(stream);
            if (DXF_Code.toInt() == code)
                return true;
            takeNewPair = false;
            return false;
        };
        // A variable is named in group 9; the section ends at (0, ENDSEC).
        const auto variable
            = [](QLatin1StringView name) { return DXF_Code.toInt() == 9 && DXF_Value.is(name); };
        for (;;) {
            if (takeNewPair)
                Read_DXF_Pair(stream);
            takeNewPair = true;
            if (variable(QLatin1StringView("$LIMMAX"))) {
                if (expect(10)) {
                    DXF_LimMaxX = DXF_Value.toDouble();
                    if (expect(20)) {
                        DXF_LimMaxY = DXF_Value.toDouble();
                        WDessin& drawing = *Module1::Dernier_Dessin;
                        drawing.Largeur_Dessin = Taille_Entiere(DXF_LimMaxX);
                        drawing.Hauteur_Dessin = Taille_Entiere(DXF_LimMaxY);
                    }
                }
            } else if (variable(QLatin1StringView("$LIMMIN"))) {
                if (expect(10))
                    expect(20);
            } else if (variable(QLatin1StringView("$LTSCALE"))) {
                // Consumed whatever its code. The file's dashes are its line types' lengths
                // times this scale, and DXF_LTScale divides them: a scale of 2 halves the
                // divisor. A scale of 0 or below, or no number, would make every dash nothing
                // or infinite: it is left out.
                Read_DXF_Pair(stream);
                const double scale = DXF_Value.toDouble();
                if (DXF_Code.toInt() == 40 && std::isfinite(scale) && scale > 0)
                    DXF_LTScale /= scale;
            } else if (variable(QLatin1StringView("$DWGCODEPAGE"))) {
                if (expect(3))
                    DXF_Set_Code_Page(DXF_Value.text());
            } else if (variable(QLatin1StringView("$LWDISPLAY"))) {
                // Whether the file shows its lineweights, which the drawing's exports say again;
                // an external reference's is not the drawing's.
                if (expect(290) && !Fl_DXF_InXRef)
                    Module1::Dernier_Dessin->mFilePlacement.lineweightDisplay
                        = DXF_Value.toInt() != 0 ? 1 : 0;
            } else if (variable(QLatin1StringView("$UCSXDIR"))) {
                if (expect(10)) {
                    const double x = DXF_Value.toDouble();
                    if (expect(20))
                        DXF_UCSAngle = DXF_UCS_Angle(x, DXF_Value.toDouble());
                }
            } else if (variable(QLatin1StringView("$MEASUREMENT"))) {
                if (expect(70))
                    DXF_Metric = DXF_Value.toInt() != 0;
            } else if (variable(QLatin1StringView("$CLAYER"))) {
                // The layers of an external reference are not the main file's.
                if (expect(8) && !Fl_DXF_InXRef)
                    DXF_CurrentLayer = DXF_Name(DXF_Value);
            }
            if ((DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("ENDSEC"))) || stream.EndOfFile())
                return;
        }
    }
    VK_CATCH("DXF_Module:Read_DXF_Header")
}

} // namespace DXF_Module
