// PENDING: the current-line crossings with ovals and rectangles belong to the geometry
// intersections, which replace these bodies with their own. Until then they follow that
// contract for the oval and rectangle objects only; the oval crossing's two other forms (on an
// ellipse given by its centre, radii and angle, and on a line given by its two points) are
// missing, and the hatch and texture clipping still cut their segments without them.

#include "geometry/Geometrie_Pending_Crossings.h"

#include "geometry/Geometrie_Core.h"
#include "geometry/Geometrie_State.h"
#include "model/Objet_4Poignees.h"
#include "platform/ErrorGuard.h"

#include <cmath>

namespace Geometrie {

namespace {

// Two crossings closer than this in x and in y are one.
constexpr double Tolerance_Croisement = 0.0001;

// Both module points turned by minus / plus the angle (degrees) about the drawing origin.
void Tourne_Points_Module(double angle, bool versLaForme)
{
    if (versLaForme) {
        Rotation_Inverse(X_Inter1, Y_Inter1, angle);
        Rotation_Inverse(X_Inter2, Y_Inter2, angle);
    } else {
        Rotation_Point(X_Inter1, Y_Inter1, angle);
        Rotation_Point(X_Inter2, Y_Inter2, angle);
    }
}

} // namespace

// clang-format off
bool Intersection_Ligne_Oval(const vk::Ref<Objet_4Poignees>& shape)
{
    VK_TRY
    {
        double cx = (shape->LPointsX(0) + shape->LPointsX(1)) / 2.0;
        double cy = (shape->LPointsY(0) + shape->LPointsY(1)) / 2.0;
        const double rx = (shape->LPointsX(1) - shape->LPointsX(0)) / 2.0;
        const double ry = (shape->LPointsY(1) - shape->LPointsY(0)) / 2.0;
        const double angle = shape->angle;
        // A flat ellipse has no crossing to offer.
        if (!(rx > 0.0 && ry > 0.0))
            return false;
        if (angle != 0.0) {
            Rotation_Inverse(cx, cy, angle);
            Tourne_Points_Module(angle, true);
        }
        if (std::abs(X_Inter1 - X_Inter2) > Tolerance) {
            // Sloped: the crossing with the greater x first; a tangent does not cross.
            const double m = (Y_Inter2 - Y_Inter1) / (X_Inter2 - X_Inter1);
            const double k = (Y_Inter1 - cy) - m * (X_Inter1 - cx);
            const double a = 1.0 / (rx * rx) + m * m / (ry * ry);
            const double b = 2.0 * m * k / (ry * ry);
            const double c = k * k / (ry * ry) - 1.0;
            const double d = b * b - 4.0 * a * c;
            if (!(d > 0.0))
                return false;
            const double s = std::sqrt(d);
            const double u1 = (s - b) * 0.5 / a;
            const double u2 = -(s + b) * 0.5 / a;
            X_Inter1 = cx + u1;
            Y_Inter1 = cy + m * u1 + k;
            X_Inter2 = cx + u2;
            Y_Inter2 = cy + m * u2 + k;
        } else {
            // Vertical: the upper crossing first; a tangent gives the point of contact twice.
            const double x = X_Inter1;
            if (!(cx - rx <= x && x <= cx + rx))
                return false;
            const double sousRacine = (1.0 - (x - cx) * (x - cx) / (rx * rx)) * ry * ry;
            if (sousRacine < 0.0) {
                if (angle != 0.0)
                    Tourne_Points_Module(angle, false);
                return false;
            }
            const double h = std::sqrt(sousRacine);
            X_Inter2 = x;
            Y_Inter2 = cy + h;
            X_Inter1 = x;
            Y_Inter1 = cy - h;
        }
        if (angle != 0.0)
            Tourne_Points_Module(angle, false);
        return true;
    }
    VK_CATCH("WDessin:Intersection_Ligne_Oval", false)
}

bool Intersection_Ligne_Rect(const vk::Ref<Objet_4Poignees>& shape)
{
    VK_TRY
    {
        double xmin = shape->LPointsX(0);
        double xmax = shape->LPointsX(1);
        double ymin = shape->LPointsY(0);
        double ymax = shape->LPointsY(1);
        const double angle = shape->angle;
        if (angle != 0.0) {
            // In the shape's own axes the box lies around its turned centre.
            double cx = (xmin + xmax) / 2.0;
            double cy = (ymin + ymax) / 2.0;
            const double demiLargeur = std::abs(xmax - xmin) / 2.0;
            const double demiHauteur = std::abs(ymax - ymin) / 2.0;
            Rotation_Inverse(cx, cy, angle);
            Tourne_Points_Module(angle, true);
            xmin = cx - demiLargeur;
            xmax = cx + demiLargeur;
            ymin = cy - demiHauteur;
            ymax = cy + demiHauteur;
        }

        bool premier = false;
        bool second = false;
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        // The first side hit gives the first crossing; a later one that differs from it the
        // second, the last such one winning.
        const auto touche = [&](double x, double y) {
            if (!premier) {
                x1 = x;
                y1 = y;
                premier = true;
            } else if (std::abs(x - x1) > Tolerance_Croisement || std::abs(y - y1) > Tolerance_Croisement) {
                x2 = x;
                y2 = y;
                second = true;
            }
        };
        if (std::abs(X_Inter1 - X_Inter2) > Tolerance) {
            const double m = (Y_Inter2 - Y_Inter1) / (X_Inter2 - X_Inter1);
            const double k = Y_Inter1 - m * X_Inter1;
            const double yGauche = m * xmin + k;
            if (ymin <= yGauche && yGauche <= ymax)
                touche(xmin, yGauche);
            const double yDroite = m * xmax + k;
            if (ymin <= yDroite && yDroite <= ymax)
                touche(xmax, yDroite);
            // A horizontal line meets only the left and right sides.
            if (m != 0.0) {
                const double xHaut = (ymin - k) / m;
                if (xmin <= xHaut && xHaut <= xmax)
                    touche(xHaut, ymin);
                const double xBas = (ymax - k) / m;
                if (xmin <= xBas && xBas <= xmax)
                    touche(xBas, ymax);
            }
        } else if (xmin <= X_Inter1 && X_Inter1 <= xmax) {
            touche(X_Inter1, ymin);
            x2 = X_Inter2;
            y2 = ymax;
            second = true;
        }

        if (premier) {
            X_Inter1 = x1;
            Y_Inter1 = y1;
        }
        if (second) {
            X_Inter2 = x2;
            Y_Inter2 = y2;
        } else {
            X_Inter2 = X_Inter1;
            Y_Inter2 = Y_Inter1;
        }
        if (angle != 0.0)
            Tourne_Points_Module(angle, false);
        return premier;
    }
    VK_CATCH("WDessin:Intersection_Ligne_Rect", false)
}
// clang-format on

} // namespace Geometrie
