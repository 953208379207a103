// Divide: asks for a number of parts and replaces every selected segment, arc, box, oval, polygon,
// Bezier curve and spline by that many pieces of equal length (equal sweep for an arc). The
// pieces are made on the active layer, in the source's stroke, fill and dash, each with both of
// its arrow heads, fully opaque, in the source's outermost group; they are left selected.
// Texts, pictures and textures stay as they are, selected. One undo state.
//
// The prompt offers the number of the last division made in this window: the number-entry
// window fills its field from the regular polygon's number of sides, which the command lends it
// and always gives back. A number below 2, or one too large to make, changes nothing.
//
// An error part-way is reported; what was divided so far stays, and the list is put back in
// layer order with its selection made again, so that the drawing stays whole.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/conversion/Conversion.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <vector>

namespace Conversion {

namespace {

// What every piece takes from its source, once it is made and selected.
void styleDePiece(Objet_Dessin& piece, Objet_Dessin& source)
{
    piece.isSelected = true;
    Copie_Tirets(piece, source);
    Copie_Fleches(piece, source);
    Donne_Groupe_Externe(piece, source);
}

} // namespace

bool Divise_Ligne(WDessin& w, int64_t n, int64_t parts)
{
    const std::shared_ptr<Objet_Dessin> source = w.Liste_Objet(n);
    const double x0 = source->LPointsX(0);
    const double y0 = source->LPointsY(0);
    const double x1 = source->LPointsX(1);
    const double y1 = source->LPointsY(1);
    const double dx = (x1 - x0) / static_cast<double>(parts);
    const double dy = (y1 - y0) / static_cast<double>(parts);
    const QString hex = source->Rares().hexColorLine;
    double x = x0;
    double y = y0;
    for (int64_t i = 1; i <= parts; ++i) {
        // Each end is the one before plus the step; the last is the source's own end.
        const double ex = i == parts ? x1 : x + dx;
        const double ey = i == parts ? y1 : y + dy;
        const int64_t before = w.Dim_Liste;
        w.Add_Line(x, y, ex, ey, source->Ep_Trait, source->CLine, hex, false, false, false, 100);
        styleDePiece(*Objet_Ajoute(w, before), *source);
        x = ex;
        y = ey;
    }
    return true;
}

bool Divise_Arc(WDessin& w, int64_t n, int64_t parts)
{
    const std::shared_ptr<Objet_Dessin> source = w.Liste_Objet(n);
    const double cx = source->LPointsX(0);
    const double cy = source->LPointsY(0);
    const double rx = source->LPointsX(1);
    const double ry = source->LPointsY(2);
    const double sweep = source->LPointsX(2) / static_cast<double>(parts);
    double start = source->LPointsY(1);
    for (int64_t i = 1; i <= parts; ++i) {
        const int64_t before = w.Dim_Liste;
        w.Add_Arc(cx, cy, rx, ry, start, sweep, source->Ep_Trait, source->CLine, source->Rares().hexColorLine,
            source->CFond, source->Rares().hexColorBack, source->isRempli, false, false, false, 100, 100);
        styleDePiece(*Objet_Ajoute(w, before), *source);
        start += sweep;
    }
    return true;
}

} // namespace Conversion

namespace {

bool divisibleCommeContour(const Objet_Dessin* o)
{
    return dynamic_cast<const Objet_Rect*>(o) || dynamic_cast<const Objet_RRect*>(o)
        || dynamic_cast<const Objet_Oval*>(o) || dynamic_cast<const Objet_Polygon*>(o)
        || dynamic_cast<const Objet_Spline*>(o);
}

} // namespace

void WDessin::DoDivide()
{
    // The regular polygon's number of sides comes back however the command ends.
    struct Rendu {
        int64_t& field;
        const int64_t value;
        ~Rendu() { field = value; }
    } sides { regPoly_nbSides, regPoly_nbSides };
    try {
        regPoly_nbSides = NbPartsToDivide;
        const Conversion::Nombre_Saisi asked
            = Conversion::Demande_Nombre(Translation::dc_diviser(), Translation::dc_NbParts(), std::nullopt);
        if (asked.refused || asked.value < 2)
            return;
        NbPartsToDivide = asked.value;
        // The sources divided leave the list together at the end of the walk, which gives the
        // list that taking each out at once would give.
        std::vector<char> divided(static_cast<size_t>(Dim_Liste) + 1, 0);
        try {
            for (int64_t n = Dim_Liste; n >= 1; --n) {
                const Objet_Dessin* object = Liste_Objet(n).get();
                if (!object->isSelected)
                    continue;
                if (dynamic_cast<const Objet_Line*>(object))
                    divided[n] = Conversion::Divise_Ligne(*this, n, NbPartsToDivide);
                else if (dynamic_cast<const Objet_Arc*>(object))
                    divided[n] = Conversion::Divise_Arc(*this, n, NbPartsToDivide);
                else if (divisibleCommeContour(object))
                    divided[n] = Conversion::Divise_Contour(*this, n, NbPartsToDivide);
            }
            Conversion::Retire_Objets(*this, divided);
        } catch (const vk::RuntimeException& e) {
            // What was divided stays: the sources divided go, the pieces made join their layers
            // and the selection, and the change is marked and can be undone.
            vk::reportError(&e, QStringLiteral("WDessin:DoDivide"));
            Conversion::Retire_Objets(*this, divided);
            Ordonne_Liste();
            Conversion::Reconstruit_Selection(*this);
            UpdateWPictAndRedraw();
            Empile_Undo();
            return;
        }
        Ordonne_Liste();
        Conversion::Reconstruit_Selection(*this);
        if (NbSelected > 0) {
            w_Data_Prefs->echelle
                = Affichage_Palettes::Donnees(*this, *Liste_Objet(Liste_Selected(NbSelected)));
        } else {
            // Nothing to show: the selection frame at index 0 must not lend its scale.
            Efface_EditPalette(true);
        }
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);
        UpdateWPictAndRedraw();
        Empile_Undo();
    }
    VK_CATCH("WDessin:DoDivide")
}
