// ELLIPSE entities, in the ENTITIES section and in block definitions. An ELLIPSE gives its
// centre, the end of its major axis relative to the centre, the ratio of the minor axis to the
// major one and a range of the ellipse's parameter (radians). A ratio above 1, which the format
// does not allow but some writers give, names the other axis the major one, as the readers of
// such files take it: the minor axis (the major one turned a quarter about the extrusion, ratio
// times as long) becomes the major axis, the ratio its inverse, and a range shifts a quarter turn
// back so that it names the same points. It becomes one object:
// - whole: an oval turned to the major axis, its angle within 45 degrees either way, the box wide
//   or tall as the axis lies nearer across or up;
// - nearly a circle (ratio above 0.999): an oval when whole, an arc of the major radius when not;
// - otherwise a polygon flattened along the ellipse and turned to the major axis, or, for an
//   ellipse without a minor axis, a flat oval.
// The centre and the axis are the file's own coordinates whatever the extrusion; the parameter runs
// counter-clockwise about the extrusion, so an extrusion towards -z runs it the other way round:
// that ellipse over the range (s, e) is the one over (-e, -s), the same curve mirrored about its
// major axis. A whole ellipse is the same whole ellipse.
//
// "Whole" is the exact pair 0 and 6.2831853071796, the value files write and the default of the
// end parameter; any other pair is a range, whose end is taken a turn further when it lies below
// its start. A parameter is an angle: one beyond the turn from 0 (by more than the rounding of
// the turn a file writes) names the point of its fold, so such a pair is the range between the
// folds, and the whole ellipse when they meet. The flattening never covers more than one turn.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_OwnKinds.h"
#include "dxf/import/entities/DXF_PolylinePieces.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>

namespace DXF_Module {

namespace {

constexpr double R = Geometrie::Degres_Par_Radian; // degrees per radian
constexpr double T = Geometrie::Tour; // a full turn, as files write it
constexpr double Step = 0.06; // flattening step, radians

struct Ellipse {
    double cx = 0, cy = 0, ax = 0, ay = 0, ratio = 0, start = 0, end = T;
};

// A parameter within one turn from 0.
double fold(double t)
{
    return t - T * std::floor(t / T);
}

// The parameters of a range that goes beyond the turn from 0, folded into it; true when they meet
// (the whole ellipse).
bool foldBeyondTurn(Ellipse& el)
{
    constexpr double rounding = 1e-9;
    const auto beyond = [&](double t) { return t < -rounding || t > T + rounding; };
    if (!beyond(el.start) && !beyond(el.end))
        return false;
    const double start = fold(el.start);
    const double end = fold(el.end);
    const double gap = std::abs(end - start);
    if (gap < rounding || gap > T - rounding) {
        el.start = 0;
        el.end = T;
        return true;
    }
    el.start = start;
    el.end = end;
    return false;
}

void addOval(DXF_Entity& e, const Ellipse& el, double a, double b)
{
    Module1::Dernier_Dessin->Add_Oval(el.cx - a, el.cy - b, el.cx + a, el.cy + b, e.width, e.colour, e.hexColour,
        0, QString(), false, 100, 100);
}

// A whole ellipse as an oval: the major axis (of half length a) is the turn of the box's x axis,
// or of its y axis when that keeps the angle within 45 degrees, as the export writes a turned
// oval. Its direction is taken whole, where the angle of two points rounds a nearly upright one.
void addTurnedOval(DXF_Entity& e, const Ellipse& el, double a, double b)
{
    const double axis = -std::atan2(el.ay, el.ax) * R; // the drawing's angle of the major axis
    const double quarters = std::round(axis / 90.0);
    const bool tall = std::fmod(std::abs(quarters), 2.0) == 1.0;
    addOval(e, el, tall ? b : a, tall ? a : b);
    Objet_Dessin& oval = *DXF_Last_Object();
    static_cast<Objet_Oval&>(oval).angle = axis - 90.0 * quarters;
    oval.Min_Max();
}

// The drawing's object, or false when the ellipse gives none.
bool makeInDrawing(
    DXF_Entity& e, const Ellipse& el, double rot, double a, double b, bool near, bool whole, double end)
{
    WDessin& w = *Module1::Dernier_Dessin;
    if (whole && a != 0 && b != 0) {
        addTurnedOval(e, el, a, b);
    } else if (near && whole) {
        addOval(e, el, a, b);
    } else if (near) {
        const double sa = 360.0 - (rot + el.start) * R;
        const double ea = 360.0 - (rot + end) * R;
        w.Add_Arc(el.cx, el.cy, a, a, sa, ea - sa, e.width, e.colour, e.hexColour, 0, QString(), false, false,
            false, false, 100, 100);
    } else if ((a != 0 && b != 0) || !whole) {
        addOval(e, el, a, b);
        const double s1 = T - el.start;
        const double e1 = T - end;
        const double sweep = std::clamp(e1 - s1, -T, T);
        const vk::Ref<Objet_Polygon> polygon
            = Geometrie::DoConvertOvalToPolygon(DXF_Last_Object(), s1, sweep, Step);
        // An ellipse too large to flatten stays the oval just made.
        if (polygon) {
            w.Liste_Objet(w.Dim_Liste) = polygon.shared();
            if (a != 0 && b != 0)
                polygon->Rotate(el.cx, el.cy, -rot);
        }
    } else if (a != 0 || b != 0) {
        addOval(e, el, a, b);
    } else {
        return false;
    }
    return true;
}

// The block-form object, or nil when the ellipse gives none.
std::shared_ptr<Objet_Dessin> makeInBlock(
    DXF_Entity& e, const Ellipse& el, double rot, double a, double b, bool near, bool whole, double end)
{
    std::shared_ptr<Objet_Dessin> object;
    if (near && !whole) {
        object = DXF_New_Block_Arc(e, el.cx, el.cy, a, (rot + el.start) * R, (rot + el.end) * R);
    } else if (!near && a != 0 && b != 0) {
        const vk::Ref<Objet_Polygon> polygon = Geometrie::DoConvertOvalToPolygon(
            el.cx - a, el.cy - b, el.cx + a, el.cy + b, el.start, std::clamp(end - el.start, -T, T), Step);
        if (!polygon)
            return nullptr;
        polygon->Rotate(el.cx, el.cy, rot);
        DXF_Style_New_Object(e, *polygon);
        object = polygon.shared();
    } else if (near || a != 0 || b != 0) {
        auto oval = DXF_New_Object<Objet_Oval>(e);
        oval->LPointsX(0) = el.cx;
        oval->LPointsY(0) = el.cy;
        oval->LPointsX(1) = a;
        oval->LPointsY(1) = b;
        object = oval;
    } else {
        return nullptr;
    }
    object->CFond = 0;
    object->isRempli = false;
    return object;
}

// The object of the ellipse, in the file's sense about the extrusion's z (`turn`, 1 or -1);
// `whole` when the caller knows it whole, whatever its parameters.
void makeEllipse(DXF_Entity& e, Ellipse el, int turn, bool whole)
{
    const double rot = Geometrie::Angle2Pt(0, 0, el.ax, el.ay);
    const double a = std::hypot(el.ax, el.ay);
    const double b = a * el.ratio;
    if (!DXF_All_Finite({ a, b }))
        return;
    const bool near = el.ratio > 0.999;
    whole = whole || foldBeyondTurn(el) || (el.start == 0 && el.end == T);
    if (whole) {
        el.start = 0;
        el.end = T;
    }
    if (turn != 1 && !whole) {
        const double start = el.start;
        el.start = fold(-el.end);
        el.end = fold(-start);
    }
    const double end = el.end < el.start ? el.end + T : el.end;
    if (!e.target.block) {
        if (makeInDrawing(e, el, rot, a, b, near, whole, end)) {
            // Axes of finite length can still turn an outline beyond the range of numbers.
            const Objet_Dessin& made = *DXF_Last_Object();
            if (!DXF_All_Finite({ made.Min_x, made.Min_y, made.Max_x, made.Max_y })) {
                WDessin& w = *Module1::Dernier_Dessin;
                w.Liste_Objet.Remove(w.Dim_Liste);
                w.Dim_Liste -= 1;
                return;
            }
            if (!whole)
                DXF_Own_Elliptic_Arc(e, { el.cx, el.cy }, { el.ax, el.ay }, el.ratio, el.start, el.end);
            DXF_Finish_Object(*DXF_Last_Object(), e.layer, e.lineType, true, e.lineTypeScale);
            DXF_Own_Oval(e, DXF_Last_Object());
        }
        return;
    }
    if (auto object = makeInBlock(e, el, rot, a, b, near, whole, end)) {
        DXF_Finish_Object(*object, e.layer, e.lineType, false, e.lineTypeScale);
        DXF_Store(e, object);
    }
}

// An ellipse seen edge-on, centre + axis cos t for t from start to end: the line between the two
// points of the range farthest apart along the axis.
void makeFlatLine(DXF_Entity& e, double cx, double cy, QPointF axis, double start, double end)
{
    if (end < start)
        end += T;
    double least = std::min(std::cos(start), std::cos(end));
    double most = std::max(std::cos(start), std::cos(end));
    // The range passes the axis's ends where it holds a whole multiple of a half turn.
    for (double k = std::ceil(start / (T / 2)); k * (T / 2) <= end; ++k) {
        if (std::fmod(std::abs(k), 2.0) == 0)
            most = 1;
        else
            least = -1;
    }
    const double f = e.target.block ? 1 : -1; // the axis in the target's sense of y
    // A line as a polyline's run of two points makes it (whose x the extrusion's sign turns).
    const double s = e.extrusion;
    const std::vector<DXF_Vertex> ends { { s * (cx + least * axis.x()), cy + f * least * axis.y() },
        { s * (cx + most * axis.x()), cy + f * most * axis.y() } };
    DXF_Make_Run(e, ends, 0, 1, true);
}

void readEllipse(DXF_Stream& stream, const DXF_Target& target)
{
    DXF_Entity e(target, DXF_Groups(target, Group_LineType | Group_Extrusion));
    Ellipse el;
    double az = 0; // the axis's z, which a tilted plane shows
    // The axis keeps the file's sense in both twins (21 is not negated): the drawing turns the
    // flattened outline by the opposite angle instead.
    using F = DXF_Field;
    DXF_Read_Fields(stream, e,
        { { 10, &el.cx, F::X }, { 20, &el.cy, F::Y }, { 11, &el.ax, F::X }, { 21, &el.ay, F::X },
            { 31, &az, F::X }, { 40, &el.ratio, F::Number }, { 41, &el.start, F::Number },
            { 42, &el.end, F::Number } });
    if (!e.accept())
        return;
    if (!e.tilted && !(el.ratio > 1)) {
        makeEllipse(e, el, e.extrusion, false);
        return;
    }
    // The centre and the axis are the world's: the minor axis is the major one turned a quarter
    // about the extrusion, ratio times as long; the two seen from above are the ellipse's
    // conjugate half diameters.
    const DXF_Plane::Vector n = e.tilted ? e.plane.normal() : DXF_Plane::Vector { 0, 0, double(e.extrusion) };
    const DXF_Plane::Vector minor { (n[1] * az - n[2] * el.ay) * el.ratio, (n[2] * el.ax - n[0] * az) * el.ratio,
        (n[0] * el.ay - n[1] * el.ax) * el.ratio };
    const bool whole = el.start == 0 && el.end == T;
    DXF_Make_Seen_Ellipse(e, el.cx, el.cy, QPointF(el.ax, el.ay), DXF_Plane::seen(minor), el.start, el.end, whole);
}

} // namespace

void DXF_Make_Seen_Ellipse(
    DXF_Entity& e, double cx, double cy, QPointF a, QPointF b, double start, double end, bool whole)
{
    // The parameter t0 at which a cos t + b sin t is longest gives the major axis, a quarter on
    // the minor one; the ellipse runs counter-clockwise when b lies to the left of a.
    const double aa = QPointF::dotProduct(a, a), bb = QPointF::dotProduct(b, b), ab = QPointF::dotProduct(a, b);
    const double t0 = std::atan2(2 * ab, aa - bb) / 2;
    const QPointF major = a * std::cos(t0) + b * std::sin(t0);
    const QPointF minor = b * std::cos(t0) - a * std::sin(t0);
    const double majorLength = std::hypot(major.x(), major.y());
    const double minorLength = std::hypot(minor.x(), minor.y());
    if (!DXF_All_Finite({ cx, cy, majorLength, minorLength }) || !(majorLength > 0))
        return;
    const double ratio = minorLength / majorLength;
    if (ratio < 1e-9) {
        makeFlatLine(e, cx, cy, major, whole ? 0 : start - t0, whole ? T : end - t0);
        return;
    }
    Ellipse el { cx, cy, major.x(), major.y(), ratio, whole ? 0.0 : start - t0, whole ? T : end - t0 };
    const double sense = a.x() * b.y() - a.y() * b.x();
    makeEllipse(e, el, sense < 0 ? -1 : 1, whole);
}

QString Read_DXF_Ellipse(DXF_Stream& stream)
{
    return DXF_Guard_Entity(
        stream, "DXF_Module:Read_DXF_Ellipse", [&] { readEllipse(stream, DXF_Target::drawing()); });
}

void Read_DXF_Block_Ellipse(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin(
        "DXF_Module:Read_DXF_Block_Ellipse", [&] { readEllipse(stream, DXF_Target::inBlock(blockIndex)); });
}

} // namespace DXF_Module
