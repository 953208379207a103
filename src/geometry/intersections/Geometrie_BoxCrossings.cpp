#include "geometry/intersections/Geometrie_BoxCrossings.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/intersections/Geometrie_EllipseLine.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_4Poignees.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace Geometrie {

namespace {

// Two crossings of a rectangle closer than this in x and in y are one.
constexpr double Tolerance_Croisement = 0.0001;

// Both module points turned by minus the angle (degrees) about the drawing origin: into the
// axes of a shape turned by that angle.
void Points_Module_Vers_Forme(double angle)
{
    Rotation_Inverse(X_Inter1, Y_Inter1, angle);
    Rotation_Inverse(X_Inter2, Y_Inter2, angle);
}

// The opposite turn: back into the drawing's axes.
void Points_Module_Vers_Dessin(double angle)
{
    Rotation_Point(X_Inter1, Y_Inter1, angle);
    Rotation_Point(X_Inter2, Y_Inter2, angle);
}

} // namespace

bool Intersection_Ligne_Oval(double cx, double cy, double rx, double ry, double angle)
{
    try {
        const bool tourne = angle != 0.0;
        if (tourne) {
            Rotation_Inverse(cx, cy, angle);
            Points_Module_Vers_Forme(angle);
        }
        if (std::abs(X_Inter1 - X_Inter2) > Tolerance) {
            // Sloped: the crossing with the greater x first; a tangent does not cross.
            Croisements_Ligne_Ellipse c {};
            if (!Croisements_Ellipse_Pente(X_Inter1, Y_Inter1, X_Inter2, Y_Inter2, cx, cy, rx, ry, c))
                return false;
            // A zero radius gives points that are not numbers: no crossing.
            if (!(std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2)))
                return false;
            X_Inter1 = c.x1;
            Y_Inter1 = c.y1;
            X_Inter2 = c.x2;
            Y_Inter2 = c.y2;
        } else {
            // Vertical: the crossing with the smaller y first; a tangent gives its point twice.
            const double x = X_Inter1;
            if (!(cx - rx <= x && x <= cx + rx))
                return false;
            const double carre = Carre_Demi_Corde_Verticale(x, cx, rx, ry);
            if (!(carre >= 0.0)) {
                // Below 0 through rounding, or not a number (a zero radius).
                if (tourne)
                    Points_Module_Vers_Dessin(angle);
                return false;
            }
            const double h = std::sqrt(carre);
            X_Inter2 = x;
            Y_Inter2 = cy + h;
            X_Inter1 = x;
            Y_Inter1 = cy - h;
        }
        if (tourne)
            Points_Module_Vers_Dessin(angle);
        return true;
    }
    VK_CATCH("WDessin:Intersection_Ligne_Oval", false)
}

bool Intersection_Ligne_Oval(
    double x1, double y1, double x2, double y2, double cx, double cy, double rx, double ry, double angle)
{
    try {
        X_Inter1 = x1;
        Y_Inter1 = y1;
        X_Inter2 = x2;
        Y_Inter2 = y2;
        return Intersection_Ligne_Oval(cx, cy, rx, ry, angle);
    }
    VK_CATCH("WDessin:Intersection_Ligne_Oval", false)
}

bool Intersection_Ligne_Oval(const vk::Ref<Objet_4Poignees>& shape)
{
    try {
        const double cx = (shape->LPointsX(0) + shape->LPointsX(1)) / 2.0;
        const double cy = (shape->LPointsY(0) + shape->LPointsY(1)) / 2.0;
        const double rx = (shape->LPointsX(1) - shape->LPointsX(0)) / 2.0;
        const double ry = (shape->LPointsY(1) - shape->LPointsY(0)) / 2.0;
        return Intersection_Ligne_Oval(cx, cy, rx, ry, shape->angle);
    }
    VK_CATCH("WDessin:Intersection_Ligne_Oval", false)
}

bool Intersection_Ligne_Rect(const vk::Ref<Objet_4Poignees>& shape)
{
    try {
        double xmin = shape->LPointsX(0);
        double xmax = shape->LPointsX(1);
        double ymin = shape->LPointsY(0);
        double ymax = shape->LPointsY(1);
        const double angle = shape->angle;
        const bool tourne = angle != 0.0;
        if (tourne) {
            // In the shape's own axes the box lies around its turned centre.
            double cx = (xmin + xmax) / 2.0;
            double cy = (ymin + ymax) / 2.0;
            const double demiLargeur = std::abs(xmax - xmin) / 2.0;
            const double demiHauteur = std::abs(ymax - ymin) / 2.0;
            Rotation_Inverse(cx, cy, angle);
            Points_Module_Vers_Forme(angle);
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
            // A horizontal line meets only the left and right sides: for the top and the bottom
            // its x would be infinite or not a number.
            if (m != 0.0) {
                const double xHaut = (ymin - k) / m;
                if (xmin <= xHaut && xHaut <= xmax)
                    touche(xHaut, ymin);
                const double xBas = (ymax - k) / m;
                if (xmin <= xBas && xBas <= xmax)
                    touche(xBas, ymax);
            }
        } else if (xmin <= X_Inter1 && X_Inter1 <= xmax) {
            // Vertical: each crossing keeps the x of its own point of the line.
            x1 = X_Inter1;
            y1 = ymin;
            x2 = X_Inter2;
            y2 = ymax;
            premier = second = true;
        }

        if (premier) {
            X_Inter1 = x1;
            Y_Inter1 = y1;
        }
        if (second) {
            X_Inter2 = x2;
            Y_Inter2 = y2;
        } else {
            // One crossing: repeated. None: both points hold the line's first point.
            X_Inter2 = X_Inter1;
            Y_Inter2 = Y_Inter1;
        }
        if (tourne)
            Points_Module_Vers_Dessin(angle);
        return premier;
    }
    VK_CATCH("WDessin:Intersection_Ligne_Rect", false)
}

} // namespace Geometrie
