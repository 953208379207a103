// HATCH entities. The header, up to the pattern name (group 2), is read here in both places; a
// "SOLID" hatch is then read here too, any other pattern goes to the converter (DXF_Conversion.h)
// with the header's pairs as read.
//
// A solid hatch is filled as its boundary paths and its hatch style (group 75) say
// (DXF_HatchIslands.h): each outermost path becomes one filled polygon, with the islands inside
// it as holes, and a path inside an island is filled again. A path is a polyline (vertices, each
// with an optional bulge, which is drawn as its arc) or a chain of edges: lines and circular arcs
// and elliptic arcs and splines are read (DXF_SplineCurve.h); a spline edge that makes no curve
// makes its path make nothing (and only its path).
// Arcs are stepped so that a chord lies about one unit from the arc, between 52 and 314 steps a
// turn, and always within one turn in the direction of travel. The polygons are made once the
// whole entity is read, since its style comes after its paths.
//
// The counts of the file are followed as the file gives them: a path reads the number of
// vertices or edges its group 93 gives, and after each path the reader looks for the next path
// (group 93) or the next entity (code 0). Edges are read by position (10, 20, 11, 21 for a line;
// 10, 20, 40, 50, 51, 73 for an arc; 10, 20, 11, 21, 40, 50, 51, 73 for an elliptic arc: centre, end
// of the major axis from it, ratio of the axes, start and end parameters in degrees, direction).
//
// The twins differ where the table of the readers says:
//               ENTITIES section                          block definition
// coordinates   x / DXF_Scale * s, -y / DXF_Scale         x, -y (stored as x * s, y)
// colour        group 62, else the layer's                group 62, by block and by layer left to
//                                                         the placement
// width         group 370                                 0
// layer         group 8 of the header                     group 8 of the header, or one met after
//                                                         the pattern name
// object        Add_Polygon, then the shape recognition   a polygon of the block, kept as read
//               of a polygon without holes
// after an unsupported edge the rest of the path is read pair by pair (drawing) or passed over
// with the edge type kept current (block).
// s is the sign of the extrusion direction (group 230): -1 mirrors the hatch's x axis. In a tilted
// plane (DXF_Plane.h) the paths read are mapped to what the plane shows from above; a solid hatch
// seen edge-on is left out.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Conversion.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_HatchAssociation.h"
#include "dxf/import/entities/DXF_HatchIslands.h"
#include "dxf/import/entities/DXF_OwnKinds.h"
#include "dxf/import/entities/DXF_SplineCurve.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Reconnaissance.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <cmath>
#include <numbers>
#include <vector>

namespace DXF_Module {

namespace {

// The header of one HATCH, read up to and including its pattern name.
struct HatchHeader {
    QString raw; // every pair read after (0, "HATCH"), lines as read, joined by CR LF
    DXF_Common_Groups common; // layer, line type, visibility, colour, space, lineweight
    double extrusion[3] = { 0, 0, 1 }; // groups 210, 220, 230
    double elevation = 0; // group 30
};

void appendRaw(QString& raw)
{
    raw += QString::fromUtf8(DXF_Code.bytes());
    raw += QLatin1StringView("\r\n");
    raw += DXF_Value.text();
}

// Reads pairs up to one with code 0 or 2, that one included. The first is usually the handle,
// but a file may leave the handle out: the layer or colour that then comes first counts as
// well, and a pattern name met first ends the header at once. With `allGroups` false (in a
// block) the extrusion is taken, and the common groups go to the block's entity `inBlock`.
HatchHeader readHatchHeader(DXF_Stream& stream, bool allGroups, DXF_Entity* inBlock = nullptr)
{
    HatchHeader h;
    Read_DXF_Pair(stream);
    appendRaw(h.raw);
    for (;;) {
        const int64_t code = DXF_Code.toInt();
        if (code == 210 || code == 220 || code == 230)
            h.extrusion[(code - 210) / 10] = DXF_Value.toDouble();
        else if (code == 30)
            h.elevation = DXF_Value.toDouble();
        else if (allGroups)
            DXF_Take_Common_Group(h.common);
        else if (inBlock && DXF_Entity::commonCode(code))
            inBlock->readCommon(code);
        if (code == 0 || code == 2 || stream.EndOfFile())
            break;
        Read_DXF_Pair(stream);
        h.raw += QLatin1StringView("\r\n");
        appendRaw(h.raw);
    }
    if (allGroups)
        DXF_Finish_Common_Groups(h.common);
    return h;
}

// The solid fill of one hatch, in one place.
struct SolidHatch {
    bool inBlock = false;
    int64_t blockIndex = -1;
    int64_t layer = 0;
    int64_t colour = 7;
    QString hexColour; // the custom colour text of colour -1
    double width = 0.01;
    double s = 1; // extrusion sign, 1 in a tilted plane
    DXF_Own_Values own; // the program's exact colour
    // A tilted plane (DXF_Plane.h), and the height of the paths above it (group 30) as read.
    bool tilted = false;
    DXF_Plane plane;
    double elevation = 0;

    // The plane of the header's extrusion: its sign for a direction along z, otherwise tilted;
    // false when it is seen edge-on (noted), which shows nothing of the hatch.
    bool takePlane(const HatchHeader& h)
    {
        const double* n = h.extrusion;
        elevation = h.elevation;
        if (n[0] == 0 && n[1] == 0) {
            s = n[2] < 0 ? -1 : 1;
            return true;
        }
        tilted = true;
        plane = DXF_Plane::of(n[0], n[1], n[2]);
        if (plane.edgeOn()) {
            DXF_Note_Edge_On();
            return false;
        }
        return true;
    }

    // The path being read, in list coordinates (y negated; in the drawing scaled and mirrored).
    std::vector<QPointF> points;
    std::vector<double> bulges; // per vertex of a polyline path, 0 for none or an edge point
    bool unsupported = false;
    bool bulged = false; // the polyline path gives a bulge after each vertex (its group 72)
    bool tooLarge = false; // a count of paths, edges, knots or control points beyond what is read
    // The current pair is the next one to look at: the reader of a spline edge read past its end,
    bool pairAhead = false;
    // and that pair comes after the path's count of source objects, which it read.
    bool pathCountTaken = false;

    std::vector<DXF_Outline> outlines; // of the paths read whole, in list coordinates
    std::vector<bool> textBoxes; // of the same paths: marked as a text box (flag 8 of group 92)
    bool textBox = false; // the path being read is
    int64_t style = 0; // group 75
    bool associative = false; // group 71
    std::vector<QString> sources; // the handles of the paths' source objects (330 after the pattern)

    double x(double v) const { return inBlock ? v : v / DXF_Scale * s; }
    double y(double v) const { return inBlock ? -v : -v / DXF_Scale; }
    double length(double v) const { return inBlock ? v : v / DXF_Scale; }
    // Mirroring x and negating y keep an arc an arc; the turning sense flips once for the
    // negated y and once more for a mirrored x.
    double listTurn() const { return inBlock ? -1 : -s; }

    void add(double px, double py, double bulge = 0)
    {
        points.emplace_back(px, py);
        bulges.push_back(bulge);
    }
};

// The half step of an arc of radius r: the angle whose chord lies one unit from the arc, kept
// between 0.01 and 0.06.
double halfStep(double r)
{
    const double c = 1 - 1 / r;
    if (!(c >= -1 && c <= 1))
        return 0.06;
    return std::clamp(std::acos(c), 0.01, 0.06);
}

// The sweep from a0 to a1 in the direction of travel, within one turn; 0 for equal angles.
double sweepWithinOneTurn(double a0, double a1)
{
    if (a1 == a0)
        return 0;
    double sweep = std::fmod(a1 - a0, 2 * std::numbers::pi);
    if (sweep <= 0)
        sweep += 2 * std::numbers::pi;
    return sweep;
}

void readLineEdge(DXF_Stream& stream, SolidHatch& hatch)
{
    double v[4];
    for (double& value : v) {
        Read_DXF_Pair(stream);
        value = DXF_Value.toDouble();
    }
    hatch.add(hatch.x(v[0]), hatch.y(v[1]));
    hatch.add(hatch.x(v[2]), hatch.y(v[3]));
}

// The points of an arc edge of radius r (in the list's units) from the angle or parameter a0 to
// a1, in degrees as the edge gives them, counter-clockwise when the edge's flag is set; `point`
// adds the point of an angle in radians. A clockwise edge gives its angles negated.
template <class Point> void stepAlong(double r, double degrees0, double degrees1, double ccw, Point point)
{
    double a0 = degrees0 / 180 * std::numbers::pi;
    double a1 = degrees1 / 180 * std::numbers::pi;
    double d = 2 * halfStep(r);
    const double sweep = sweepWithinOneTurn(a0, a1);
    const auto n = static_cast<int64_t>(sweep / d);
    if (!(ccw > 0)) {
        d = -d;
        a0 = -a0;
        a1 = -a1;
    }
    point(a0);
    for (int64_t k = 1; k <= n; ++k)
        point(a0 + static_cast<double>(k) * d);
    point(a1);
}

void readArcEdge(DXF_Stream& stream, SolidHatch& hatch)
{
    double v[6];
    for (double& value : v) {
        Read_DXF_Pair(stream);
        value = DXF_Value.toDouble();
    }
    const double cx = hatch.x(v[0]);
    const double cy = hatch.y(v[1]);
    const double r = hatch.length(v[2]);
    if (!DXF_All_Finite({ cx, cy, r, v[3] / 180 * std::numbers::pi, v[4] / 180 * std::numbers::pi, v[5] })) {
        hatch.unsupported = true;
        return;
    }
    const double rx = hatch.inBlock ? r : hatch.s * r;
    stepAlong(r, v[3], v[4], v[5], [&](double t) { hatch.add(cx + rx * std::cos(t), cy - r * std::sin(t)); });
}

// An elliptic arc, stepped along its parameter as a circular arc of its major radius. Its points
// are found in the file's frame and converted one by one.
void readEllipseEdge(DXF_Stream& stream, SolidHatch& hatch)
{
    double v[8];
    for (double& value : v) {
        Read_DXF_Pair(stream);
        value = DXF_Value.toDouble();
    }
    const double cx = v[0], cy = v[1], mx = v[2], my = v[3], ratio = v[4];
    const double r = hatch.length(std::hypot(mx, my));
    if (!DXF_All_Finite({ cx, cy, mx, my, ratio, v[5] / 180 * std::numbers::pi, v[6] / 180 * std::numbers::pi,
            v[7], r })) {
        hatch.unsupported = true;
        return;
    }
    // The minor axis is the major one turned a quarter turn counter-clockwise.
    stepAlong(r, v[5], v[6], v[7], [&](double t) {
        const double c = std::cos(t), sn = std::sin(t);
        hatch.add(hatch.x(cx + c * mx - sn * ratio * my), hatch.y(cy + c * my + sn * ratio * mx));
    });
}

// A spline edge: its degree (94), rational and periodic flags (73, 74), counts of knots and
// control points (95, 96), the knots (40), the control points (10, 20, each with its weight 42
// when rational), and in files of 2010 on the count of fit points (97), the fit points (11, 21)
// and the end tangents (12, 22, 13, 23). What ends it is only known from the pair after it, which
// is left current and unread (pairAhead). A 97 after the control points is the spline's count of
// fit points unless the pair after it is neither a fit point, a tangent nor another 97: then it
// was the count of the path's source objects that follows its last edge in older files.
void readSplineEdge(DXF_Stream& stream, SolidHatch& hatch)
{
    DXF_Spline_Data spline;
    int64_t knots = 0, controls = 0;
    bool fitCount = false;
    for (;;) {
        Read_DXF_Pair(stream);
        if (stream.EndOfFile())
            break;
        const int64_t code = DXF_Code.toInt();
        const double v = DXF_Value.toDouble();
        if (code == 94) {
            spline.degree = static_cast<int>(std::clamp<int64_t>(DXF_Value.toInt(), 0, 64));
        } else if (code == 73 || code == 74) {
            // Weights come with their points; a periodic spline gives its knots whole.
        } else if (code == 95 || code == 96) {
            (code == 95 ? knots : controls) = DXF_Value.toInt();
            if (DXF_Count_Too_Large(DXF_Value.toInt())) {
                hatch.tooLarge = true;
                return;
            }
        } else if (code == 40) {
            spline.knots.push_back(v);
        } else if (code == 10) {
            spline.control.emplace_back(v, 0);
        } else if (code == 20 && !spline.control.empty()) {
            spline.control.back().setY(v);
        } else if (code == 42) {
            spline.weights.push_back(v);
        } else if (code == 11) {
            spline.fit.emplace_back(v, 0);
        } else if (code == 21 && !spline.fit.empty()) {
            spline.fit.back().setY(v);
        } else if ((code == 12 || code == 22 || code == 13 || code == 23) && fitCount) {
            // The end tangents: the curve through the fit points takes its own.
        } else if (code == 97 && !fitCount) {
            fitCount = true;
        } else if (fitCount && spline.fit.empty() && code != 97 && code != 72 && code != 12 && code != 13) {
            // The 97 was the path's count of source objects: the current pair comes after it.
            hatch.pathCountTaken = true;
            break;
        } else {
            break;
        }
    }
    hatch.pairAhead = true;
    if (static_cast<int64_t>(spline.knots.size()) != knots
        || static_cast<int64_t>(spline.control.size()) != controls) {
        hatch.unsupported = true;
        return;
    }
    const std::vector<QPointF> points = DXF_Spline_Points(spline);
    if (points.empty()) {
        hatch.unsupported = true;
        return;
    }
    for (const QPointF& q : points)
        hatch.add(hatch.x(q.x()), hatch.y(q.y()));
}

// One edge: the pair (72, type) is current.
void readEdge(DXF_Stream& stream, SolidHatch& hatch)
{
    switch (DXF_Value.toInt()) {
    case 1:
        readLineEdge(stream, hatch);
        break;
    case 2:
        readArcEdge(stream, hatch);
        break;
    case 3:
        readEllipseEdge(stream, hatch);
        break;
    case 4:
        readSplineEdge(stream, hatch);
        break;
    default:
        break;
    }
}

// The points of the arc of a polyline path from p to q whose bulge (in list coordinates) is b,
// between the two vertices.
void appendBulgeArc(std::vector<QPointF>& out, const QPointF& p, const QPointF& q, double b)
{
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double chord = std::hypot(dx, dy);
    if (chord == 0 || !std::isfinite(b))
        return;
    const double theta = 4 * std::atan(b);
    const double k = (1 - b * b) / (4 * b);
    const QPointF centre((p.x() + q.x()) / 2 - dy * k, (p.y() + q.y()) / 2 + dx * k);
    const double r = std::hypot(p.x() - centre.x(), p.y() - centre.y());
    const double a0 = std::atan2(p.y() - centre.y(), p.x() - centre.x());
    const double step = 2 * halfStep(r) * (theta > 0 ? 1 : -1);
    const auto n = static_cast<int64_t>(std::abs(theta / step));
    for (int64_t i = 1; i <= n; ++i) {
        const double t = a0 + static_cast<double>(i) * step;
        if (std::abs(t - a0) >= std::abs(theta))
            break;
        out.emplace_back(centre.x() + r * std::cos(t), centre.y() + r * std::sin(t));
    }
}

// The path's points with its bulged segments drawn as arcs (a polyline path closes on itself).
std::vector<QPointF> pathOutline(const SolidHatch& hatch)
{
    std::vector<QPointF> out;
    out.reserve(hatch.points.size());
    const size_t n = hatch.points.size();
    for (size_t i = 0; i < n; ++i) {
        out.push_back(hatch.points[i]);
        if (hatch.bulges[i] != 0)
            appendBulgeArc(
                out, hatch.points[i], hatch.points[(i + 1) % n], hatch.bulges[i] * hatch.listTurn());
    }
    return out;
}

// The path just read, as an outline to fill, when it has three points or more (a circle of two
// bulged vertices has them once its arcs are drawn) and all are numbers.
void keepPath(SolidHatch& hatch)
{
    DXF_Outline outline = pathOutline(hatch);
    if (outline.size() < 3)
        return;
    for (const QPointF& p : outline)
        if (!DXF_All_Finite({ p.x(), p.y() }))
            return;
    hatch.outlines.push_back(std::move(outline));
    hatch.textBoxes.push_back(hatch.textBox);
}

// One filled polygon, which it returns when it is made in the drawing. The shape recognition
// never sees one with holes: a round outer path would become a circle without them.
vk::Ref<Objet_Dessin> makeFillObject(const SolidHatch& hatch, const DXF_Hatch_Fill& fill)
{
    const DXF_Outline& outline = fill.outline;
    const auto last = static_cast<int64_t>(outline.size()) - 1;
    if (hatch.inBlock) {
        auto polygon = DXF_New_Object<Objet_Polygon>();
        polygon->CLine = hatch.colour;
        polygon->CFond = hatch.colour;
        if (!hatch.hexColour.isEmpty())
            polygon->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, hatch.hexColour);
        polygon->isRempli = true;
        polygon->Ep_Trait = 0;
        polygon->Ech_Obj = 1.0;
        polygon->Num_Layer = hatch.layer;
        polygon->LPointsX.ResizeTo(last);
        polygon->LPointsY.ResizeTo(last);
        for (int64_t j = 0; j <= last; ++j) {
            polygon->LPointsX(j) = outline[j].x() * hatch.s;
            polygon->LPointsY(j) = -outline[j].y();
        }
        DXF_Blocks(hatch.blockIndex)->LObjet.Append(polygon);
        return nullptr;
    }
    WDessin& drawing = *Module1::Dernier_Dessin;
    const int64_t before = drawing.Dim_Liste;
    drawing.Add_Polygon(outline[0].x(), outline[0].y(), hatch.width, hatch.colour, hatch.hexColour,
        hatch.colour, hatch.hexColour, true, false, false, false, 100, 100);
    if (drawing.Dim_Liste == before)
        return nullptr;
    const vk::Ref<Objet_Dessin> polygon = drawing.Liste_Objet(drawing.Dim_Liste);
    polygon->LPointsX.ResizeTo(last);
    polygon->LPointsY.ResizeTo(last);
    for (int64_t j = 1; j <= last; ++j) {
        polygon->LPointsX(j) = outline[j].x();
        polygon->LPointsY(j) = outline[j].y();
    }
    polygon->Num_Layer = hatch.layer;
    vk::Ref<Objet_Dessin> shape = fill.holes ? polygon : Geometrie::Reconnaissance_Forme(polygon, true);
    if (shape != polygon && !DXF_Lies_On_Circle(*polygon, *shape, 0.01))
        shape = polygon;
    shape->Min_Max();
    drawing.Liste_Objet(drawing.Dim_Liste) = shape;
    return shape;
}

// Reads pairs up to the next path (93) or entity (code 0); takes the path count (91), the
// path's flags (92), the polyline path's bulge flag (72), the hatch style (75), the
// associativity (71), the source objects of the path before (330) and, in a block, the layer (8)
// on the way.
void seekPath(DXF_Stream& stream, SolidHatch& hatch, int64_t* pathCount)
{
    hatch.bulged = false;
    hatch.textBox = false;
    do {
        if (hatch.pairAhead)
            hatch.pairAhead = false;
        else
            Read_DXF_Pair(stream);
        switch (DXF_Code.toInt()) {
        case 91:
            if (pathCount)
                *pathCount = DXF_Value.toInt();
            break;
        case 72:
            hatch.bulged = DXF_Value.toInt() != 0;
            break;
        case 92:
            hatch.textBox = (DXF_Value.toInt() & 8) != 0;
            break;
        case 8:
            if (hatch.inBlock)
                hatch.layer = Find_DXF_Layer(DXF_Value);
            break;
        case 75:
            hatch.style = DXF_Value.toInt();
            break;
        case 71:
            hatch.associative = DXF_Value.toInt() == 1;
            break;
        case 330:
            hatch.sources.push_back(DXF_Value.text());
            break;
        default:
            break;
        }
    } while (DXF_Code.toInt() != 0 && DXF_Code.toInt() != 93 && !stream.EndOfFile());
}

// One path whose pair (93, count) is current: its passes, then its object.
void readPath(DXF_Stream& stream, SolidHatch& hatch)
{
    const int64_t passes = DXF_Value.toInt();
    if (DXF_Count_Too_Large(passes)) {
        hatch.tooLarge = true;
        return;
    }
    for (int64_t j = 1; j <= passes && !hatch.tooLarge; ++j) {
        if (hatch.pairAhead)
            hatch.pairAhead = false;
        else if (!hatch.inBlock || DXF_Code.toInt() != 72)
            Read_DXF_Pair(stream);
        const int64_t code = DXF_Code.toInt();
        if (code == 72) {
            const int64_t type = DXF_Value.toInt();
            readEdge(stream, hatch);
            // In a block the rest of the passes would dispatch the same pair again, reading
            // nothing: however large the file says the count is, they add nothing more.
            if (hatch.inBlock && type != 1 && type != 2 && type != 4)
                break;
            if (hatch.pairAhead && hatch.pathCountTaken)
                break;
        } else if (code == 10) {
            const double px = hatch.x(DXF_Value.toDouble());
            Read_DXF_Pair(stream);
            const double py = hatch.y(DXF_Value.toDouble());
            double bulge = 0;
            if (hatch.bulged) {
                Read_DXF_Pair(stream);
                if (DXF_Code.toInt() == 42)
                    bulge = DXF_Value.toDouble();
            }
            hatch.add(px, py, bulge);
        }
        // A path never reaches past its entity, whatever its count says.
        if (stream.EndOfFile() || DXF_Code.toInt() == 0)
            break;
    }
    if (!hatch.unsupported)
        keepPath(hatch);
    hatch.points.clear();
    hatch.bulges.clear();
    // The pair after the path's edges (its count of source boundary objects), unless a spline
    // edge read it.
    if (hatch.pairAhead && !hatch.pathCountTaken)
        hatch.pairAhead = false;
    else if (!hatch.pairAhead && DXF_Code.toInt() != 0 && !hatch.tooLarge)
        Read_DXF_Pair(stream);
    hatch.pathCountTaken = false;
    hatch.unsupported = false;
}

// The paths of a solid hatch whose pattern name is current.
void readSolidPaths(DXF_Stream& stream, SolidHatch& hatch)
{
    int64_t pathCount = 0;
    seekPath(stream, hatch, &pathCount);
    if (DXF_Count_Too_Large(pathCount)) {
        hatch.tooLarge = true;
        return;
    }
    for (;;) {
        if (DXF_Code.toInt() == 93)
            readPath(stream, hatch);
        --pathCount;
        // The paths end with their entity, however many its count claims.
        if (pathCount <= 0 || stream.EndOfFile() || DXF_Code.toInt() == 0 || hatch.tooLarge)
            return;
        seekPath(stream, hatch, nullptr);
    }
}

// The rest of the entity after what a reader used of it (seed points, pattern data ...); a solid
// hatch takes its style, the source objects of its last path and its own data on the way.
void passOverRest(DXF_Stream& stream, SolidHatch* hatch = nullptr)
{
    while ((hatch && hatch->pairAhead) || (DXF_Code.toInt() != 0 && !stream.EndOfFile())) {
        if (hatch && hatch->pairAhead)
            hatch->pairAhead = false;
        else
            Read_DXF_Pair(stream);
        if (hatch && DXF_Code.toInt() == 75)
            hatch->style = DXF_Value.toInt();
        else if (hatch && DXF_Code.toInt() == 330)
            hatch->sources.push_back(DXF_Value.text());
        else if (hatch && DXF_Code.toInt() >= 1000 && !hatch->own.take(DXF_Code.toInt()))
            DXF_Take_Head_Mark(DXF_Code.toInt(), hatch->own);
    }
}

// A solid hatch whose pattern name is current: its paths, the rest of the entity, then its
// polygons. A hatch of the drawing whose one path names one source object may be that object's
// fill (DXF_HatchAssociation.h).
void readSolidHatch(DXF_Stream& stream, SolidHatch& hatch)
{
    readSolidPaths(stream, hatch);
    passOverRest(stream, &hatch);
    // The program's own exact colour, at the end of the entity, while the colour number is its
    // nearest one.
    if (hatch.hexColour.isEmpty() && hatch.colour >= 0 && hatch.colour < DXF_Colour_ByBlock)
        hatch.own.applyColour(hatch.colour, hatch.hexColour);
    if (hatch.tooLarge) {
        DXF_Note_Too_Large(QStringLiteral("HATCH"));
        return;
    }
    // In a tilted plane the paths are what it shows from above (list coordinates point down).
    if (hatch.tilted) {
        const double z = hatch.length(hatch.elevation);
        for (DXF_Outline& outline : hatch.outlines)
            for (QPointF& p : outline)
                p = hatch.plane.toWorldDown(p.x(), p.y(), z);
    }
    const std::vector<DXF_Hatch_Fill> fills = DXF_Hatch_Fills(hatch.outlines, hatch.style, hatch.textBoxes);
    for (const DXF_Hatch_Fill& fill : fills) {
        const vk::Ref<Objet_Dessin> made = makeFillObject(hatch, fill);
        if (made && hatch.associative && hatch.outlines.size() == 1 && hatch.sources.size() == 1
            && fills.size() == 1 && !fill.holes)
            DXF_Associated_Hatch(hatch.sources.front(), made, fill.outline);
    }
}

} // namespace

QString Read_DXF_Hatch(DXF_Stream& stream)
{
    try {
        Fl_DXF_Visible = true;
        const HatchHeader h = readHatchHeader(stream, true);
        const DXF_Common_Groups& g = h.common;
        const bool accepted
            = DXF_Space_Is_Read(g.paperSpace) && DXF_Code.toInt() == 2 && Fl_DXF_Visible && g.layer >= 0;
        if (accepted && Fl_DXF_Hatches) {
            if (!DXF_Value.is(QLatin1StringView("SOLID")))
                return Read_DXF_HatchHatch(
                    stream, g.layer, h.raw, g.lineType, g.width, g.colour, g.hexColour);
            try {
                SolidHatch hatch;
                hatch.layer = g.layer;
                hatch.colour = g.colour;
                hatch.hexColour = g.hexColour;
                hatch.width = g.width;
                if (hatch.takePlane(h))
                    readSolidHatch(stream, hatch);
            }
            VK_CATCH("DXF_Module:Read_DXF_HatchSolid", QString())
        }
        passOverRest(stream);
        return DXF_Value.entityName();
    }
    VK_CATCH("DXF_Module:Read_DXF_Hatch", QString())
}

void Read_DXF_Block_Hatch(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Entity e(DXF_Target::inBlock(blockIndex), 0);
    const HatchHeader h = readHatchHeader(stream, false, &e);
    if (Fl_DXF_Hatches && !DXF_Value.is(QLatin1StringView("SOLID"))) {
        // Its colour as the block's other objects keep theirs.
        e.accept();
        Read_DXF_Block_HatchHatch(stream, blockIndex, h.raw, e.colour, e.hexColour);
        return;
    }
    if (Fl_DXF_Hatches) {
        try {
            SolidHatch hatch;
            hatch.inBlock = true;
            hatch.blockIndex = blockIndex;
            // Its layer and colour as the block's other objects keep theirs: by block and by layer
            // left to the placement.
            e.accept();
            hatch.layer = e.layer;
            hatch.colour = e.colour;
            hatch.hexColour = e.hexColour;
            if (hatch.takePlane(h))
                readSolidHatch(stream, hatch);
        }
        VK_CATCH("DXF_Module:Read_DXF_Block_HatchSolid")
    }
    passOverRest(stream);
}

} // namespace DXF_Module
