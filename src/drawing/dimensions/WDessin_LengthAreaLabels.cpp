// The "Length, area and center" command: every selected object gets text labels with its
// length ("L = "), perimeter ("P = ") and area ("S = "), in the drawing's display unit
// (w_Data_Prefs: unite, echelle, nb_virgule, frac_Denominator, fl_Affiche_Unite), written from
// the middle of its bounding box downwards, one line s_DFSize + 3 below the other. A polygon
// also gets a mark at the centroid of its area (a cross and a circle, grouped) and, while Alt is
// held, a line telling whether it is closed. The labels are plain texts, independent of the
// object they measure.
//
// The new objects are appended during the loop, so that the selection's indices stay valid,
// and filed under their layer once at the end (a merge of the appended tail into the layers'
// runs, linear in the drawing). One redraw and one undo state, whatever the selection. When an
// error stops the loop, the labels already made are still filed, the selection cleared and the
// cursor given back before the error is reported, so that the object list keeps its layer
// order and the wait cursor does not stay.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/tools/Tool_Attributes.h"
#include "geometry/core/Geometrie_Polygones.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <exception>

namespace {

// Square inches per square metre: the area of the fractional-inch unit is written in decimal
// square inches.
constexpr double Pouces_Carres_Par_Metre_Carre = 1550.0031000062;
// Half the stroke of the centroid cross and the radius of its circle, in drawing units.
constexpr double Demi_Croix = 26.0;
constexpr double Rayon_Cercle = 13.0;
constexpr double Epaisseur_Marque = 0.35;
constexpr int64_t Couleur_Marque = 7; // black in the standard palette

struct Unites_Label {
    QString longueur;
    QString surface;
};

// The unit texts of a length and of an area; none for a code outside the table.
Unites_Label Unites_Des_Labels(double unite)
{
    if (unite == -1)
        return { QStringLiteral(" pixel"), QStringLiteral(" pixel2") };
    if (unite == -2 || unite == -4)
        return { QStringLiteral(" ft"), QStringLiteral(" sq ft") };
    if (unite == -3 || unite == -5)
        return { QStringLiteral(" in"), QStringLiteral(" sq in") };
    if (unite == 0.001)
        return { QStringLiteral(" km"), QStringLiteral(" km2") };
    if (unite == 1)
        return { QStringLiteral(" m"), QStringLiteral(" m2") };
    if (unite == 100)
        return { QStringLiteral(" cm"), QStringLiteral(" cm2") };
    if (unite == 1000)
        return { QStringLiteral(" mm"), QStringLiteral(" mm2") };
    return {};
}

// A length in the display unit (value = measure × f): feet and inches for -4, inches for -5,
// otherwise a decimal with the drawing's number of decimals. Codes that settings never hold
// (below -4 but neither -4 nor -5) are written as decimals too.
QString Texte_Longueur(const Data_Prefs& prefs, double value)
{
    if (prefs.unite == -4)
        return Module1::DecimalToFractionalFeet(value, prefs.frac_Denominator, false);
    if (prefs.unite == -5)
        return Module1::DecimalToFractionalFeet(value, prefs.frac_Denominator, true);
    return Module1::rtoa(value, prefs.nb_virgule, false);
}

// An area in the display unit from the measure in square metres (or scaled pixels): decimal
// square inches for -5, otherwise the measure times f².
QString Texte_Surface(const Data_Prefs& prefs, double area, double f)
{
    if (prefs.unite == -5)
        return Module1::rtoa(Pouces_Carres_Par_Metre_Carre * area, prefs.nb_virgule, false);
    return Module1::rtoa(area * f * f, prefs.nb_virgule, false);
}

} // namespace

void WDessin::DoLengthArea()
{
    try {
        const Module1::WaitCursor waiting;

        // The loop's error is reported after the closing steps have put the list in order.
        std::exception_ptr erreur;
        try {
            Ecrit_Labels_Longueur_Surface();
        } catch (const vk::RuntimeException&) {
            erreur = std::current_exception();
        }

        const int64_t ranges = ObjetsHierarchises();
        if (ranges < Dim_Liste)
            Hierarchise_Objets(ranges + 1);
        for (int64_t i = 1; i <= Dim_Liste; ++i)
            Liste_Objet(i)->isSelected = false;
        Vide_Liste_Selection();
        UpdateWPictAndRedraw();
        Update_Mouse_Cursor();
        Empile_Undo();

        if (erreur)
            std::rethrow_exception(erreur);
    }
    VK_CATCH("WDessin:DoLengthArea")
}

void WDessin::Ecrit_Labels_Longueur_Surface()
{
    const Data_Prefs& prefs = *w_Data_Prefs;
    const Outils::Attributs_Creation attributs = Outils::Attributs_Palette();
    const double pas = static_cast<double>(prefs.s_DFSize + 3);
    const Unites_Label unites = Unites_Des_Labels(prefs.unite);
    double k = 0.0;
    double f = 0.0;
    Module1::Calcul_Coef_Unite(k, f, prefs.unite, prefs.echelle, false);

    auto label = [&](const QString& text, double x, double y) {
        Add_String(text, x, y, static_cast<double>(prefs.s_DFSize), 1, false, false, false, attributs.LColor,
            attributs.hexColorLine, attributs.FColor, attributs.hexColorBack, prefs.s_DFName, false, false,
            0.0, attributs.lineOpacity, attributs.fillOpacity);
    };
    auto avecUnite = [&](const QString& number, const QString& unit) {
        return prefs.fl_Affiche_Unite ? number + unit : number;
    };

    // The selection's indices stay valid: new objects only go to the end of the list.
    const int64_t nbSelected = NbSelected;
    for (int64_t i = 1; i <= nbSelected; ++i) {
        const vk::Ref<Objet_Dessin> o = Liste_Objet(Liste_Selected(i));
        const double x = (o->Min_x + o->Max_x) * 0.5;
        double y = (o->Min_y + o->Max_y) * 0.5;

        // A measure that is not above 0 (none, -1, or not a number), or infinite in the unit shown
        // (a damaged object), writes no line.
        const auto montre = [](double shown) { return shown > 0 && std::isfinite(shown); };
        const double longueur = o->Longueur_Objet(k);
        if (montre(longueur * f)) {
            label(QStringLiteral("L = ") + avecUnite(Texte_Longueur(prefs, longueur * f), unites.longueur), x,
                y);
            y += pas;
        }
        const double perimetre = o->Perimetre_Objet(k);
        if (montre(perimetre * f)) {
            label(QStringLiteral("P = ") + avecUnite(Texte_Longueur(prefs, perimetre * f), unites.longueur),
                x, y);
            y += pas;
        }
        const double surface = o->Surface_Objet(k);
        if (montre(surface * f * f))
            label(QStringLiteral("S = ") + avecUnite(Texte_Surface(prefs, surface, f), unites.surface), x, y);

        if (dynamic_cast<Objet_Polygon*>(o.get()) == nullptr)
            continue;
        if (const std::optional<QPointF> c = Geometrie::Calcul_Center(o->LPointsX, o->LPointsY))
            Marque_Centre(c->x(), c->y());
        if (IsOptionKeyDown()) {
            y += pas;
            label(Geometrie::Contour_Ferme(o->LPointsX, o->LPointsY) ? Translation::dc_Closed()
                                                                     : Translation::dc_Closed_Not(),
                x, y);
        }
    }
}

// The centroid mark, a cross 52 long and a circle 26 across, made one new group. Only an object
// that was really made joins the group: a creation that failed leaves the user's objects alone.
void WDessin::Marque_Centre(double cx, double cy)
{
    Nb_groupe += 1;
    auto grouper = [this](int64_t avant) {
        if (Dim_Liste <= avant)
            return;
        Objet_Dessin& o = *Liste_Objet(Dim_Liste);
        o.isGrouped = true;
        o.Num_Group.Append(Nb_groupe);
    };
    int64_t avant = Dim_Liste;
    Add_Line(cx - Demi_Croix, cy, cx + Demi_Croix, cy, Epaisseur_Marque, Couleur_Marque, QString(), false,
        false, false, 100);
    grouper(avant);
    avant = Dim_Liste;
    Add_Line(cx, cy - Demi_Croix, cx, cy + Demi_Croix, Epaisseur_Marque, Couleur_Marque, QString(), false,
        false, false, 100);
    grouper(avant);
    avant = Dim_Liste;
    Add_Oval(cx - Rayon_Cercle, cy - Rayon_Cercle, cx + Rayon_Cercle, cy + Rayon_Cercle, Epaisseur_Marque,
        Couleur_Marque, QString(), 0, QString(), false, 100, 100);
    grouper(avant);
}
