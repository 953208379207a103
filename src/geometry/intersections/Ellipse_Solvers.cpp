#include "geometry/intersections/Ellipse_Solvers.h"

#include "geometry/core/Geometrie_Core.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <cmath>
#include <initializer_list>

namespace Geometrie {

Issue_Newton Iteration_Newton(
    double& x, double& y, double tolerance, Equations_Newton (*equations)(double, double))
{
    Issue_Newton issue;
    for (;;) {
        const Equations_Newton e = equations(x, y);
        // ∂F1/∂x divides twice below: a zero one (or not a number) is a singular system.
        if (e.dF1dX == 0.0 || std::isnan(e.dF1dX)) {
            issue.fin = Fin_Newton::Singuliere;
            return issue;
        }
        const double d = e.dF2dY - e.dF1dY * e.dF2dX / e.dF1dX;
        if (d == 0.0 || std::isnan(d)) {
            issue.fin = Fin_Newton::Singuliere;
            return issue;
        }
        const double dy = (e.dF2dX * e.F1 / e.dF1dX - e.F2) / d;
        const double dx = (-e.F1 - e.dF1dY * dy) / e.dF1dX;
        const double nx = x + dx;
        const double ny = y + dy;
        // A step that overflows would carry its infinity or not-a-number into every later step.
        if (!std::isfinite(nx) || !std::isfinite(ny)) {
            issue.fin = Fin_Newton::Singuliere;
            return issue;
        }
        ++issue.pas;
        const bool atteinte = std::abs(nx - x) <= tolerance && std::abs(ny - y) <= tolerance;
        x = nx;
        y = ny;
        if (atteinte) {
            issue.fin = Fin_Newton::Atteinte;
            return issue;
        }
        if (issue.pas >= Pas_Newton_Max) {
            issue.fin = Fin_Newton::Epuisee;
            return issue;
        }
    }
}

} // namespace Geometrie

namespace {

bool Tous_Finis(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// The state of a solver for a given point and one ellipse: Tang_Oval's or Perp_Oval's.
struct Etat_Point_Donne {
    double& A;
    double& B;
    double& XC;
    double& YC;
    double& Angle;
    double& X;
    double& Y;
    double& PX;
    double& PY;
};

void Init_Point_Donne(const Etat_Point_Donne& etat, double a, double b, double storedX, double storedY,
    double xc, double yc, double angle)
{
    etat.A = a;
    etat.B = b;
    etat.X = storedX;
    etat.Y = storedY;
    etat.XC = xc;
    etat.YC = yc;
    etat.Angle = angle;
}

// The point (x, y) lies on the ellipse of radii a, b about (xc, yc), whose axes are the
// drawing's: the equation (0 on the ellipse), the same about the origin, and its partial
// derivative along one axis.
double Sur_Ellipse(double x, double y, double xc, double yc, double a, double b)
{
    return (x * x - 2 * x * xc + xc * xc) / a / a + (y * y - 2 * y * yc + yc * yc) / b / b - 1;
}

double Sur_Ellipse_Centree(double x, double y, double a, double b)
{
    return x * x / a / a + y * y / b / b - 1;
}

double Derivee_Ellipse(double v, double centre, double rayon)
{
    return (2 * v - 2 * centre) / rayon / rayon;
}

// The resolution shared by the tangent and the perpendicular: into the ellipse's frame, Newton
// steps, the stored point as the fallback of a singular system or of a run-out (the latter with
// the beep), and back into drawing coordinates.
void Resolution_Point_Donne(const Etat_Point_Donne& etat,
    Geometrie::Equations_Newton (*equations)(double, double), double px, double py, double x0, double y0,
    double tolerance)
{
    etat.PX = px - etat.XC;
    etat.PY = py - etat.YC;
    // Nothing sensible can come of a point or an ellipse that is not finite, or of a zero
    // radius (the equations divide by both radii): the stored point stays as the result.
    if (!Tous_Finis(
            { etat.A, etat.B, etat.XC, etat.YC, etat.Angle, etat.X, etat.Y, px, py, x0, y0, tolerance })
        || etat.A == 0.0 || etat.B == 0.0)
        return;

    double repliX = etat.X - etat.XC;
    double repliY = etat.Y - etat.YC;
    etat.X = x0 - etat.XC;
    etat.Y = y0 - etat.YC;
    if (etat.Angle != 0.0) {
        Geometrie::Rotation_Inverse(etat.PX, etat.PY, etat.Angle);
        Geometrie::Rotation_Inverse(repliX, repliY, etat.Angle);
        Geometrie::Rotation_Inverse(etat.X, etat.Y, etat.Angle);
    }

    const Geometrie::Issue_Newton issue = Geometrie::Iteration_Newton(etat.X, etat.Y, tolerance, equations);
    if (issue.fin == Geometrie::Fin_Newton::Singuliere) {
        etat.X = repliX;
        etat.Y = repliY;
    } else if (issue.pas >= Geometrie::Pas_Newton_Max) {
        // Run out, even when the last step met the tolerance.
        vk::ui().beep();
        etat.X = repliX;
        etat.Y = repliY;
    }

    if (etat.Angle != 0.0)
        Geometrie::Rotation_Point(etat.X, etat.Y, etat.Angle);
    etat.X += etat.XC;
    etat.Y += etat.YC;
}

} // namespace

namespace Inters_Oval {

double IOO_A1 = 0.0;
double IOO_B1 = 0.0;
double IOO_XC1 = 0.0;
double IOO_YC1 = 0.0;
double IOO_A2 = 0.0;
double IOO_B2 = 0.0;
double IOO_XC2 = 0.0;
double IOO_YC2 = 0.0;
double IOO_X = 0.0;
double IOO_Y = 0.0;

void IOO_Init(double a1, double b1, double xc1, double yc1, double a2, double b2, double xc2, double yc2)
{
    IOO_A1 = a1;
    IOO_B1 = b1;
    IOO_XC1 = xc1;
    IOO_YC1 = yc1;
    IOO_A2 = a2;
    IOO_B2 = b2;
    IOO_XC2 = xc2;
    IOO_YC2 = yc2;
}

double IOO_F1(double x, double y)
{
    return Sur_Ellipse(x, y, IOO_XC1, IOO_YC1, IOO_A1, IOO_B1);
}

double IOO_F2(double x, double y)
{
    return Sur_Ellipse(x, y, IOO_XC2, IOO_YC2, IOO_A2, IOO_B2);
}

double IOO_dF1dX(double x, double)
{
    return Derivee_Ellipse(x, IOO_XC1, IOO_A1);
}

double IOO_dF1dY(double, double y)
{
    return Derivee_Ellipse(y, IOO_YC1, IOO_B1);
}

double IOO_dF2dX(double x, double)
{
    return Derivee_Ellipse(x, IOO_XC2, IOO_A2);
}

double IOO_dF2dY(double, double y)
{
    return Derivee_Ellipse(y, IOO_YC2, IOO_B2);
}

namespace {

Geometrie::Equations_Newton Equations(double x, double y)
{
    return { IOO_F1(x, y), IOO_F2(x, y), IOO_dF1dX(x, y), IOO_dF1dY(x, y), IOO_dF2dX(x, y), IOO_dF2dY(x, y) };
}

} // namespace

void IOO_Resolution(double x0, double y0, double tolerance)
{
    try {
        IOO_X = x0;
        IOO_Y = y0;
        if (!Tous_Finis(
                { IOO_A1, IOO_B1, IOO_XC1, IOO_YC1, IOO_A2, IOO_B2, IOO_XC2, IOO_YC2, x0, y0, tolerance })
            || IOO_A1 == 0.0 || IOO_B1 == 0.0 || IOO_A2 == 0.0 || IOO_B2 == 0.0)
            return;
        // A run-out keeps the last point; only a singular system goes back to the start.
        if (Geometrie::Iteration_Newton(IOO_X, IOO_Y, tolerance, Equations).fin
            == Geometrie::Fin_Newton::Singuliere) {
            IOO_X = x0;
            IOO_Y = y0;
        }
    }
    VK_CATCH("Inters_Oval:IOO_Resolution")
}

} // namespace Inters_Oval

namespace Tang_Oval {

double TO_A = 0.0;
double TO_B = 0.0;
double TO_XC = 0.0;
double TO_YC = 0.0;
double TO_Angle = 0.0;
double TO_X = 0.0;
double TO_Y = 0.0;
double TO_PX = 0.0;
double TO_PY = 0.0;

namespace {

Etat_Point_Donne Etat()
{
    return { TO_A, TO_B, TO_XC, TO_YC, TO_Angle, TO_X, TO_Y, TO_PX, TO_PY };
}

} // namespace

void TO_Init(double a, double b, double storedX, double storedY, double xc, double yc, double angle)
{
    Init_Point_Donne(Etat(), a, b, storedX, storedY, xc, yc, angle);
}

double TO_F1(double x, double y)
{
    return x * TO_PX / TO_A / TO_A + y * TO_PY / TO_B / TO_B - 1;
}

double TO_F2(double x, double y)
{
    return Sur_Ellipse_Centree(x, y, TO_A, TO_B);
}

double TO_dF1dX(double, double)
{
    return TO_PX / TO_A / TO_A;
}

double TO_dF1dY(double, double)
{
    return TO_PY / TO_B / TO_B;
}

double TO_dF2dX(double x, double)
{
    return Derivee_Ellipse(x, 0, TO_A);
}

double TO_dF2dY(double, double y)
{
    return Derivee_Ellipse(y, 0, TO_B);
}

namespace {

Geometrie::Equations_Newton Equations(double x, double y)
{
    return { TO_F1(x, y), TO_F2(x, y), TO_dF1dX(x, y), TO_dF1dY(x, y), TO_dF2dX(x, y), TO_dF2dY(x, y) };
}

} // namespace

void TO_Resolution(double px, double py, double x0, double y0, double tolerance)
{
    try {
        Resolution_Point_Donne(Etat(), Equations, px, py, x0, y0, tolerance);
    }
    VK_CATCH("Tang_Oval:TO_Resolution")
}

} // namespace Tang_Oval

namespace Perp_Oval {

double PO_A = 0.0;
double PO_B = 0.0;
double PO_XC = 0.0;
double PO_YC = 0.0;
double PO_Angle = 0.0;
double PO_X = 0.0;
double PO_Y = 0.0;
double PO_PX = 0.0;
double PO_PY = 0.0;
double PO_C2 = 0.0;

namespace {

Etat_Point_Donne Etat()
{
    return { PO_A, PO_B, PO_XC, PO_YC, PO_Angle, PO_X, PO_Y, PO_PX, PO_PY };
}

} // namespace

void PO_Init(double a, double b, double storedX, double storedY, double xc, double yc, double angle)
{
    Init_Point_Donne(Etat(), a, b, storedX, storedY, xc, yc, angle);
    PO_C2 = a * a - b * b;
}

double PO_F1(double x, double y)
{
    return PO_A * PO_A * PO_PX * y - PO_B * PO_B * PO_PY * x - x * PO_C2 * y;
}

double PO_F2(double x, double y)
{
    return Sur_Ellipse_Centree(x, y, PO_A, PO_B);
}

double PO_dF1dX(double, double y)
{
    return -(PO_B * PO_B * PO_PY + y * PO_C2);
}

double PO_dF1dY(double x, double)
{
    return PO_A * PO_A * PO_PX - x * PO_C2;
}

double PO_dF2dX(double x, double)
{
    return Derivee_Ellipse(x, 0, PO_A);
}

double PO_dF2dY(double, double y)
{
    return Derivee_Ellipse(y, 0, PO_B);
}

namespace {

Geometrie::Equations_Newton Equations(double x, double y)
{
    return { PO_F1(x, y), PO_F2(x, y), PO_dF1dX(x, y), PO_dF1dY(x, y), PO_dF2dX(x, y), PO_dF2dY(x, y) };
}

} // namespace

void PO_Resolution(double px, double py, double x0, double y0, double tolerance)
{
    try {
        Resolution_Point_Donne(Etat(), Equations, px, py, x0, y0, tolerance);
    }
    VK_CATCH("Perp_Oval:PO_Resolution")
}

} // namespace Perp_Oval
