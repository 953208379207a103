// Chained linear dimensions (the multiple dimension tool): after the chain's first dimension,
// every press adds one dimension measured from the chain's attach end B (Clic_x2, Clic_y2) to
// the press carried onto the chain's line, with one extension line at the new end, and moves B
// there. A (Clic_x1, Clic_y1) is the chain line's other end; when the press lies nearer to A the
// two ends are exchanged first, so that the chain grows at the end the user works at.
//
// In the plain grid the builder (DoLigneCote) makes the value text and the dimension line; in
// the isometric grid this step makes them itself, with the extension lines along the grid's
// 30° axes in the directions sensx, sensy that the chain's first dimension chose. A line counts
// as vertical by exact equality of its x in the plain grid and within 0.00001 in the isometric
// one. Which ends and where the new end lies are chosen by the routine the chain's rubber band
// uses (LinearDimension_Construction.h). The new objects are filed at the end of the active layer; grouping
// them, the undo snapshot and the redraw are the chain's end's, in the mouse-down event.

#include "drawing/WDessin.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/dimensions/Dimension_Style.h"
#include "drawing/dimensions/LinearDimension_Construction.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <QPointF>

#include <cmath>
#include <utility>

namespace {

using Geometrie::Degres_Par_Radian;

} // namespace

// One stable merge: the objects of the active layer's range stay, the new ones follow them,
// and everything after moves up by their number.
void WDessin::Range_Cote_Dans_Calque_Actif(int64_t nb0)
{
    const int64_t k = Dim_Liste - nb0;
    if (k <= 0)
        return;
    int64_t p = 1;
    for (int64_t i = 0; i <= Actif_Layer; ++i)
        p += Tab_Layers(i)->nombre_object;
    if (p > nb0 + 1)
        return;
    vk::Array<std::shared_ptr<Objet_Dessin>> liste;
    for (int64_t i = 0; i < p; ++i)
        liste.Append(Liste_Objet(i));
    for (int64_t i = nb0 + 1; i <= Dim_Liste; ++i)
        liste.Append(Liste_Objet(i));
    for (int64_t i = p; i <= nb0; ++i)
        liste.Append(Liste_Objet(i));
    Liste_Objet = liste;
    for (int64_t j = 1; j <= NbSelected; ++j) {
        int64_t& index = Liste_Selected(j);
        if (index > nb0)
            index = p + (index - nb0 - 1);
        else if (index >= p)
            index += k;
    }
    Tab_Layers(Actif_Layer)->nombre_object += k;
    for (int64_t i = Actif_Layer + 1; i <= Tab_Layers.LastIndex(); ++i)
        Tab_Layers(i)->first_object += k;
}

// What a dimension made before an error goes into the active layer, so that the list keeps its
// layer order and nothing stays outside every layer; the error is the caller's to report.
void WDessin::Range_Cote_Apres_Erreur(int64_t nb0) noexcept
{
    try {
        Range_Cote_Dans_Calque_Actif(nb0);
    } catch (const vk::RuntimeException&) {
    }
}

void WDessin::Continue_CoteLineaire()
{
    const int64_t nb0 = Dim_Liste;
    bool filed = false;
    try {
        const Data_Cote& style = *w_Data_Cote;
        const Cotation::FlechesDuStyle fleches(style);
        const double X = Geometrie::X_Curseur - deltax;
        const double Y = Geometrie::Y_Curseur - deltay;
        const double L1 = static_cast<double>(style.Cote_L1);
        const double L2 = static_cast<double>(style.Cote_L2);
        const double L3 = static_cast<double>(style.Cote_L3);
        const bool fixed = style.Cote_L2Fixed;
        const auto exchangeEnds = [this] {
            std::swap(Clic_x1, Clic_x2);
            std::swap(Clic_y1, Clic_y2);
        };

        if (w_Data_Prefs->fl_Grid_Isometric) {
            const double S = static_cast<double>(style.Cote_TextSize);
            const double t = style.Cote_Tolerance == 2 ? S / 2 : 0.0;
            const bool turned = style.Cote_Flag_Tournetexte;
            const Cotes::Construction_Maillon link = Cotes::Construit_Maillon(
                QPointF(Clic_x1, Clic_y1), QPointF(Clic_x2, Clic_y2), QPointF(X, Y), true, sensx, sensy);
            const double fx = link.F.x();
            const double fy = link.F.y();
            double ex; // the extension direction
            double ey;
            if (link.Cas == Cotes::Cas_Maillon::Iso_Verticale) {
                if (link.Echange)
                    std::swap(Clic_y1, Clic_y2);
                const double middle = (fy + Clic_y2) / 2 + S / 2;
                Add_Texte_Cote(Texte_Valeur_Cote(std::abs(Clic_y2 - fy)), Clic_x2 - 3 - t,
                    turned ? middle - 5 : middle, turned ? 1 : 2, turned ? 270 : 0);
                ex = sensx * std::cos(Cotes::Angle_Iso);
                ey = sensy * std::sin(Cotes::Angle_Iso);
            } else {
                // A horizontal line is no isometric axis: the press meets it nowhere along the
                // opposite slope.
                if (link.Cas == Cotes::Cas_Maillon::Aucun) {
                    vk::ui().beep();
                    return;
                }
                const double theta = std::atan((Clic_y2 - Clic_y1) / (Clic_x2 - Clic_x1));
                if (link.Echange)
                    exchangeEnds();
                Add_Texte_Cote(Texte_Valeur_Cote(Geometrie::Distance(Clic_x2, Clic_y2, fx, fy)),
                    (Clic_x2 + fx) / 2 + 3 * std::sin(theta), (Clic_y2 + fy) / 2 - 3 * std::cos(theta) - t, 1,
                    turned ? theta * Degres_Par_Radian : 0);
                ex = sensx * std::cos(Cotes::Angle_Iso);
                ey = -sensy * std::sin(Cotes::Angle_Iso);
            }
            Add_Ligne_Cote(Clic_x2, Clic_y2, fx, fy, true, true);
            if (fixed)
                Add_Ligne_Attache(fx - L2 * ex, fy - L2 * ey, fx + L1 * ex, fy + L1 * ey);
            else
                Add_Ligne_Attache(X + L3 * ex, Y + L3 * ey, fx + L1 * ex, fy + L1 * ey);
            Clic_x2 = fx;
            Clic_y2 = fy;
        } else {
            const Cotes::Construction_Maillon link = Cotes::Construit_Maillon(
                QPointF(Clic_x1, Clic_y1), QPointF(Clic_x2, Clic_y2), QPointF(X, Y), false, sensx, sensy);
            if (link.Cas == Cotes::Cas_Maillon::Aucun) {
                vk::ui().beep();
                return;
            }
            if (link.Cas != Cotes::Cas_Maillon::Oblique) {
                // A vertical or horizontal chain: "along" is the chain's direction, "across" the
                // other one; the new end is the press's position along the chain.
                const bool vertical = link.Cas == Cotes::Cas_Maillon::Verticale;
                double& along1 = vertical ? Clic_y1 : Clic_x1;
                double& along2 = vertical ? Clic_y2 : Clic_x2;
                const double across1 = vertical ? Clic_x1 : Clic_y1;
                const double across = vertical ? Clic_x2 : Clic_y2;
                const double pressAlong = vertical ? Y : X;
                const double pressAcross = vertical ? X : Y;
                const auto at
                    = [vertical](double a, double c) { return vertical ? QPointF(c, a) : QPointF(a, c); };
                const auto extension = [&](double from, double to) {
                    const QPointF e = at(pressAlong, from);
                    const QPointF g = at(pressAlong, to);
                    Add_Ligne_Attache(e.x(), e.y(), g.x(), g.y());
                };
                if (link.Echange)
                    std::swap(along1, along2);
                const QPointF f = link.F;
                const QPointF b = at(along2, across);
                DoLigneCote(f.x(), f.y(), b.x(), b.y(), f.x(), f.y(), true, true, QString());
                if (fixed) {
                    // L1 passes the dimension line away from the chain's far side.
                    if (L1 + L2 > 0) {
                        if (across1 > pressAcross)
                            extension(across + L1, across - L2);
                        else
                            extension(across + L2, across - L1);
                    }
                } else {
                    const double sigma = across - pressAcross < 0 ? -1.0 : 1.0;
                    extension(across + sigma * L1, pressAcross + sigma * L3);
                }
                along2 = pressAlong;
            } else {
                // An oblique chain: the new end is the foot of the perpendicular from the press.
                const double a = Geometrie::Angle2Pt(Clic_x1, Clic_y1, Clic_x2, Clic_y2);
                const double fx = link.F.x();
                const double fy = link.F.y();
                if (link.Echange)
                    exchangeEnds();
                DoLigneCote(fx, fy, Clic_x2, Clic_y2, fx, fy, true, true, QString());
                Clic_x2 = fx;
                Clic_y2 = fy;
                const double d = Geometrie::Dist_Point_Line(X, Y, Clic_x1, Clic_y1, fx, fy);
                // E passes the dimension line by L1 on the side away from the press.
                const double nx = std::sin(a);
                const double ny = -std::cos(a);
                double eps = 1.0;
                if (!(Geometrie::Distance(fx + L1 * nx, fy + L1 * ny, X, Y) > d))
                    eps = -1.0;
                const double reach = fixed ? L2 : d - L3;
                if (L1 + L2 > 0 || !fixed)
                    Add_Ligne_Attache(
                        fx + eps * L1 * nx, fy + eps * L1 * ny, fx - eps * reach * nx, fy - eps * reach * ny);
            }
        }

        Range_Cote_Dans_Calque_Actif(nb0);
        filed = true;
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);
    } catch (const vk::RuntimeException& e) {
        if (!filed)
            Range_Cote_Apres_Erreur(nb0);
        vk::reportError(&e, QStringLiteral("WDessin:Continue_CoteLineaire"));
    }
}
