// The hatch fill of the selection: the regions that the selected outlines enclose each get their
// hatch lines, laid by the routine of their kind and cut out where another region lies, as one
// new standing texture object per region. Placing the new objects on a layer, the redraw and the
// undo step are the caller's (the Hatches command, the property-list import).

#include "drawing/WDessin.h"

#include "drawing/hatching/Remplissage_Regions.h"

// Angles in radians. Fails as the fill's region step does: the drawing back as it was on entry.
void WDessin::Hachure_Objets(double angle1, double spacing1, double spacing2, double angle2, double spacing3,
    double spacing4, double marginX, double marginY)
{
    Remplissage::Regions(*this, [&](int64_t region, const Remplissage::Boite& b) {
        const QString kind = Return_Type_Objet(region);
        if (kind == QLatin1String("O_Oval"))
            Hachure_Oval(b.xmin, b.ymin, b.xmax, b.ymax, angle1, spacing1, spacing2, angle2, spacing3,
                spacing4, Liste_Objet(region));
        else if (kind == QLatin1String("O_Polygon"))
            Hachure_Polygon(b.xmin, b.ymin, b.xmax, b.ymax, angle1, spacing1, spacing2, angle2, spacing3,
                spacing4, region, marginX, marginY);
        else if (kind == QLatin1String("O_Arc"))
            Hachure_Arc(b.xmin, b.ymin, b.xmax, b.ymax, angle1, spacing1, spacing2, angle2, spacing3,
                spacing4, region);
    });
}
