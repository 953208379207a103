// The preview of the radius and diameter tools, painted while the button is held on a circle
// (Fl_CoteRD): the measured line with the style's arrow heads and, outside the circle, the
// leader and its shoulder, as the release would build them, without the text. It draws onto
// the paint's context only (pen 1, black, white in dark mode, at every zoom) and adds nothing to
// the drawing. The heads leave their own pen behind, so the preview's pen is set again before
// the leader: all of the preview shows in the preview's colour.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/dimensions/RadiusDiameter_Construction.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "platform/graphics/Graphics.h"

#include <cmath>

void WDessin::Dessine_CoteRD_Temp(vk::Graphics& g, double x, double y)
{
    const bool diametre = Module1::Outil_Courant() == Module1::Outil_Cote_Diametre;
    const auto c = Cotes::Construit_Rayon_Diametre(*Liste_Objet(0), diametre, x, y);
    if (!c)
        return;
    const Data_Cote& style = *w_Data_Cote;
    const double angle = Geometrie::Angle2Pt(c->N.x(), c->N.y(), c->S.x(), c->S.y());
    const vk::Color couleur = Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir;
    auto crayon = [&] {
        g.SetPenSize(1);
        g.SetDrawingColor(couleur);
    };
    auto ecranX = [this](double px) { return (px + deltax) * Coef_Zoom; };
    auto ecranY = [this](double py) { return (py + deltay) * Coef_Zoom; };
    auto ligne = [&](double x1, double y1, double x2, double y2) {
        g.DrawLine(ecranX(x1), ecranY(y1), ecranX(x2), ecranY(y2));
    };

    crayon();
    ligne(c->S.x(), c->S.y(), c->N.x(), c->N.y());
    style.Cote_Fleche->Draw_Arrow(
        g, ecranX(c->N.x()), ecranY(c->N.y()), 1, angle, Coef_Zoom, 7, QString(), 100);
    if (diametre)
        style.Cote_Fleche->Draw_Arrow(
            g, ecranX(c->S.x()), ecranY(c->S.y()), 1, angle - M_PI, Coef_Zoom, 7, QString(), 100);
    if (Geometrie::Point_In_Oval(x, y, Liste_Objet(0)))
        return;
    crayon();
    ligne(c->N.x(), c->N.y(), x, y);
    if (style.Cote_L4 >= 1) {
        const double sens = style.Cote_Flag_RD_G ? -1.0 : 1.0;
        ligne(x, y, x + sens * static_cast<double>(style.Cote_L4), y);
    }
}
