// The folding of an associative hatch and its boundary into one filled object
// (DXF_HatchAssociation.h).

#include "dxf/import/entities/DXF_HatchAssociation.h"
#include "dxf/import/entities/DXF_OwnKinds.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numbers>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DXF_Module {

DXF_Line DXF_Entity_Handle;

namespace {

struct Waiting_Hatch {
    std::weak_ptr<Objet_Dessin> fill;
    DXF_Outline path;
};

// A handle as the key of the tables below. Every entity that may bound a hatch leaves its handle
// for them, so the key is made without a new text and hashed without reading one: a handle of up to
// seven characters of one byte each (a file's handles are a few hexadecimal digits) is packed
// into a number, its length above its characters, so that two handles share a number only when
// they are the same text; any other handle keeps its text.
struct Handle_Key {
    uint64_t packed = 0; // 0: the handle is `text`
    QString text;

    explicit Handle_Key(const QString& handle)
    {
        if (handle.size() <= 7) {
            uint64_t bytes = uint64_t(handle.size()) << 56;
            for (qsizetype i = 0; i < handle.size(); ++i) {
                const char16_t c = handle.at(i).unicode();
                if (c > 0xFF) {
                    bytes = 0;
                    break;
                }
                bytes |= uint64_t(c) << (8 * i);
            }
            packed = bytes;
        }
        if (packed == 0)
            text = handle;
    }
    // The key of a handle as its line holds it: the same key as that of the line's text.
    explicit Handle_Key(const DXF_Line& handle)
    {
        const QByteArrayView bytes = handle.bytes();
        if (bytes.size() <= 7) {
            uint64_t packedBytes = uint64_t(bytes.size()) << 56;
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                const auto c = static_cast<unsigned char>(bytes[i]);
                // Beyond ASCII the text is decoded: its characters are not its bytes.
                if (c >= 0x80) {
                    *this = Handle_Key(handle.text());
                    return;
                }
                packedBytes |= uint64_t(c) << (8 * i);
            }
            packed = packedBytes;
        } else {
            text = handle.text();
        }
    }
    // The key of a handle packed before.
    explicit Handle_Key(uint64_t packedHandle)
        : packed(packedHandle)
    {
    }
    friend bool operator==(const Handle_Key&, const Handle_Key&) = default;
};

struct Handle_Hash {
    size_t operator()(const Handle_Key& key) const
    {
        return key.packed != 0 ? size_t(key.packed * 0x9e3779b97f4a7c15ULL >> 16) : qHash(key.text);
    }
};

template <class Value> using Handle_Table = std::unordered_map<Handle_Key, Value, Handle_Hash>;

// The hatches read before their boundary, by the boundary's handle; the boundaries read, by
// their own, for a hatch that comes after them.
Handle_Table<Waiting_Hatch>& waitingHatches()
{
    static Handle_Table<Waiting_Hatch> hatches;
    return hatches;
}
Handle_Table<std::weak_ptr<Objet_Dessin>>& boundaries()
{
    static Handle_Table<std::weak_ptr<Objet_Dessin>> outlines;
    return outlines;
}

// The boundaries read since a hatch last looked for one, in their order. Most files have no
// associative hatch, or have it before its boundary: their boundaries only go at the end of this
// list, one after the other, and the table is made of them when a hatch first needs it. A file
// leaves one for nearly every entity, so the usual handle, packed into its number, is kept in 24
// bytes beside its object; the list grows in blocks of the heap, never copied to a larger one.
// A handle that keeps its text never equals a packed one: the two lists keep the order that
// counts, that of the boundaries of one handle.
struct Unindexed_Boundaries {
    struct Packed {
        uint64_t packed;
        std::weak_ptr<Objet_Dessin> outline;
    };
    std::deque<Packed> packed;
    std::vector<std::pair<Handle_Key, std::weak_ptr<Objet_Dessin>>> texts;

    bool empty() const { return packed.empty() && texts.empty(); }
    size_t size() const { return packed.size() + texts.size(); }
    void add(Handle_Key&& key, const std::shared_ptr<Objet_Dessin>& outline)
    {
        if (key.packed != 0)
            packed.push_back(Packed { key.packed, outline });
        else
            texts.emplace_back(std::move(key), outline);
    }
};

Unindexed_Boundaries& unindexedBoundaries()
{
    static Unindexed_Boundaries outlines;
    return outlines;
}

// The table of the boundaries with every boundary read so far: a later one of the same handle
// replaces an earlier one.
Handle_Table<std::weak_ptr<Objet_Dessin>>& indexedBoundaries()
{
    auto& table = boundaries();
    auto& waiting = unindexedBoundaries();
    if (!waiting.empty()) {
        table.reserve(table.size() + waiting.size());
        for (auto& [packed, outline] : waiting.packed)
            table[Handle_Key(packed)] = std::move(outline);
        for (auto& [key, outline] : waiting.texts)
            table[std::move(key)] = std::move(outline);
        waiting = Unindexed_Boundaries();
    }
    return table;
}

// The points of a closed outline without the copy of the first point at its end.
DXF_Outline withoutClosingPoint(DXF_Outline points, double tolerance)
{
    while (points.size() > 1) {
        const QPointF d = points.back() - points.front();
        if (std::abs(d.x()) > tolerance || std::abs(d.y()) > tolerance)
            break;
        points.pop_back();
    }
    return points;
}

// The path's points without the repeats that a path of edges gives and without its closing one.
DXF_Outline distinctPoints(const DXF_Outline& path, double tolerance)
{
    DXF_Outline p;
    for (const QPointF& point : path)
        if (p.empty() || !DXF_Near(p.back(), point, tolerance))
            p.push_back(point);
    return withoutClosingPoint(std::move(p), tolerance);
}

// The same vertices in the same cyclic order, in either direction.
bool pathFollowsPolygon(DXF_Outline vertices, const DXF_Outline& path)
{
    const double tolerance = DXF_Match_Tolerance(
        std::max(DXF_Outline_Extent(vertices), DXF_Outline_Extent(path)), DXF_Outline_Size(vertices));
    vertices = withoutClosingPoint(std::move(vertices), tolerance);
    // A path of edges gives each vertex twice, as the end of one edge and the start of the next.
    const DXF_Outline p = distinctPoints(path, tolerance);
    const size_t n = vertices.size();
    if (n < 3 || p.size() != n)
        return false;
    for (size_t start = 0; start < n; ++start) {
        if (!DXF_Near(p[start], vertices[0], tolerance))
            continue;
        for (const int direction : { 1, -1 }) {
            bool same = true;
            for (size_t i = 1; i < n && same; ++i) {
                const size_t j = (start + n + static_cast<size_t>(direction) * i) % n;
                same = DXF_Near(p[j], vertices[i], tolerance);
            }
            if (same)
                return true;
        }
    }
    return false;
}

// Every point on the oval's curve, and the path round it: its area that of the oval within 2 %.
bool pathFollowsOval(Objet_Oval& oval, const DXF_Outline& path)
{
    const double cx = (oval.LPointsX(0) + oval.LPointsX(1)) * 0.5;
    const double cy = (oval.LPointsY(0) + oval.LPointsY(1)) * 0.5;
    const double a = std::abs(oval.LPointsX(1) - oval.LPointsX(0)) * 0.5;
    const double b = std::abs(oval.LPointsY(1) - oval.LPointsY(0)) * 0.5;
    if (!(a > 0 && b > 0) || path.size() < 3)
        return false;
    // The path in the oval's unturned frame, turned back as the oval turns its outline.
    auto unturned = vk::Ref<Objet_Polygon>::make();
    unturned->Constructor(nullptr);
    unturned->LPointsX.RemoveAll();
    unturned->LPointsY.RemoveAll();
    for (const QPointF& p : path) {
        unturned->LPointsX.Append(p.x());
        unturned->LPointsY.Append(p.y());
    }
    if (oval.angle != 0.0)
        unturned->Rotate(cx, cy, -oval.angle / Geometrie::Degres_Par_Radian);
    double area = 0;
    const int64_t last = unturned->LPointsX.LastIndex();
    for (int64_t i = 0; i <= last; ++i) {
        const double x = unturned->LPointsX(i), y = unturned->LPointsY(i);
        const double u = (x - cx) / a, v = (y - cy) / b;
        if (!(std::abs(u * u + v * v - 1) <= 1e-6))
            return false;
        const int64_t j = i == last ? 0 : i + 1;
        area += x * unturned->LPointsY(j) - unturned->LPointsX(j) * y;
    }
    return std::abs(area) * 0.5 >= 0.98 * std::numbers::pi * a * b;
}

double areaOf(const DXF_Outline& points)
{
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF& p = points[i];
        const QPointF& q = points[(i + 1) % points.size()];
        area += p.x() * q.y() - q.x() * p.y();
    }
    return std::abs(area) * 0.5;
}

// The area of an arc's sector: the triangles from its centre to its curve, a thousand along it.
double sectorArea(const Objet_Arc& arc)
{
    constexpr int steps = 1000;
    const double rx = arc.Rayon_X(), ry = arc.Rayon_Y();
    const double step = arc.Balayage() / Geometrie::Degres_Par_Radian / steps;
    const auto radius = [&](double t) {
        const double c = std::cos(t) / rx, s = std::sin(t) / ry;
        return 1 / std::sqrt(c * c + s * s);
    };
    double area = 0;
    double t = arc.Angle_Depart() / Geometrie::Degres_Par_Radian;
    for (int k = 0; k < steps; ++k, t += step)
        area += 0.5 * radius(t) * radius(t + step) * std::abs(std::sin(step));
    return area;
}

// The sector of an arc, circular or elliptic: every point at its centre or on its curve within
// its sweep, the centre among them (a fill through the chord alone is another shape), the area
// the sector's within 2 %.
bool pathFollowsArc(const Objet_Arc& arc, const DXF_Outline& path)
{
    const double rx = arc.Rayon_X();
    const double ry = arc.Rayon_Y();
    const double sweep = arc.Balayage();
    if (!(rx > 0 && ry > 0) || !(std::abs(sweep) > 0) || std::abs(sweep) >= 360)
        return false;
    const double r = std::max(rx, ry);
    const QPointF centre(arc.Centre_X(), arc.Centre_Y());
    const DXF_Outline p
        = distinctPoints(path, DXF_Match_Tolerance(std::max(DXF_Outline_Extent(path), r), std::min(rx, ry)));
    if (p.size() < 3)
        return false;
    constexpr double degrees = Geometrie::Degres_Par_Radian;
    bool throughCentre = false;
    for (const QPointF& point : p) {
        const QPointF d = point - centre;
        if (std::hypot(d.x(), d.y()) <= 1e-6 * r) {
            throughCentre = true;
            continue;
        }
        if (std::abs(std::hypot(d.x() / rx, d.y() / ry) - 1) > 1e-6)
            return false;
        // Turned from the start the way the arc turns, within one turn.
        const double along = std::atan2(d.y(), d.x()) * degrees - arc.Angle_Depart();
        double turned = std::fmod(sweep > 0 ? along : -along, 360.0);
        if (turned < 0)
            turned += 360;
        if (turned > std::abs(sweep) + 1e-4 && turned < 360 - 1e-4)
            return false;
    }
    const double sector = sectorArea(arc);
    const double area = areaOf(p);
    return throughCentre && area >= 0.98 * sector && area <= 1.02 * sector;
}

// A text's box: four corners at right angles, the text's first point no further from its middle
// than its diagonal (a turned text's first point is a corner of its unturned box).
bool pathFollowsText(const Objet_Dessin& text, const DXF_Outline& path)
{
    const double tolerance = DXF_Match_Tolerance(DXF_Outline_Extent(path), DXF_Outline_Size(path));
    const DXF_Outline p = distinctPoints(path, tolerance);
    if (p.size() != 4 || text.LPointsX.Count() < 1)
        return false;
    const QPointF u = p[1] - p[0];
    const QPointF v = p[3] - p[0];
    const double lu = std::hypot(u.x(), u.y());
    const double lv = std::hypot(v.x(), v.y());
    if (!(lu > 0 && lv > 0) || std::abs(u.x() * v.x() + u.y() * v.y()) > 1e-6 * lu * lv
        || !DXF_Near(p[0] + u + v, p[2], tolerance))
        return false;
    const QPointF offset = QPointF(text.LPointsX(0), text.LPointsY(0)) - (p[0] + p[2]) * 0.5;
    return std::hypot(offset.x(), offset.y()) <= std::hypot(lu, lv);
}

bool pathFollows(const vk::Ref<Objet_Dessin>& outline, const DXF_Outline& path)
{
    switch (outline->Return_type()) {
    case Code_Objet::Oval:
        return pathFollowsOval(static_cast<Objet_Oval&>(*outline), path);
    case Code_Objet::Arc:
        return pathFollowsArc(static_cast<const Objet_Arc&>(*outline), path);
    case Code_Objet::String:
        return pathFollowsText(*outline, path);
    default: {
        // A polygon, or a shape of the program's own read back from its polyline's data.
        DXF_Outline vertices;
        return DXF_Own_Outline(outline, vertices) && pathFollowsPolygon(std::move(vertices), path);
    }
    }
}

int64_t indexOf(const WDessin& w, const Objet_Dessin* object)
{
    for (int64_t i = w.Dim_Liste; i >= 1; --i)
        if (w.Liste_Objet(i).get() == object)
            return i;
    return -1;
}

void fold(const std::shared_ptr<Objet_Dessin>& outline, const std::shared_ptr<Objet_Dessin>& fill,
    const DXF_Outline& path)
{
    if (!outline || !fill || outline->isRempli || !pathFollows(outline, path))
        return;
    WDessin& w = *Module1::Dernier_Dessin;
    const int64_t fillIndex = indexOf(w, fill.get());
    if (fillIndex < 0 || indexOf(w, outline.get()) < 0)
        return;
    outline->isRempli = true;
    outline->CFond = fill->CFond;
    outline->TrFond = fill->TrFond;
    outline->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorBack, fill->Rares().hexColorBack);
    w.Liste_Objet.Remove(fillIndex);
    w.Dim_Liste -= 1;
}

// A boundary of that handle read: folded with the hatch that waits for it, or kept for a later one.
void boundary(Handle_Key&& key, const std::shared_ptr<Objet_Dessin>& outline)
{
    const auto found = waitingHatches().empty() ? waitingHatches().end() : waitingHatches().find(key);
    if (found == waitingHatches().end()) {
        unindexedBoundaries().add(std::move(key), outline);
        return;
    }
    const Waiting_Hatch hatch = std::move(found->second);
    waitingHatches().erase(found);
    fold(outline, hatch.fill.lock(), hatch.path);
}

} // namespace

void DXF_Forget_Hatch_Links()
{
    // Their storage goes too: a large file's handles take a few bytes for every entity.
    std::exchange(waitingHatches(), {});
    std::exchange(boundaries(), {});
    std::exchange(unindexedBoundaries(), {});
}

void DXF_Associated_Hatch(const QString& boundary, const vk::Ref<Objet_Dessin>& fill, const DXF_Outline& path)
{
    if (boundary.isEmpty() || !fill)
        return;
    auto& outlines = indexedBoundaries();
    const auto found = outlines.find(Handle_Key(boundary));
    if (found == outlines.end()) {
        waitingHatches()[Handle_Key(boundary)] = { fill.shared(), path };
        return;
    }
    const std::shared_ptr<Objet_Dessin> outline = found->second.lock();
    outlines.erase(found);
    fold(outline, fill.shared(), path);
}

void DXF_Hatch_Boundary(const DXF_Line& handle, const std::shared_ptr<Objet_Dessin>& outline)
{
    if (!outline)
        return;
    // The usual handle, up to seven ASCII bytes, while no hatch waits for its outline: its key
    // is the line's short key with its length above, as Handle_Key packs it, and it goes to the
    // end of the list at once.
    uint64_t low = 0, high = 0;
    if (handle.size() <= 7 && handle.shortKey(low, high) && (low & 0x8080808080808080ULL) == 0
        && waitingHatches().empty()) [[likely]] {
        unindexedBoundaries().packed.push_back({ low | uint64_t(handle.size()) << 56, outline });
        return;
    }
    if (!handle.isEmpty())
        boundary(Handle_Key(handle), outline);
}

void DXF_Hatch_Boundary(const DXF_Line& handle, const vk::Ref<Objet_Dessin>& outline)
{
    DXF_Hatch_Boundary(handle, outline.shared());
}

void DXF_Hatch_Boundary(const QString& handle, const vk::Ref<Objet_Dessin>& outline)
{
    if (!handle.isEmpty() && outline)
        boundary(Handle_Key(handle), outline.shared());
}

} // namespace DXF_Module
