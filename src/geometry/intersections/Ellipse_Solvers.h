#pragma once

// The ellipse solvers: Newton's method on two equations in two unknowns finds the points of
// ellipses for which there is no closed formula.
//
//   Inters_Oval  a crossing of two ellipses whose axes are parallel to the drawing's axes;
//   Tang_Oval    the point where a tangent from a given point touches an ellipse;
//   Perp_Oval    the foot of the normal dropped from a given point onto an ellipse.
//
// Each module keeps one problem in its module state: its initialisation stores the ellipse or
// ellipses (and, for the tangent and the perpendicular, a stored point that is also the
// fallback result); its resolution iterates from a start point and leaves the point it reaches
// in the module state, where the caller reads it at once. Only the solution reached from the
// start point is sought; the callers start at the mouse position and judge the result
// themselves (no flag tells success from failure).
//
// The tangent and the perpendicular ellipse may be turned by an angle in degrees about its
// centre: the points are turned into its own axes, solved there and the result turned back.
//
// Failures: a singular system (or a point that is not a finite number) stops the iteration at
// the fallback point, the start point for Inters_Oval and the stored point for the two others.
// When 101 steps run out, Inters_Oval keeps its last point silently, while Tang_Oval and
// Perp_Oval beep and give back the stored point. Inputs that are not finite numbers, or a zero
// radius, give the fallback point at once: no step is tried.

#include <cstdint>

namespace Geometrie {

// The two equations F1 = 0 and F2 = 0 of a solver and their partial derivatives, at one point.
struct Equations_Newton {
    double F1 = 0.0;
    double F2 = 0.0;
    double dF1dX = 0.0;
    double dF1dY = 0.0;
    double dF2dX = 0.0;
    double dF2dY = 0.0;
};

enum class Fin_Newton {
    // Both coordinates moved by at most the tolerance in the last step.
    Atteinte,
    // The system cannot be solved at the current point (∂F1/∂x or the pivot is 0 or not a
    // number), or a step led to a point that is not a finite number; the point stays where
    // the step began.
    Singuliere,
    // The step limit ran out.
    Epuisee,
};

struct Issue_Newton {
    Fin_Newton fin = Fin_Newton::Atteinte;
    // Steps made; Pas_Newton_Max when the limit ran out (even if the last step met the
    // tolerance, which then still counts as Atteinte).
    int64_t pas = 0;
};

// The most steps one resolution makes.
inline constexpr int64_t Pas_Newton_Max = 101;

// Newton steps on (x, y), which ends at the last point reached. `equations` evaluates the
// system at a point; it reads the solver's module state, hence a plain function.
Issue_Newton Iteration_Newton(
    double& x, double& y, double tolerance, Equations_Newton (*equations)(double, double));

} // namespace Geometrie

namespace Inters_Oval {

// The first ellipse: radius along x, radius along y, centre.
extern double IOO_A1;
extern double IOO_B1;
extern double IOO_XC1;
extern double IOO_YC1;
// The second ellipse.
extern double IOO_A2;
extern double IOO_B2;
extern double IOO_XC2;
extern double IOO_YC2;
// The current point of the iteration, then its result, in drawing coordinates.
extern double IOO_X;
extern double IOO_Y;

// Stores the two ellipses.
void IOO_Init(double a1, double b1, double xc1, double yc1, double a2, double b2, double xc2, double yc2);
// Iterates from (x0, y0); the result is in IOO_X, IOO_Y. A singular system gives the start
// point back; when the steps run out the last point stays. Errors are logged with
// "Inters_Oval:IOO_Resolution".
void IOO_Resolution(double x0, double y0, double tolerance);

// The point lies on the first / on the second ellipse, and the derivatives.
double IOO_F1(double x, double y);
double IOO_F2(double x, double y);
double IOO_dF1dX(double x, double y);
double IOO_dF1dY(double x, double y);
double IOO_dF2dX(double x, double y);
double IOO_dF2dY(double x, double y);

} // namespace Inters_Oval

namespace Tang_Oval {

// The ellipse in its own axes: radius along x, radius along y; its centre; its turn in
// degrees about the centre (0 at start-up).
extern double TO_A;
extern double TO_B;
extern double TO_XC;
extern double TO_YC;
extern double TO_Angle;
// The stored point (set by TO_Init), then the current point, then the result in drawing
// coordinates.
extern double TO_X;
extern double TO_Y;
// The given point, relative to the centre and in the ellipse's own axes.
extern double TO_PX;
extern double TO_PY;

// Stores the ellipse and the stored point (TO_X, TO_Y), the fallback of the next resolution.
void TO_Init(double a, double b, double storedX, double storedY, double xc, double yc, double angle);
// The tangent from the given point (drawing coordinates), iterating from (x0, y0); the result
// is in TO_X, TO_Y. Errors are logged with "Tang_Oval:TO_Resolution".
void TO_Resolution(double px, double py, double x0, double y0, double tolerance);

// The tangent at (x, y) passes through the given point / (x, y) lies on the ellipse, and the
// derivatives; all in the ellipse's own frame.
double TO_F1(double x, double y);
double TO_F2(double x, double y);
double TO_dF1dX(double x, double y);
double TO_dF1dY(double x, double y);
double TO_dF2dX(double x, double y);
double TO_dF2dY(double x, double y);

} // namespace Tang_Oval

namespace Perp_Oval {

// As for Tang_Oval.
extern double PO_A;
extern double PO_B;
extern double PO_XC;
extern double PO_YC;
extern double PO_Angle;
extern double PO_X;
extern double PO_Y;
extern double PO_PX;
extern double PO_PY;
// PO_A² − PO_B², computed by PO_Init.
extern double PO_C2;

// Stores the ellipse, the stored point (PO_X, PO_Y) and PO_C2.
void PO_Init(double a, double b, double storedX, double storedY, double xc, double yc, double angle);
// The perpendicular from the given point (drawing coordinates), iterating from (x0, y0); the
// result is in PO_X, PO_Y. Errors are logged with "Perp_Oval:PO_Resolution".
void PO_Resolution(double px, double py, double x0, double y0, double tolerance);

// The normal at (x, y) passes through the given point / (x, y) lies on the ellipse, and the
// derivatives; all in the ellipse's own frame.
double PO_F1(double x, double y);
double PO_F2(double x, double y);
double PO_dF1dX(double x, double y);
double PO_dF1dY(double x, double y);
double PO_dF2dX(double x, double y);
double PO_dF2dY(double x, double y);

} // namespace Perp_Oval
