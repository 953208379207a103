// A text's measures at any size (DXF_TextMeasure.h).

#include "dxf/DXF_TextMeasure.h"

namespace DXF_Module {

DXF_Measuring DXF_Measuring_Of(double size)
{
    // The negated test also sends a NaN size this way, with factor 1.
    if (!(size > DXF_Measured_Size_Max))
        return { size, 1.0 };
    // A size of 2500 is measured at 1000 with the factor 2.5.
    return { DXF_Measured_Size_Max, size / DXF_Measured_Size_Max };
}

Creation::MesureTexte DXF_Text_Measure(
    const QString& text, double size, const QString& font, bool bold, bool italic)
{
    const DXF_Measuring at = DXF_Measuring_Of(size);
    Creation::MesureTexte m = Creation::Mesure_Texte(text, at.size, font, bold, italic, false);
    // The first return of DXF_Measuring_Of gives exactly 1.0, so the exact comparison is enough.
    if (at.factor != 1.0) {
        m.largeur *= at.factor;
        m.hauteur *= at.factor;
        m.ascendante *= at.factor;
    }
    return m;
}

} // namespace DXF_Module
