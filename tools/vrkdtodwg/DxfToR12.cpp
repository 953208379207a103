#include "DxfToR12.h"

#include "Curves.h"
#include "DxfPairs.h"
#include "Patterns.h"
#include "dxf/import/entities/DXF_ArbitraryAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>

namespace vrkd {

namespace {

constexpr double DegToRad = std::numbers::pi / 180;
constexpr double MillimetresPerInch = 25.4;
// What one pattern hatch may become at most: past this the pattern is too dense to be lines.
constexpr size_t MaxPatternLines = 2000000;
// What the pattern hatches of one file may cost together, in pattern rows looked at and lines
// written: a small file of many dense hatches would otherwise fill the memory and the disc (three
// hatches of 5 KB each made 350 MB).
constexpr size_t MaxFilePatternWork = 4000000;

// What the converted file may hold, by the size of the file it comes from, as Vorkanda's DXF
// import bounds what the blocks of a file may place: 64 bytes (a vertex or half a line) for each
// of a million points, and of 200 points for each byte of the file, at most ten million. A file
// of 1,452 bytes made 127 MB of hatch lines on a long layer name, where no drawing that small
// holds a tenth of that.
size_t maxOutputBytes(size_t inputBytes)
{
    constexpr double BytesPerPoint = 64;
    const double points = std::min(10'000'000.0, std::max(1'000'000.0, 200.0 * static_cast<double>(inputBytes)));
    return static_cast<size_t>(BytesPerPoint * points);
}

using Pairs = std::vector<Pair>;

std::string num(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

struct Writer {
    std::string out;
    size_t limit = std::numeric_limits<size_t>::max();
    bool full = false; // a pair would have passed the limit: nothing more is written
    void pair(int code, const std::string& value)
    {
        const std::string number = std::to_string(code);
        if (full || out.size() + number.size() + value.size() + 4 > limit) {
            full = true;
            return;
        }
        out += number;
        out += "\r\n";
        out += value;
        out += "\r\n";
    }
    void point(int code, Point p)
    {
        pair(code, num(p.x));
        pair(code + 10, num(p.y));
        pair(code + 20, "0");
    }
};

// The common groups that a converted entity keeps: layer, line type, colour, visibility, space.
struct Common {
    std::string layer = "0";
    std::optional<std::string> lineType, colour, visibility, space;
};

Common commonOf(const Pairs& e)
{
    Common c;
    for (const Pair& p : e) {
        if (p.code == 8)
            c.layer = p.value;
        else if (p.code == 6)
            c.lineType = p.value;
        else if (p.code == 62)
            c.colour = p.value;
        else if (p.code == 60)
            c.visibility = p.value;
        else if (p.code == 67)
            c.space = p.value;
    }
    return c;
}

void writeCommon(Writer& w, const Common& c)
{
    w.pair(8, c.layer);
    if (c.lineType)
        w.pair(6, *c.lineType);
    if (c.colour)
        w.pair(62, *c.colour);
    if (c.visibility)
        w.pair(60, *c.visibility);
    if (c.space)
        w.pair(67, *c.space);
}

void writePolyline(Writer& w, const Common& c, const std::vector<Point>& points, bool closed)
{
    w.pair(0, "POLYLINE");
    writeCommon(w, c);
    w.pair(66, "1");
    w.point(10, { 0, 0 });
    w.pair(70, closed ? "1" : "0");
    for (const Point& p : points) {
        w.pair(0, "VERTEX");
        w.pair(8, c.layer);
        w.point(10, p);
    }
    w.pair(0, "SEQEND");
    w.pair(8, c.layer);
}

// Reads the numbers of a code into a list; false when one is not a number.
struct Reading {
    std::string error;
    double number(const Pair& p)
    {
        bool ok = false;
        const double v = Number(p.value, ok);
        if (!ok && error.empty())
            error = "the value \"" + p.value + "\" of group " + std::to_string(p.code) + " is no number";
        return v;
    }
    // A count, flag or type: a whole number within int, which a cast can take as it is.
    int whole(const Pair& p)
    {
        const double v = number(p);
        if (error.empty()
            && (v != std::floor(v) || v < std::numeric_limits<int>::min()
                || v > std::numeric_limits<int>::max()))
            error = "the value \"" + p.value + "\" of group " + std::to_string(p.code)
                + " is no whole number within range";
        return error.empty() ? static_cast<int>(v) : 0;
    }
};

std::optional<std::vector<Point>> splineCurve(const Pairs& e, std::string& why)
{
    Nurbs s;
    std::vector<Point> fit;
    int flags = 0;
    Reading r;
    for (size_t i = 0; i < e.size(); ++i) {
        const Pair& p = e[i];
        switch (p.code) {
        case 70:
            flags = r.whole(p);
            break;
        case 71:
            s.degree = r.whole(p);
            break;
        case 40:
            s.knots.push_back(r.number(p));
            break;
        case 41:
            s.weights.push_back(r.number(p));
            break;
        case 10:
            s.control.push_back({ r.number(p), 0 });
            break;
        case 20:
            if (!s.control.empty())
                s.control.back().y = r.number(p);
            break;
        case 11:
            fit.push_back({ r.number(p), 0 });
            break;
        case 21:
            if (!fit.empty())
                fit.back().y = r.number(p);
            break;
        default:
            break;
        }
    }
    if (!r.error.empty()) {
        why = r.error;
        return std::nullopt;
    }
    s.closed = (flags & 1) != 0;
    if (s.control.size() >= 2) {
        std::vector<Point> points = FlattenNurbs(s, 16, why);
        if (!points.empty())
            return points;
        if (fit.size() < 2)
            return std::nullopt;
        why.clear();
    }
    if (fit.size() >= 2)
        return ThroughPoints(fit, s.closed, 16);
    why = "it has neither control points nor fit points enough to draw it";
    return std::nullopt;
}

// ---- Hatch boundaries

using Loop = std::vector<Point>;

void append(Loop& loop, const std::vector<Point>& points)
{
    loop.insert(loop.end(), points.begin(), points.end());
}

// A cursor over a hatch's pairs that takes the next pair of an expected code.
struct Cursor {
    const Pairs& e;
    size_t i;
    Reading& r;
    const Pair* take(int code)
    {
        while (i < e.size() && e[i].code != code)
            ++i;
        return i < e.size() ? &e[i++] : nullptr;
    }
    const Pair* need(int code)
    {
        const Pair* p = take(code);
        if (!p && r.error.empty())
            r.error = "its group " + std::to_string(code) + " is missing";
        return p;
    }
    double number(int code)
    {
        const Pair* p = need(code);
        return p ? r.number(*p) : 0;
    }
    int whole(int code)
    {
        const Pair* p = need(code);
        return p ? r.whole(*p) : 0;
    }
    bool at(int code) const { return i < e.size() && e[i].code == code; }
};

void bulgeArc(Loop& loop, Point p, Point q, double b)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    if ((dx == 0 && dy == 0) || b == 0)
        return;
    const double k = (1 - b * b) / (4 * b);
    const Point c { (p.x + q.x) / 2 - dy * k, (p.y + q.y) / 2 + dx * k };
    const double r = std::hypot(p.x - c.x, p.y - c.y);
    const double a0 = std::atan2(p.y - c.y, p.x - c.x);
    const double theta = 4 * std::atan(b);
    std::vector<Point> arc = FlattenArc(c, r, a0, a0 + theta, theta > 0);
    if (arc.size() > 2)
        loop.insert(loop.end(), arc.begin() + 1, arc.end() - 1);
}

std::optional<std::vector<Loop>> hatchLoops(const Pairs& e, size_t& cursorEnd, std::string& why)
{
    Reading r;
    Cursor c { e, 0, r };
    const Pair* count = c.take(91);
    if (!count) {
        why = "it has no boundary";
        return std::nullopt;
    }
    const double loops = r.number(*count);
    std::vector<Loop> result;
    for (double l = 0; l < loops && r.error.empty(); ++l) {
        const int type = c.whole(92);
        Loop loop;
        if (type & 2) {
            const bool bulged = c.number(72) != 0;
            c.number(73);
            const double n = c.number(93);
            std::vector<std::pair<Point, double>> vertices;
            for (double v = 0; v < n && r.error.empty() && c.i < e.size(); ++v) {
                Point p;
                p.x = c.number(10);
                p.y = c.number(20);
                double bulge = 0;
                if (bulged && c.at(42))
                    bulge = c.number(42);
                vertices.push_back({ p, bulge });
            }
            for (size_t v = 0; v < vertices.size(); ++v) {
                loop.push_back(vertices[v].first);
                bulgeArc(
                    loop, vertices[v].first, vertices[(v + 1) % vertices.size()].first, vertices[v].second);
            }
        } else {
            const double n = c.number(93);
            for (double k = 0; k < n && r.error.empty() && c.i < e.size(); ++k) {
                const int edge = c.whole(72);
                if (edge == 1) {
                    const Point a { c.number(10), c.number(20) };
                    const Point b { c.number(11), c.number(21) };
                    loop.push_back(a);
                    loop.push_back(b);
                } else if (edge == 2) {
                    const Point centre { c.number(10), c.number(20) };
                    const double radius = c.number(40);
                    const double a0 = c.number(50) * DegToRad, a1 = c.number(51) * DegToRad;
                    const bool ccw = c.number(73) != 0;
                    append(loop,
                        ccw ? FlattenArc(centre, radius, a0, a1, true)
                            : FlattenArc(centre, radius, -a0, -a1, false));
                } else if (edge == 3) {
                    const Point centre { c.number(10), c.number(20) };
                    const Point major { c.number(11), c.number(21) };
                    const double ratio = c.number(40);
                    const double t0 = c.number(50) * DegToRad, t1 = c.number(51) * DegToRad;
                    const bool ccw = c.number(73) != 0;
                    append(loop,
                        ccw ? FlattenEllipse(centre, major, ratio, t0, t1, true)
                            : FlattenEllipse(centre, major, ratio, -t0, -t1, false));
                } else if (edge == 4) {
                    Nurbs s;
                    s.degree = c.whole(94);
                    c.number(73);
                    c.number(74);
                    const double knots = c.number(95);
                    const double controls = c.number(96);
                    for (double k2 = 0; k2 < knots && r.error.empty() && c.i < e.size(); ++k2)
                        s.knots.push_back(c.number(40));
                    for (double k2 = 0; k2 < controls && r.error.empty() && c.i < e.size(); ++k2) {
                        const double x = c.number(10);
                        const double y = c.number(20);
                        s.control.push_back({ x, y });
                        if (c.at(42))
                            s.weights.push_back(c.number(42));
                    }
                    std::string splineWhy;
                    const std::vector<Point> points = FlattenNurbs(s, 16, splineWhy);
                    if (points.empty()) {
                        why = "a spline edge of its boundary cannot be drawn: " + splineWhy;
                        return std::nullopt;
                    }
                    append(loop, points);
                } else {
                    why = r.error.empty() ? "its boundary has an edge of unknown type " + std::to_string(edge)
                                          : r.error;
                    return std::nullopt;
                }
            }
        }
        if (loop.size() >= 3)
            result.push_back(std::move(loop));
    }
    if (!r.error.empty()) {
        why = r.error;
        return std::nullopt;
    }
    cursorEnd = c.i;
    return result;
}

// The lines of the common pattern that the hatch names, at its scale (group 41) and turned by its
// angle (52), which come after its boundary (from `from` on) and before its count of pattern lines:
// the definition in millimetres of a metric drawing, in inches of an imperial one.
std::optional<std::vector<PatternLine>> namedPattern(
    const Pairs& e, size_t from, bool metric, std::string& why)
{
    std::string name;
    for (const Pair& p : e)
        if (p.code == 2) {
            name = p.value;
            break;
        }
    double scale = 1, degrees = 0;
    for (size_t i = from; i < e.size() && e[i].code != 78; ++i) {
        bool ok = false;
        const double v = Number(e[i].value, ok);
        if (ok && std::isfinite(v) && e[i].code == 41 && v > 0)
            scale = v;
        else if (ok && std::isfinite(v) && e[i].code == 52)
            degrees = v;
    }
    auto lines = NamedPattern(name, metric ? scale : scale / MillimetresPerInch, degrees);
    if (!lines)
        why = "it gives no lines of its pattern \"" + name + "\", which is not one of the common patterns";
    return lines;
}

std::optional<std::vector<PatternLine>> patternLines(
    const Pairs& e, size_t from, bool metric, std::string& why)
{
    Reading r;
    Cursor c { e, from, r };
    const Pair* count = c.take(78);
    std::vector<PatternLine> lines;
    // A hatch that names its pattern without its lines has the common pattern of that name.
    if (!count)
        return namedPattern(e, from, metric, why);
    const double n = r.number(*count);
    if (r.error.empty() && n == 0)
        return namedPattern(e, from, metric, why);
    for (double k = 0; k < n && r.error.empty() && c.i < e.size(); ++k) {
        PatternLine line;
        line.angle = c.number(53) * DegToRad;
        line.base = { c.number(43), c.number(44) };
        line.offset = { c.number(45), c.number(46) };
        const double dashes = c.number(79);
        for (double d = 0; d < dashes && r.error.empty() && c.i < e.size(); ++d)
            line.dashes.push_back(c.number(49));
        lines.push_back(std::move(line));
    }
    if (!r.error.empty()) {
        why = r.error;
        return std::nullopt;
    }
    return lines;
}

// The stretches of the line o + s·u that lie inside the loops (even-odd rule), as s ranges.
std::vector<std::pair<double, double>> insideStretches(const std::vector<Loop>& loops, Point o, Point u)
{
    std::vector<double> crossings;
    const Point n { -u.y, u.x };
    for (const Loop& loop : loops) {
        for (size_t i = 0; i < loop.size(); ++i) {
            const Point a = loop[i], b = loop[(i + 1) % loop.size()];
            const double da = (a.x - o.x) * n.x + (a.y - o.y) * n.y;
            const double db = (b.x - o.x) * n.x + (b.y - o.y) * n.y;
            // Half-open on the side test, so that a vertex on the line counts once.
            if ((da > 0) == (db > 0))
                continue;
            const double t = da / (da - db);
            const Point p { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t };
            crossings.push_back((p.x - o.x) * u.x + (p.y - o.y) * u.y);
        }
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<std::pair<double, double>> stretches;
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
        if (crossings[i + 1] > crossings[i])
            stretches.push_back({ crossings[i], crossings[i + 1] });
    return stretches;
}

// The hatch's plane (its extrusion, groups 210, 220 and 230 of its header) and its height above it
// (group 30): its boundary and pattern lie in that plane, and the lines are written as seen from
// above, in the world's coordinates that a LINE holds.
struct HatchPlane {
    DXF_Module::DXF_Axes plane;
    double elevation = 0;
    bool world = true; // the world's own plane, facing up: no point changes
    Point seen(Point p) const
    {
        if (world)
            return p;
        const DXF_Module::DXF_Axes::Vector q = plane.toWorld(p.x, p.y, elevation);
        return { q[0], q[1] };
    }
};

HatchPlane hatchPlane(const Pairs& e)
{
    double n[3] = { 0, 0, 1 };
    HatchPlane h;
    for (const Pair& p : e) {
        if (p.code == 2)
            break;
        bool ok = false;
        const double v = Number(p.value, ok);
        if (!ok)
            continue;
        if (p.code == 30)
            h.elevation = v;
        else if (p.code == 210 || p.code == 220 || p.code == 230)
            n[(p.code - 210) / 10] = v;
    }
    h.world = n[0] == 0 && n[1] == 0 && n[2] >= 0;
    h.plane = DXF_Module::DXF_Arbitrary_Axes(n[0], n[1], n[2]);
    return h;
}

// fileWork: what the file's hatches before this one cost (rows looked at and lines written), to
// which this one's cost is added; metric: whether the file's drawing is metric ($MEASUREMENT).
bool hatchLines(
    const Pairs& e, const Common& common, bool metric, Writer& w, std::string& why, size_t& fileWork)
{
    size_t after = 0;
    const auto loops = hatchLoops(e, after, why);
    if (!loops)
        return false;
    const auto lines = patternLines(e, after, metric, why);
    if (!lines)
        return false;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Loop& loop : *loops)
        for (const Point& p : loop) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    if (loops->empty())
        return true;
    size_t written = 0;
    const HatchPlane plane = hatchPlane(e);
    const auto segment = [&](Point a, Point b) {
        w.pair(0, "LINE");
        writeCommon(w, common);
        w.point(10, plane.seen(a));
        w.point(11, plane.seen(b));
        ++written;
        ++fileWork;
    };
    const auto overFile = [&] {
        if (w.full)
            return true; // the conversion as a whole stops (DxfToR12)
        if (fileWork <= MaxFilePatternWork)
            return false;
        why = "the drawing's patterns make too many lines";
        return true;
    };
    for (const PatternLine& line : *lines) {
        const Point u { std::cos(line.angle), std::sin(line.angle) };
        const Point n { -u.y, u.x };
        const double spacing = line.offset.x * n.x + line.offset.y * n.y;
        if (!(std::abs(spacing) > 1e-9)) {
            why = "a line of its pattern has no spacing";
            return false;
        }
        // The family's lines that can meet the boundary's box.
        double lo = INFINITY, hi = -INFINITY;
        for (const Point corner :
            { Point { minX, minY }, Point { maxX, minY }, Point { minX, maxY }, Point { maxX, maxY } }) {
            const double t = ((corner.x - line.base.x) * n.x + (corner.y - line.base.y) * n.y) / spacing;
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        if (hi - lo > static_cast<double>(MaxPatternLines)) {
            why = "its pattern is too dense for its size";
            return false;
        }
        double period = 0;
        for (const double d : line.dashes)
            period += std::abs(d);
        for (double k = std::floor(lo); k <= std::ceil(hi); ++k) {
            ++fileWork;
            if (overFile())
                return false;
            const Point o { line.base.x + k * line.offset.x, line.base.y + k * line.offset.y };
            for (const auto& [s0, s1] : insideStretches(*loops, o, u)) {
                const auto at = [&](double s) { return Point { o.x + s * u.x, o.y + s * u.y }; };
                if (line.dashes.empty() || period <= 0) {
                    segment(at(s0), at(s1));
                } else {
                    // The dashes repeat along the line from its origin o.
                    double s = std::floor(s0 / period) * period;
                    for (size_t d = 0; s < s1; d = (d + 1) % line.dashes.size()) {
                        const double length = line.dashes[d];
                        const double end = s + std::abs(length);
                        if (length >= 0 && end >= s0) {
                            const double a = std::max(s, s0), b = std::min(end, s1);
                            if (b >= a)
                                segment(at(a), at(b));
                        }
                        s = end;
                        if (written > MaxPatternLines) {
                            why = "its pattern makes too many lines";
                            return false;
                        }
                        if (overFile())
                            return false;
                    }
                }
                if (written > MaxPatternLines) {
                    why = "its pattern makes too many lines";
                    return false;
                }
                if (overFile())
                    return false;
            }
        }
    }
    return true;
}

bool isSolid(const Pairs& e)
{
    for (const Pair& p : e) {
        if (p.code == 2)
            return Upper(p.value) == "SOLID";
    }
    return false;
}

// R12 entities kept as they are, without the groups that R12 has not.
bool keepsAsItIs(const std::string& name)
{
    static const char* kept[] = { "LINE", "POINT", "CIRCLE", "ARC", "TEXT", "SOLID", "3DFACE" };
    return std::find_if(std::begin(kept), std::end(kept), [&](const char* k) { return name == k; })
        != std::end(kept);
}

bool groupR12Has(int code)
{
    return code != 5 && code != 100 && code != 102 && code != 330 && code != 360 && code < 370;
}

bool lwPolyline(const Pairs& e, const Common& common, Writer& w, std::string& why)
{
    std::vector<std::pair<Point, double>> vertices;
    bool closed = false;
    Reading r;
    for (const Pair& p : e) {
        if (p.code == 70)
            closed = (r.whole(p) & 1) != 0;
        else if (p.code == 10)
            vertices.push_back({ { r.number(p), 0 }, 0 });
        else if (p.code == 20 && !vertices.empty())
            vertices.back().first.y = r.number(p);
        else if (p.code == 42 && !vertices.empty())
            vertices.back().second = r.number(p);
    }
    if (!r.error.empty()) {
        why = r.error;
        return false;
    }
    w.pair(0, "POLYLINE");
    writeCommon(w, common);
    w.pair(66, "1");
    w.point(10, { 0, 0 });
    w.pair(70, closed ? "1" : "0");
    for (const auto& [p, bulge] : vertices) {
        w.pair(0, "VERTEX");
        w.pair(8, common.layer);
        w.point(10, p);
        if (bulge != 0)
            w.pair(42, num(bulge));
    }
    w.pair(0, "SEQEND");
    w.pair(8, common.layer);
    return true;
}

// Converts one entity; false with `why` when it cannot. fileWork: the file's pattern hatches'
// cost so far, metric: the file's measurement (see hatchLines).
bool convertEntity(
    const std::string& name, const Pairs& e, bool metric, Writer& w, std::string& why, size_t& fileWork)
{
    const Common common = commonOf(e);
    if (name == "SPLINE") {
        const auto points = splineCurve(e, why);
        if (!points)
            return false;
        writePolyline(w, common, *points, false);
        return true;
    }
    if (name == "HATCH") {
        if (isSolid(e)) {
            why = "a solid fill has no pattern lines";
            return false;
        }
        return hatchLines(e, common, metric, w, why, fileWork);
    }
    if (name == "LWPOLYLINE")
        return lwPolyline(e, common, w, why);
    if (keepsAsItIs(name)) {
        w.pair(0, name);
        for (const Pair& p : e)
            if (groupR12Has(p.code))
                w.pair(p.code, p.value);
        return true;
    }
    why = name + " entities are not converted";
    return false;
}

} // namespace

Conversion DxfToR12(const std::string& input)
{
    Conversion result;
    const Pairs pairs = ReadPairs(input, result.error);
    if (!result.error.empty())
        return result;
    size_t i = 0;
    // The drawing is metric unless its header says it is imperial ($MEASUREMENT 0).
    bool metric = true;
    for (; i + 1 < pairs.size(); ++i) {
        if (pairs[i].code == 9 && Upper(pairs[i].value) == "$MEASUREMENT" && pairs[i + 1].code == 70) {
            bool ok = false;
            const double v = Number(pairs[i + 1].value, ok);
            metric = !ok || v != 0;
        }
        if (pairs[i].code == 0 && Upper(pairs[i].value) == "SECTION" && pairs[i + 1].code == 2
            && Upper(pairs[i + 1].value) == "ENTITIES")
            break;
    }
    if (i + 1 >= pairs.size()) {
        result.error = "it has no ENTITIES section";
        return result;
    }
    i += 2;
    Writer w;
    w.limit = maxOutputBytes(input.size());
    w.pair(0, "SECTION");
    w.pair(2, "HEADER");
    w.pair(9, "$ACADVER");
    w.pair(1, "AC1009");
    w.pair(0, "ENDSEC");
    w.pair(0, "SECTION");
    w.pair(2, "ENTITIES");
    std::ostringstream warnings;
    size_t patternWork = 0;
    while (i < pairs.size() && !(pairs[i].code == 0 && Upper(pairs[i].value) == "ENDSEC")) {
        if (pairs[i].code != 0) {
            ++i;
            continue;
        }
        const std::string name = Upper(pairs[i].value);
        Pairs entity;
        for (++i; i < pairs.size() && pairs[i].code != 0; ++i)
            entity.push_back(pairs[i]);
        std::string handle;
        for (const Pair& p : entity)
            if (p.code == 5) {
                handle = p.value;
                break;
            }
        Writer part;
        part.limit = w.limit - std::min(w.limit, w.out.size());
        std::string why;
        const bool done = convertEntity(name, entity, metric, part, why, patternWork);
        if (part.full) {
            result.error = "what it makes would pass " + std::to_string(w.limit / 1000000)
                + " MB, the most the converter writes for a file of " + std::to_string(input.size()) + " bytes";
            return result;
        }
        if (done) {
            if (!handle.empty())
                w.pair(999, "VRKD " + handle);
            w.out += part.out;
        } else {
            if (!handle.empty())
                w.pair(999, "VRKD " + handle + " not converted: " + why);
            warnings << name << (handle.empty() ? "" : " " + handle) << " not converted: " << why << "\n";
        }
    }
    w.limit = std::numeric_limits<size_t>::max(); // the end of the file is always written
    w.pair(0, "ENDSEC");
    w.pair(0, "EOF");
    result.ok = true;
    result.output = std::move(w.out);
    result.warnings = warnings.str();
    return result;
}

} // namespace vrkd
