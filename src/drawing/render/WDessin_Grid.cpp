// The drawing aids under the objects: the grid and the page breaks, drawn into the cached
// picture; and the snap lattice that pulls the cursor onto the grid's nodes.
//
// Both the drawn grid and the lattice pass through the drawing's user origin; their spacings
// are independent (grid_X and grid_Y for the drawn grid, pas_Grille for the lattice) and stored
// ready in drawing units.

#include "drawing/WDessin.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <cmath>

namespace {

constexpr double kIsoAngle = 0.5235987756; // 30 degrees

// Dash patterns of the grid, in pixels of the picture; vk::Graphics counts them in pen widths.
vk::Array<double> dashInPixels(double drawn, double blank, double penWidth)
{
    return vk::Array<double> { drawn / penWidth, blank / penWidth };
}

// The position of the first line of a family through the user origin: congruent, modulo the
// spacing, to the picture position of the origin, within a spacing of the picture's edge
// whichever side of the edge the drawing's origin lies (the picture's reserve reaches beyond it).
double firstLine(double scroll, double origin, double spacing)
{
    const double steps = scroll <= 0 ? std::floor(-scroll / spacing) + 1 : 1 - std::ceil(scroll / spacing);
    return steps * spacing + scroll - (std::floor(origin / spacing) + 1) * spacing + origin;
}

} // namespace

void WDessin::Dessine_Grid(vk::Graphics& g)
{
    try {
        const Data_Prefs& prefs = *w_Data_Prefs;
        const double z = Coef_Zoom;
        const bool iso = prefs.fl_Grid_Isometric;
        const double sx = iso ? prefs.grid_X * z * std::cos(kIsoAngle) : prefs.grid_X * z;
        const double sy = iso ? prefs.grid_Y * z * 2 * std::sin(kIsoAngle) : prefs.grid_Y * z;
        const int64_t divisions = prefs.grid_Divisions;
        const double ux = divisions >= 1 ? sx / static_cast<double>(divisions) : 0;
        const double uy = divisions >= 1 ? sy / static_cast<double>(divisions) : 0;
        // Too dense to read (a NaN spacing from a damaged setting counts as too dense too).
        if (!(sx >= 30) || !(sy >= 30))
            return;
        const int64_t n = (ux < 10 || uy < 10) ? 0 : divisions;

        // The picture bounds the grid, whatever graphics it is drawn into (the reserve its own).
        const double W = WP_Bounds ? WP_Bounds->width()
            : WPict                ? static_cast<double>(WPict->Width())
                                   : g.Width();
        const double H = WP_Bounds ? WP_Bounds->height()
            : WPict                ? static_cast<double>(WPict->Height())
                                   : g.Height();
        const vk::Color entryColour = g.DrawingColor();
        const double pen = static_cast<double>(hiDPI_scale);
        g.SetDrawingColor(Module1::Return_Color(prefs.grid_Color, prefs.grid_hexColor, 100));
        g.SetPenSize(pen);
        const vk::Array<double> majorDash = dashInPixels(5, 20, pen);
        const vk::Array<double> divisionDash = dashInPixels(2, 10, pen);
        const vk::Array<double> solid;

        // Dashed lines start on the grid's own phase rather than at the picture's edge, so that
        // their dashes stay on the drawing when the view scrolls.
        const double periodMajor = 25;
        const double periodDivision = 12;
        auto before = [](double start, double phase, double period) {
            return phase - std::ceil((phase - start) / period) * period;
        };
        // A dashed line from the edge, its pattern starting at `phase` (at or before the edge).
        auto major = [&](double x1, double y1, double x2, double y2, double phase) {
            if (prefs.fl_Grid_dotted) {
                g.SetLineDash(majorDash);
                const double start = x1 == x2 ? y1 : x1;
                g.SetLineDashOffset((start - phase) / pen);
                g.DrawLine(x1, y1, x2, y2);
                g.SetLineDashOffset(0);
                g.SetLineDash(solid);
            } else {
                g.DrawLine(x1, y1, x2, y2);
            }
        };

        const int64_t nx = static_cast<int64_t>(std::floor(W / sx)) + 1;
        int64_t ny = static_cast<int64_t>(std::floor(H / sy)) + 1;
        // The picture pixel of the drawing's origin; in a pass into the picture the pass's own.
        const double Dx = WP_Origin ? WP_Origin->x() : deltax * z;
        const double Dy = WP_Origin ? WP_Origin->y() : deltay * z;
        const double Ox = dx_origine * z;
        const double Oy = dy_origine * z;
        const double x0 = firstLine(Dx, Ox, sx);
        double y0 = firstLine(Dy, Oy, sy);
        // Where the dashes of vertical and horizontal lines start: on the picture's edge or just
        // before it, in step with the drawing.
        const double topM = before(0, Dy, periodMajor);
        const double topD = before(0, Dy, periodDivision);
        const double leftM = before(0, Dx, periodMajor);
        const double leftD = before(0, Dx, periodDivision);

        // Vertical lines, with the division lines left of the first major line.
        if (n >= 2 && x0 > ux) {
            g.SetLineDash(divisionDash);
            g.SetLineDashOffset(-topD / pen);
            const int64_t count = static_cast<int64_t>(std::floor(x0 / ux));
            for (int64_t k = 1; k <= count; ++k)
                g.DrawLine(x0 - static_cast<double>(k) * ux, 0, x0 - static_cast<double>(k) * ux, H);
            g.SetLineDashOffset(0);
            g.SetLineDash(solid);
        }
        for (int64_t i = 0; i <= nx; ++i) {
            const double x = x0 + static_cast<double>(i) * sx;
            major(x, 0, x, H, topM);
            if (n >= 2) {
                g.SetLineDash(divisionDash);
                g.SetLineDashOffset(-topD / pen);
                for (int64_t k = 2; k <= n; ++k)
                    g.DrawLine(
                        x + static_cast<double>(k - 1) * ux, 0, x + static_cast<double>(k - 1) * ux, H);
                g.SetLineDashOffset(0);
                g.SetLineDash(solid);
            }
        }

        if (!iso) {
            if (n >= 2 && y0 > uy) {
                g.SetLineDash(divisionDash);
                g.SetLineDashOffset(-leftD / pen);
                const int64_t count = static_cast<int64_t>(std::floor(y0 / uy));
                for (int64_t k = 1; k <= count; ++k)
                    g.DrawLine(0, y0 - static_cast<double>(k) * uy, W, y0 - static_cast<double>(k) * uy);
                g.SetLineDashOffset(0);
                g.SetLineDash(solid);
            }
            for (int64_t j = 0; j <= ny; ++j) {
                const double y = y0 + static_cast<double>(j) * sy;
                major(0, y, W, y, leftM);
                if (n >= 2) {
                    g.SetLineDash(divisionDash);
                    g.SetLineDashOffset(-leftD / pen);
                    for (int64_t k = 2; k <= n; ++k)
                        g.DrawLine(
                            0, y + static_cast<double>(k - 1) * uy, W, y + static_cast<double>(k - 1) * uy);
                    g.SetLineDashOffset(0);
                    g.SetLineDash(solid);
                }
            }
        } else {
            // Two slanted families at +30 and -30 degrees, rows sy apart, both through the
            // user origin; the row range is widened by the rise across the picture.
            const double P = 2 * sx;
            const double xs = firstLine(Dx, Ox, P) - P;
            const double r = (W - xs) * std::tan(kIsoAngle);
            ny = static_cast<int64_t>(std::floor((H + 2 * r) / sy)) + 1;
            y0 -= (std::floor(r / sy) + 1) * sy;
            for (int64_t j = 0; j <= ny; ++j) {
                const double y = y0 + static_cast<double>(j) * sy;
                major(xs, y, W, y + r, xs);
                major(xs, y, W, y - r, xs);
                if (n >= 2) {
                    g.SetLineDash(divisionDash);
                    for (int64_t k = 2; k <= n; ++k) {
                        const double yk = y + static_cast<double>(k - 1) * uy;
                        g.DrawLine(xs, yk, W, yk + r);
                        g.DrawLine(xs, yk, W, yk - r);
                    }
                    g.SetLineDashOffset(0);
                    g.SetLineDash(solid);
                }
            }
        }
        g.SetPenSize(1);
        g.SetDrawingColor(entryColour);
    }
    VK_CATCH("WDessin:Dessine_Grid")
}

void WDessin::Dessine_PageBreak(vk::Graphics& g)
{
    try {
        const vk::Color entryColour = g.DrawingColor();
        const double scale = static_cast<double>(hiDPI_scale);
        g.SetPenSize(2 * scale);
        g.SetDrawingColor(Module1::Couleur_Gris);
        const double z = Coef_Zoom;
        const double areaW = static_cast<double>(Largeur_Dessin_initiale);
        const double areaH = static_cast<double>(Hauteur_Dessin_initiale);

        if (PageW == 0 || PageH == 0) {
            if (Largeur_Dessin_initiale != 0 && Hauteur_Dessin_initiale != 0)
                g.DrawRectangle(0, 0, areaW * scale, areaH * scale);
        } else {
            // Pages across and down; a boundary within one unit of the far edge is left to
            // the edge's own line.
            auto pages = [](double area, double page) {
                int64_t count = static_cast<int64_t>(std::trunc(area / page));
                if (area - static_cast<double>(count) * page < 1)
                    count -= 1;
                return count;
            };
            const int64_t nH = pages(areaW, PageW);
            const int64_t nV = pages(areaH, PageH);
            // The picture position of a distance from the drawing's origin, as the objects lie.
            const double printX = static_cast<double>(Print_dx);
            const double printY = static_cast<double>(Print_dy);
            auto atX = [&](double units) {
                return WP_Origin ? (units + printX) * z + WP_Origin->x() : (units + deltax + printX) * z;
            };
            auto atY = [&](double units) {
                return WP_Origin ? (units + printY) * z + WP_Origin->y() : (units + deltay + printY) * z;
            };
            const double left = atX(0);
            const double top = atY(0);
            const double Wp = static_cast<double>(Largeur_Dessin) * scale;
            const double Hp = static_cast<double>(Hauteur_Dessin) * scale;
            const double gw = g.Width();
            const double gh = g.Height();

            auto vertical = [&](double x) {
                x = std::trunc(x);
                if (0 <= x && x <= gw)
                    g.DrawLine(x, top, x, top + Hp);
            };
            auto horizontal = [&](double y) {
                y = std::trunc(y);
                if (0 <= y && y <= gh)
                    g.DrawLine(left, y, left + Wp, y);
            };
            for (int64_t j = 0; j <= nH; ++j)
                vertical(atX(static_cast<double>(j) * PageW));
            vertical(left + Wp);
            for (int64_t i = 0; i <= nV; ++i)
                horizontal(atY(static_cast<double>(i) * PageH));
            horizontal(top + Hp);
        }
        g.SetPenSize(1);
        g.SetDrawingColor(entryColour);
    }
    VK_CATCH("WDessin:Dessine_PageBreak")
}

void WDessin::Attirance_Grille()
{
    try {
        if (!Module1::Fl_Attir_Grille)
            return;
        const int64_t tool = Module1::Outil_Courant();
        if (tool == Module1::Outil_Decoupe || tool == Module1::Outil_Coupe_Lignes
            || tool == Module1::Outil_Paralleles || tool == Module1::Outil_Chanfrein
            || tool == Module1::Outil_Conge || tool >= Module1::Outil_Cote_Rayon)
            return;
        double sx = w_Data_Prefs->pas_Grille;
        double sy = sx;
        if (w_Data_Prefs->fl_Grid_Isometric) {
            sx = w_Data_Prefs->pas_Grille * std::cos(kIsoAngle);
            sy = w_Data_Prefs->pas_Grille * std::sin(kIsoAngle);
        }
        if (sx == 0)
            sx = 0.001;
        if (sy == 0)
            sy = 0.001;
        const double ox = deltax + dx_origine;
        const double oy = deltay + dy_origine;
        Geometrie::X_Curseur = std::round((Geometrie::X_Curseur - ox) / sx) * sx + ox;
        Geometrie::Y_Curseur = std::round((Geometrie::Y_Curseur - oy) / sy) * sy + oy;
    }
    VK_CATCH("WDessin:Attirance_Grille")
}
