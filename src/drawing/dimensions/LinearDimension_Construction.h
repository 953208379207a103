#pragma once

// The choices of the linear dimension tools, each shared by the tool's rubber band and its
// click, so that what is previewed is what is built. On a plain grid, where the placing point P
// lies against the box of the measured points A and B chooses the single dimension. Within the
// box's x span only, the horizontal distance; within its y span only, the vertical one; inside
// the box, the nearer pair of sides decides (a tie is horizontal); outside both spans, and always
// for the measure tool, the dimension is aligned with A-B.
//
// An aligned dimension lies at P's distance d from the line A-B, on P's side of it: its ends are
// A + k d n and B + k d n, n the unit normal (sin θ, -cos θ) of A-B at the angle θ from A to B,
// k = +1 or -1. The measure tool keeps k = +1 wherever P is. A and B on one horizontal or one
// vertical with P outside both spans have no normal to place the dimension by (Sur_Axe).
//
// On an isometric grid the dimensions follow the grid's axes, the vertical and the two directions
// at 30 degrees to the horizontal. A and B on one vertical (within Geometrie::Tolerance) give a
// vertical dimension line at P's x, its ends moved from A and B along the 30-degree line towards
// P; otherwise A-B is taken to lie on the 30-degree axis of its slope's sign, and the dimension
// line is its copy through P, its ends where the other axis through A and B meets it. A level
// segment lies on no axis and has no isometric dimension.
//
// The next link of a chain runs from the chain's attach end B to the press P carried onto the
// chain's line A-B, at F: on a plain grid, P's place along a vertical or horizontal chain, or the
// foot of the perpendicular from P on an oblique one; on an isometric grid, P carried along the
// extension direction (sensx, sensy) onto an upright chain, or to where the other 30-degree axis
// through P meets an oblique one (a level chain meets it nowhere). When P lies nearer to A the
// ends are exchanged first, so that the chain grows at the end the user works at: on an upright
// isometric chain only their heights are.

#include <QPointF>

#include <optional>

namespace Cotes {

enum class Cas_Cote_Lineaire { Horizontale, Verticale, Alignee, Sur_Axe };

struct Construction_Cote_Lineaire {
    Cas_Cote_Lineaire Cas = Cas_Cote_Lineaire::Sur_Axe;
    // The box of A and B, and whether P lies within it, bounds included.
    double MinX = 0.0;
    double MaxX = 0.0;
    double MinY = 0.0;
    double MaxY = 0.0;
    bool Dedans = false;
    // Aligned: the normal, P's distance to the line A-B and the side.
    QPointF n;
    double d = 0.0;
    double k = 1.0;
    // The ends of the dimension line, on the perpendiculars through A and B (for Sur_Axe, A and
    // B themselves): a chain goes on from them.
    QPointF D1;
    QPointF D2;
};

Construction_Cote_Lineaire Construit_Cote_Lineaire(
    const QPointF& a, const QPointF& b, const QPointF& p, bool mesure);

// The isometric axes' angle to the horizontal.
inline constexpr double Angle_Iso = 0.5235987756;

struct Construction_Cote_Isometrique {
    bool Verticale = false;
    // The ends of the dimension line: a chain goes on from them.
    QPointF D1;
    QPointF D2;
    // The signs of the extension direction, and that direction (unit), from the measured segment
    // towards the dimension line.
    double sensx = 1.0;
    double sensy = 1.0;
    QPointF u;
    // Vertical: how far the ends moved up or down (by sensy). Otherwise the slope of the axis
    // the dimension line lies on.
    double Montee = 0.0;
    double Pente = 0.0;
};

std::optional<Construction_Cote_Isometrique> Construit_Cote_Isometrique(
    const QPointF& a, const QPointF& b, const QPointF& p);

enum class Cas_Maillon { Verticale, Horizontale, Oblique, Iso_Verticale, Iso_Oblique, Aucun };

struct Construction_Maillon {
    Cas_Maillon Cas = Cas_Maillon::Aucun;
    // Whether A and B are exchanged before the link is made.
    bool Echange = false;
    // The link's new end, where the chain goes on from.
    QPointF F;
};

Construction_Maillon Construit_Maillon(
    const QPointF& a, const QPointF& b, const QPointF& p, bool isometrique, double sensx, double sensy);

} // namespace Cotes
