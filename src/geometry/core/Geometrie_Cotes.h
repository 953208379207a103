#pragma once

// Sides of point lists (polygons, sampled Bézier curves, the curve points of splines) and the
// steps the object crossings near the cursor point share when they walk them: side k joins
// point k to point k + 1, for k from 0 to the last index of the x list minus 1, and no side joins
// the last point back to the first, so an outline is closed only when its last point repeats its
// first. A list of fewer than two points has no side.
//
// The walks follow the crossing contract of Geometrie_Intersections.h: sides in index order,
// each side's candidates in their fixed order, the first candidate that lies in the side's box
// (inclusive, no tolerance), passes the walk's own bounds and the snap test is taken and moves
// the cursor point. Every side is pre-tested with Cote_Pres_Du_Curseur (√threshold margin)
// unless the walk says otherwise; the pre-test only prunes and never drops a crossing.
//
// Two vertical lines (or sides) give no candidate, as two sloped lines of exactly equal slope
// give none, also where they overlap: no walk snaps along a shared vertical line.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <array>
#include <cstdint>

class Objet_Arc;
class Objet_Dessin;

namespace Geometrie {

// A straight line in slope form. Sloped when the x of its two defining points differ by more
// than 0.00001 (strictly): y = pente * x + origine, origine taken at the first point. Otherwise
// vertical, standing at `x`, the x of its first point; a line through one point twice is
// vertical.
struct Droite {
    bool inclinee = false;
    double x = 0.0;
    double pente = 0.0;
    double origine = 0.0;
};
Droite Droite_Par(double x1, double y1, double x2, double y2);

// A side from (x1, y1) to (x2, y2) and its box.
struct Cote {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;

    // Whether the point lies in the side's box, bounds included, no tolerance.
    bool Contient(double x, double y) const;
    // The side's line in slope form.
    Droite Forme() const { return Droite_Par(x1, y1, x2, y2); }
};

// The number of sides of a point list whose x list is `xs`: one fewer than its points, none
// below two points.
int64_t Nombre_Cotes(const vk::Array<double>& xs);
// Side k of the point list; a y list shorter than needed raises OutOfBoundsException.
Cote Cote_De(const vk::Array<double>& xs, const vk::Array<double>& ys, int64_t k);
// The pre-test of the contract (√seuil margin) on the side's box.
bool Cote_Pres_Du_Curseur(const Cote& cote, double seuil);

// Up to four candidate crossings of one side, in the order they are to be tried.
struct Candidats {
    int n = 0;
    std::array<double, 4> x {};
    std::array<double, 4> y {};
    void Ajoute(double px, double py);
};

// Which line gives the y of the crossing of two sloped lines: the flatter one (the smaller
// |pente|; equal magnitudes take the second line), or always the first.
enum class Ordonnee_Prise { Plus_Plate, Premiere };

// The crossing of two lines, in (x, y). None (false) when both are sloped with exactly equal
// slopes or both are vertical. A vertical line meeting a sloped one gives the vertical line's x
// and the sloped line's y there.
bool Croisement_Droites(
    const Droite& premiere, const Droite& seconde, Ordonnee_Prise regle, double& x, double& y);

// An ellipse with its axes along the drawing's: centre, radius along x and along y, and the
// left and right edges of the shape's bounding box, which bound where a vertical side may cross.
struct Ellipse_Axiale {
    double cx = 0.0, cy = 0.0, rx = 0.0, ry = 0.0;
    double min_x = 0.0, max_x = 0.0;
};
// The ellipse of an arc: centre (LPointsX(0), LPointsY(0)), radii LPointsX(1) and LPointsY(2),
// its bounds Min_x, Max_x.
Ellipse_Axiale Ellipse_De_Arc(const Objet_Dessin& arc);
// The ellipse inscribed in the bounding box of an unturned oval.
Ellipse_Axiale Ellipse_De_Boite(const Objet_Dessin& oval);
// Where the side's line crosses the ellipse. Sloped side: none when it only touches or misses
// (discriminant not above 0); else the crossing of larger x, then the other. Vertical side (at
// its first point's x): none unless min_x <= x <= max_x; else the crossing of larger y, then the
// other, a touching point twice. A square root of a negative value gives candidates that are not
// numbers, which no test takes.
Candidats Croisements_Cote_Ellipse(const Cote& cote, const Ellipse_Axiale& ellipse);

// An unturned box as four side lines x = x0, x = x1, y = y0, y = y1 (its two defining corners,
// in either order), each bounded by the box's extent.
struct Rectangle_Axial {
    double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
    double min_x = 0.0, max_x = 0.0, min_y = 0.0, max_y = 0.0;
};
// The box of an unturned rectangle or rounded rectangle (its rounded corners play no part).
Rectangle_Axial Rectangle_De(const Objet_Dessin& rect);
// Where the side's line crosses the box's sides, within the box's extent. Sloped side: on
// x = x0, x = x1, then (unless its slope is 0) on y = y0, y = y1. Vertical side: on y = y0 and
// y = y1 only, also when it runs along a vertical side of the box.
Candidats Croisements_Cote_Rectangle(const Cote& cote, const Rectangle_Axial& rect);

enum class Pre_Test { Avec, Sans };

// The walks: each answers true when it took a candidate (the cursor point then lies on it).
// The line crossed is infinite: only the side's box bounds the crossing.
bool Accroche_Cotes_Droite(const vk::Array<double>& xs, const vk::Array<double>& ys, const Droite& droite,
    double seuil, Ordonnee_Prise regle);
// With an arc given, a candidate must also lie on the drawn arc (Point_On_Arc); with nil the
// whole ellipse is crossed.
bool Accroche_Cotes_Ellipse(const vk::Array<double>& xs, const vk::Array<double>& ys,
    const Ellipse_Axiale& ellipse, double seuil, const vk::Ref<Objet_Arc>& arc);
bool Accroche_Cotes_Rectangle(const vk::Array<double>& xs, const vk::Array<double>& ys,
    const Rectangle_Axial& rect, double seuil, Pre_Test pre_test);
// Side i of the first list against side j of the second, i outer, j inner, both pre-tested; a
// candidate must lie in both sides' boxes. `regle` picks the y of two sloped sides (Premiere:
// from side i).
bool Accroche_Cotes_Cotes(const vk::Array<double>& xs1, const vk::Array<double>& ys1,
    const vk::Array<double>& xs2, const vk::Array<double>& ys2, double seuil, Ordonnee_Prise regle);

} // namespace Geometrie
