// The program's own objects rebuilt from their extended data (DXF_OwnKinds.h).

#include "dxf/import/entities/DXF_OwnKinds.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/DXF_EllipticArc.h"
#include "dxf/DXF_OwnData.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/blocks/DXF_BlockIndex.h"
#include "dxf/import/blocks/DXF_TextureBlocks.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace DXF_Module {

// The test reads the global DXF_Value, so it must run while the pair being examined is still the
// current one. The mark counts only where `values` reports the data as the program's own.
bool DXF_Take_Head_Mark(int64_t code, const DXF_Own_Values& values)
{
    if (code != 1000 || !values.ours() || !DXF_Value.is(QLatin1StringView("HEAD")))
        return false;
    DXF_Entity_Arrows.head = true;
    return true;
}

// False hands the pair back to the caller, which happens for the codes below 1000. From 1000 up
// the pair is consumed, whether it becomes an item, an arrow value or nothing, so foreign extended
// data does not reach the entity's own reading.
bool DXF_Own_Data::take(int64_t code)
{
    if (code < 1000)
        return false;
    // The call to `values.take` comes first so that it sees each extended pair before ours() is
    // asked. What it takes itself, the 1001 pairs and data that is not ours leave no item behind.
    if (values.take(code) || code == 1001 || !values.ours())
        return true;
    // The arrows and the head mark come after the kind's values: they are read apart from them.
    if (DXF_Take_Head_Mark(code, values)) {
        // From here on the entity's remaining values go to DXF_Entity_Arrows and no longer to
        // `items`, so an arrow's numbers cannot make the kind's data look too long.
        mArrows = true;
        return true;
    }
    if (code == 1000 && DXF_Value.text() == QLatin1String("ARROWS")) {
        mArrows = true;
        DXF_Entity_Arrows.given = true;
        return true;
    }
    if (mArrows) {
        if (code == 1040 || code == 1070 || code == 1071)
            DXF_Entity_Arrows.values.push_back(DXF_Value.toDouble());
        else
            DXF_Entity_Arrows.given = false; // not as the program writes them
        return true;
    }
    switch (code) {
    case 1000:
        items.push_back({ 1000, DXF_Value.text() });
        break;
    case 1010:
        items.push_back({ 1010, QString(), DXF_Value.toDouble(), 0 });
        break;
    case 1020:
        // The y completes the x just before it: 1010 with 4 and then 1020 with 7 give the one item
        // (4, 7).
        if (!items.empty() && items.back().code == 1010)
            items.back().y = DXF_Value.toDouble();
        else
            items.push_back({ 0 }); // a y without its x: the data no longer reads
        break;
    case 1040:
    case 1070:
    case 1071:
        // Integers are stored under 1040 like the reals, so Items::number() takes either without
        // knowing which group the file used.
        items.push_back({ 1040, QString(), DXF_Value.toDouble() });
        break;
    // The z of a point is dropped without a trace, as the shapes are flat; it must not spoil the
    // data as an unknown group does.
    case 1030:
        break;
    default:
        items.push_back({ 0 }); // a group the program does not write
        break;
    }
    return true;
}

namespace {

// The pattern a rebuilt shape waits to get from its texture block's INSERT, by block name.
struct Held_Pattern {
    // A weak pointer, so that waiting does not keep alive a shape that has left the drawing
    // meanwhile; lock() then gives nil and the INSERT is read as any other.
    std::weak_ptr<Objet_Dessin> shape;
    vk::Ref<THachure> hatch;
    vk::Ref<TTexture> texture;
    double scale = 1, width = 0.25;
};
// The map lasts from one entity to the next, since the shape and the INSERT are read at different
// times. DXF_Forget_Held_Patterns empties it between files.
std::unordered_map<QString, Held_Pattern>& heldPatterns()
{
    static std::unordered_map<QString, Held_Pattern> patterns;
    return patterns;
}

// The items of the data read one after the other; any item not of the kind asked for spoils it.
class Items {
public:
    Items(const DXF_Entity& entity, const std::vector<DXF_Own_Data::Item>& items)
        : mEntity(entity)
        , mItems(items)
    {
    }
    bool ok() const { return mOk; }
    bool atEnd() const { return mAt >= mItems.size(); }
    bool nextIs(int64_t code) const { return !atEnd() && mItems[mAt].code == code; }
    QString text() { return take(1000) ? mItems[mAt - 1].text : QString(); }
    double number()
    {
        const double v = take(1040) ? mItems[mAt - 1].x : 0;
        // An infinite or NaN value is still returned but spoils the data, so one ok() covers both
        // the order of the items and their range.
        mOk = mOk && std::isfinite(v);
        return v;
    }
    // A length goes through the same conversion as an x coordinate, which leaves it in the units
    // of the points.
    double length() { return mEntity.xOf(number()); }
    QPointF point()
    {
        if (!take(1010))
            return {};
        const auto& item = mItems[mAt - 1];
        const QPointF p(mEntity.xOf(item.x), mEntity.yOf(item.y));
        mOk = mOk && std::isfinite(p.x()) && std::isfinite(p.y());
        return p;
    }
    void points(vk::Array<double>& X, vk::Array<double>& Y)
    {
        X.RemoveAll();
        Y.RemoveAll();
        // Takes the whole run of points up to the first item of another code. An empty run is no
        // failure here: the caller checks how many points it got.
        while (nextIs(1010)) {
            // More points than any entity may have spoil the data: the entity reads as it is.
            if (DXF_Count_Too_Large(X.Count() + 1)) {
                mOk = false;
                return;
            }
            const QPointF p = point();
            X.Append(p.x());
            Y.Append(p.y());
        }
    }

private:
    bool take(int64_t code)
    {
        mOk = mOk && nextIs(code);
        if (!mOk)
            return false;
        ++mAt;
        return true;
    }
    const DXF_Entity& mEntity;
    const std::vector<DXF_Own_Data::Item>& mItems;
    size_t mAt = 0;
    bool mOk = true;
};

// The corners are read in separate statements because their order in the data matters. Nothing is
// checked here: spoiled items leave zeros in the object, and DXF_Own_Object drops it on ok().
template <class Kind> std::shared_ptr<Kind> box(DXF_Entity& entity, Items& items)
{
    auto object = DXF_New_Object<Kind>(entity);
    const QPointF p0 = items.point();
    const QPointF p1 = items.point();
    object->LPointsX(0) = p0.x();
    object->LPointsY(0) = p0.y();
    object->LPointsX(1) = p1.x();
    object->LPointsY(1) = p1.y();
    object->angle = items.number();
    return object;
}

// An object returned from here may still hold zeros from spoiled items; nil means an unknown kind
// or a number of points that the kind cannot have.
std::shared_ptr<Objet_Dessin> kindOf(
    DXF_Entity& entity, Items& items, const std::vector<DXF_Vertex>& vertices)
{
    const QString kind = items.text();
    if (kind == QLatin1String("RECT"))
        return box<Objet_Rect>(entity, items);
    if (kind == QLatin1String("RRECT")) {
        auto rrect = box<Objet_RRect>(entity, items);
        rrect->Diam1 = items.length();
        rrect->Diam2 = items.length();
        return rrect;
    }
    if (kind == QLatin1String("BEZIER")) {
        auto bezier = DXF_New_Object<Objet_Bezier>(entity);
        items.points(bezier->mPtsX, bezier->mPtsY);
        const int64_t n = bezier->mPtsX.Count();
        // Points come in threes: 3, 6 or 9 pass, while 4 is refused before the curve is calculated
        // from it.
        if (n < 3 || n % 3 != 0)
            return nullptr;
        bezier->CalculCubicBezier();
        return bezier;
    }
    if (kind == QLatin1String("SPLINE")) {
        auto spline = DXF_New_Object<Objet_Spline>(entity);
        items.points(spline->LPointsX, spline->LPointsY);
        if (spline->LPointsX.Count() < 2)
            return nullptr;
        spline->CalculSpline();
        return spline;
    }
    // This kind has no points in its data: the corners are the polyline's own vertices, so the
    // later comparison of outlines sets them against themselves.
    if (kind == QLatin1String("POLYGON")) {
        auto polygon = DXF_New_Object<Objet_Polygon>(entity);
        polygon->LPointsX.RemoveAll();
        polygon->LPointsY.RemoveAll();
        for (const DXF_Vertex& v : vertices) {
            polygon->LPointsX.Append(v.x);
            polygon->LPointsY.Append(v.y);
        }
        return polygon;
    }
    return nullptr;
}

// The hatch or texture after the kind's values, and the block that draws it.
std::optional<std::pair<QString, Held_Pattern>> patternOf(Items& items)
{
    Held_Pattern held;
    const QString what = items.text();
    if (what == QLatin1String("HATCH")) {
        // The values go through an array because C++ does not fix the order in which a call's
        // arguments are evaluated, and each number() moves on to the next item.
        double v[8];
        for (double& value : v)
            value = items.number();
        held.hatch = vk::Ref<THachure>::make();
        held.hatch->Affecte(v[0], v[1], v[2], v[3], v[4], v[5]);
        held.width = v[6];
        held.scale = v[7];
    } else if (what == QLatin1String("TEXTURE")) {
        held.scale = items.number();
        held.width = items.number();
        held.texture = vk::Ref<TTexture>::make();
        held.texture->PasdeduplicationX = items.number();
        held.texture->PasdeduplicationY = items.number();
        const double count = items.number();
        // Written as a negation so that NaN fails too. A count of 2.5 or -1 is refused, and the
        // upper bound keeps a damaged count from running a huge loop.
        if (!(count >= 0 && count <= 100000 && count == std::floor(count)))
            return std::nullopt;
        // The test of ok() ends the loop at the first missing number instead of adding lines of
        // zeros up to the count.
        for (int64_t i = 0; i < int64_t(count) && items.ok(); ++i) {
            const double x1 = items.number(), y1 = items.number();
            const double x2 = items.number(), y2 = items.number();
            held.texture->New_Line(x1, y1, x2, y2);
        }
    } else {
        return std::nullopt;
    }
    const QString block = items.text();
    // Texture1 and Texture12 pass; Texture0, Texture01 and names with anything before or after do
    // not.
    static const QRegularExpression name(QStringLiteral("^Texture[1-9][0-9]*$"));
    if (!items.ok() || !items.atEnd() || !name.match(block).hasMatch())
        return std::nullopt;
    return std::pair { block, held };
}

// The same points in the same order; a closing copy of the first point at the end of either
// (the fill's hatch closes the outline it is written with) does not count.
bool sameOutline(DXF_Outline a, DXF_Outline b)
{
    const double tolerance = DXF_Match_Tolerance(
        std::max(DXF_Outline_Extent(a), DXF_Outline_Extent(b)), std::max(DXF_Outline_Size(a), DXF_Outline_Size(b)));
    // Outlines of one or two points keep their last point, since dropping it would leave no
    // segment to compare.
    for (DXF_Outline* points : { &a, &b })
        if (points->size() > 2 && DXF_Near(points->front(), points->back(), tolerance))
            points->pop_back();
    if (a.size() != b.size() || a.empty())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!DXF_Near(a[i], b[i], tolerance))
            return false;
    return true;
}

void append(DXF_Outline& outline, const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const int64_t last = std::min(X.LastIndex(), Y.LastIndex());
    for (int64_t i = 0; i <= last; ++i)
        outline.emplace_back(X(i), Y(i));
}

// The shape waits for the INSERT of its pattern's block.
void hold(std::pair<QString, Held_Pattern>& pattern, const std::shared_ptr<Objet_Dessin>& shape)
{
    pattern.second.shape = shape;
    // A later shape that names the same block replaces the one that was waiting, so a block serves
    // one shape at a time.
    heldPatterns()[pattern.first] = pattern.second;
}

} // namespace

double DXF_Outline_Extent(const DXF_Outline& points)
{
    double extent = 1;
    for (const QPointF& p : points)
        extent = std::max({ extent, std::abs(p.x()), std::abs(p.y()) });
    return extent;
}

double DXF_Outline_Size(const DXF_Outline& points)
{
    // front() needs a point. The size of 0 also makes the match tolerance 0.
    if (points.empty())
        return 0;
    double left = points.front().x(), right = left, top = points.front().y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return std::max(right - left, bottom - top);
}

double DXF_Match_Tolerance(double extent, double size)
{
    // A shape 100 wide at the origin gets 0.0001, from its extent. A shape 1 wide at x = 500000
    // would get 0.5 from its extent, half its width, so its size brings that down to 0.001.
    return std::min(1e-6 * extent, 1e-3 * size);
}

bool DXF_Near(const QPointF& a, const QPointF& b, double tolerance)
{
    // The comparison includes equality, so identical points still match at a tolerance of 0, and a
    // NaN coordinate matches nothing.
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

bool DXF_Own_Outline(const std::shared_ptr<Objet_Dessin>& object, DXF_Outline& outline)
{
    outline.clear();
    switch (object->Return_type()) {
    case Code_Objet::Rect: {
        const double angle = static_cast<const Objet_Rect&>(*object).angle;
        // The second test is false for NaN, which is thus treated as no turn, like 0.
        if (angle != 0.0 && angle == angle) {
            const vk::Ref<Objet_Polygon> polygon = Geometrie::DoConvertRectToPolygon(object);
            if (!polygon)
                return false;
            append(outline, polygon->LPointsX, polygon->LPointsY);
            return true;
        }
        const double x0 = object->LPointsX(0), y0 = object->LPointsY(0);
        const double x1 = object->LPointsX(1), y1 = object->LPointsY(1);
        // sameOutline compares point by point, so the order of the corners is part of the match:
        // first along y from the first corner, then along x, and closed at the end.
        outline = { { x0, y0 }, { x0, y1 }, { x1, y1 }, { x1, y0 }, { x0, y0 } };
        return true;
    }
    case Code_Objet::RRect: {
        const vk::Ref<Objet_Polygon> polygon = Geometrie::DoConvertRRectToPolygon(object);
        if (!polygon)
            return false;
        append(outline, polygon->LPointsX, polygon->LPointsY);
        return true;
    }
    case Code_Objet::Spline: {
        const auto& spline = static_cast<const Objet_Spline&>(*object);
        // The outline is the calculated curve, not the points read from the data, so CalculSpline
        // must have run before, as kindOf sees to.
        append(outline, spline.LocalPointsX, spline.LocalPointsY);
        return true;
    }
    case Code_Objet::Bezier:
    case Code_Objet::Polygon:
        append(outline, object->LPointsX, object->LPointsY);
        return true;
    default:
        return false;
    }
}

// The object is built from the data first and then has to prove itself: its outline is worked out
// and compared with the vertices read. Each nil leaves the caller to read the polyline from its
// geometry.
std::shared_ptr<Objet_Dessin> DXF_Own_Object(
    DXF_Entity& entity, const DXF_Own_Data& data, const std::vector<DXF_Vertex>& vertices)
{
    if (data.items.empty() || entity.target.block || entity.extrusion != 1)
        return nullptr;
    DXF_Outline read;
    for (const DXF_Vertex& v : vertices) {
        // The outlines compared are made of straight segments, so a single arc segment rules out a
        // match.
        if (v.bulge != 0)
            return nullptr;
        read.emplace_back(v.x, v.y);
    }
    try {
        Items items(entity, data.items);
        std::shared_ptr<Objet_Dessin> object = kindOf(entity, items, vertices);
        if (!object || !items.ok())
            return nullptr;
        std::optional<std::pair<QString, Held_Pattern>> pattern;
        // A pattern may be missing, but one that is begun must read to its end, otherwise the
        // shape is refused along with it.
        if (!items.atEnd()) {
            pattern = patternOf(items);
            if (!pattern)
                return nullptr;
        }
        object->CFond = 0;
        object->isRempli = false;
        object->Min_Max();
        DXF_Outline outline;
        if (!DXF_Own_Outline(object, outline) || !sameOutline(outline, read))
            return nullptr;
        // Only after the outline has matched: a refused shape must not lay claim to a texture
        // block.
        if (pattern)
            hold(*pattern, object);
        return object;
    } catch (const vk::RuntimeException&) {
        return nullptr; // values the kind cannot take: the polyline as it reads
    }
}

// The waiting entry is used up by the first INSERT of its block, even when a later check refuses
// it. A second INSERT of the same block is then read as a texture of its own.
bool DXF_Place_Held_Pattern(const DXF_Texture_Insert& insert)
{
    const auto found = heldPatterns().find(insert.name);
    if (found == heldPatterns().end())
        return false;
    // Copied before the erase, which invalidates `found`.
    const Held_Pattern held = found->second;
    heldPatterns().erase(found);
    const std::shared_ptr<Objet_Dessin> shape = held.shape.lock();
    // The box is brought up to date because the block's lines are measured against it below.
    if (shape)
        shape->Min_Max();
    const int64_t index = DXF_Find_Block(insert.name);
    // The block's lines are compared with the box in their own coordinates, so the INSERT must not
    // move, scale, turn, mirror or repeat them.
    if (!shape || index < 0 || insert.x != 0 || insert.y != 0 || insert.sx != 1 || insert.sy != 1
        || insert.angle != 0 || insert.extrusion != 1 || insert.columns > 1 || insert.rows > 1)
        return false;
    // The block's lines are the shape's pattern, made anew from its settings: they lie in the
    // shape's box. Lines moved out of it were edited: the block is read as a texture of its own.
    const DXF_Block& block = *DXF_Blocks(index);
    const double tolerance = 1e-6
        * std::max({ 1.0, std::abs(shape->Min_x), std::abs(shape->Max_x), std::abs(shape->Min_y),
            std::abs(shape->Max_y) });
    for (int64_t i = 0; i <= block.LObjet.LastIndex(); ++i) {
        Objet_Dessin& line = *block.LObjet(i);
        if (line.Return_type() != Code_Objet::Line || line.LPointsX.Count() != 2)
            return false;
        for (int64_t k = 0; k <= 1; ++k) {
            // Brings the block's point back to the shape's units, with y reversed: at a scale of
            // 10, the point (20, -50) becomes (2, 5).
            const double x = line.LPointsX(k) / DXF_Scale, y = -line.LPointsY(k) / DXF_Scale;
            if (x < shape->Min_x - tolerance || x > shape->Max_x + tolerance || y < shape->Min_y - tolerance
                || y > shape->Max_y + tolerance)
                return false;
        }
    }
    if (held.hatch) {
        shape->Affecte_Hatch(held.hatch, held.width);
        // A scale of 0.1 or less is passed over, and the shape keeps the texture scale it has.
        if (held.scale > 0.1)
            shape->Rares_Ecrits().textureScale = held.scale;
    } else
        shape->Affecte_Texture(held.texture, held.scale, held.width);
    return true;
}

namespace {

// The oval read, turned within 45 degrees either way, given the angle it went out with when that
// angle turns the ellipse read onto itself: by half turns, or by quarter turns with its box's sides
// traded about its middle. An ellipse turned since by another angle keeps the turn it was read
// with.
void turnBack(Objet_Oval& oval, double angle)
{
    // The difference counted in quarter turns. Read at -30 with 150 in the data it is 2, and only
    // the angle changes; read at 10 with 100 it is 1, and the sides are traded as well; read at 10
    // with 55 it is 0.5, and the oval stays as read.
    const double quarters = (angle - oval.angle) / 90.0;
    const double whole = std::round(quarters);
    if (!(std::abs(quarters - whole) <= 1e-9))
        return;
    // The absolute value is needed because fmod keeps the sign: -1 would give -1 and miss the test
    // for an odd number.
    if (std::fmod(std::abs(whole), 2.0) == 1.0) {
        // The four values are worked out before any corner is written, since each new side depends
        // on the old ones. A box from (0, 0) to (10, 4) has its middle at (5, 2) and becomes (3,
        // -3) to (7, 7).
        const double cx = (oval.LPointsX(0) + oval.LPointsX(1)) * 0.5;
        const double cy = (oval.LPointsY(0) + oval.LPointsY(1)) * 0.5;
        const double halfWidth = (oval.LPointsY(1) - oval.LPointsY(0)) * 0.5;
        const double halfHeight = (oval.LPointsX(1) - oval.LPointsX(0)) * 0.5;
        oval.LPointsX(0) = cx - halfWidth;
        oval.LPointsX(1) = cx + halfWidth;
        oval.LPointsY(0) = cy - halfHeight;
        oval.LPointsY(1) = cy + halfHeight;
    }
    oval.angle = angle;
    oval.Min_Max();
}

} // namespace

void DXF_Own_Oval(const DXF_Entity& entity, const std::shared_ptr<Objet_Dessin>& oval)
{
    if (entity.own.items.empty() || !oval || oval->Return_type() != Code_Objet::Oval)
        return;
    Items items(entity, entity.own.items);
    if (items.text() != QLatin1String("OVAL") || !items.ok())
        return;
    // The angle is optional: data may go straight from the kind to the pattern, which starts with
    // a text.
    if (items.nextIs(1040)) {
        const double angle = items.number();
        if (!items.ok())
            return;
        turnBack(static_cast<Objet_Oval&>(*oval), angle);
    }
    if (items.atEnd())
        return;
    // A pattern that does not read is simply not held; the angle given above stays.
    if (std::optional<std::pair<QString, Held_Pattern>> pattern = patternOf(items))
        hold(*pattern, oval);
}

bool DXF_Own_Elliptic_Arc(
    const DXF_Entity& entity, QPointF centre, QPointF axis, double ratio, double start, double end)
{
    if (entity.own.items.empty() || entity.target.block || entity.extrusion != 1)
        return false;
    Items items(entity, entity.own.items);
    if (items.text() != QLatin1String("ARC"))
        return false;
    const QPointF c = items.point();
    const double rx = items.length();
    const double ry = items.length();
    const double startAngle = items.number();
    const double sweep = items.number();
    // The negated comparisons refuse NaN along with zero radii. The sweep may be negative, for an
    // arc run the other way, but not zero nor more than a full turn.
    if (!items.ok() || !items.atEnd() || !(rx > 0 && ry > 0)
        || !(std::abs(sweep) > 0 && std::abs(sweep) <= 360))
        return false;
    const DXF_Ellipse_Form form = DXF_Ellipse_Of_Arc(rx, ry, startAngle, sweep);
    const double tolerance
        = DXF_Match_Tolerance(std::max({ 1.0, std::abs(c.x()), std::abs(c.y()), rx, ry }), 2 * std::max(rx, ry));
    const QPointF major = form.alongX ? QPointF(rx, 0) : QPointF(0, ry);
    constexpr double exact = 1e-9;
    // The reader folds the range into the turn from 0.
    const auto sameParameter = [](double a, double b) {
        const double d = std::fmod(std::abs(a - b), Geometrie::Tour);
        return d <= exact || Geometrie::Tour - d <= exact;
    };
    if (!DXF_Near(c, centre, tolerance) || !DXF_Near(major, axis, tolerance)
        || std::abs(form.ratio - ratio) > exact || !sameParameter(form.start, start)
        || !sameParameter(form.end, end))
        return false;
    WDessin& w = *Module1::Dernier_Dessin;
    // Held by a pointer of its own, because Add_Arc changes the list while the line width and
    // colours are taken from this object.
    const std::shared_ptr<Objet_Dessin> outline = w.Liste_Objet(w.Dim_Liste);
    const int64_t before = w.Dim_Liste;
    w.Add_Arc(c.x(), c.y(), rx, ry, startAngle, sweep, outline->Ep_Trait, outline->CLine,
        outline->Rares().hexColorLine, 0, QString(), false, false, false, false, 100, 100);
    // Unless exactly one object was added there is no arc to move, and the outline keeps its
    // place.
    if (w.Dim_Liste != before + 1)
        return false;
    // The arc takes the outline's place and the extra entry goes: with 7 objects before, the arc
    // made at 8 moves to 7, entry 8 is removed and the count returns to 7. The count is set last
    // because it serves as the index in both lines above.
    w.Liste_Objet(before) = w.Liste_Objet(w.Dim_Liste);
    w.Liste_Objet.Remove(w.Dim_Liste);
    w.Dim_Liste = before;
    return true;
}

DXF_Own_Arrows DXF_Entity_Arrows;
bool DXF_Own_Heads_Expected = false;

namespace {

// One end's arrow from the values at `at`, moved past them; nil for an end without one, and
// `ok` false when the values are not an arrow's.
vk::Ref<TArrow> arrowAt(const std::vector<double>& v, size_t& at, bool& ok)
{
    if (at >= v.size() || (v[at] != 0 && v[at] != 1)) {
        ok = false;
        return nullptr;
    }
    if (v[at++] == 0)
        return nullptr;
    if (at + 7 > v.size()) {
        ok = false;
        return nullptr;
    }
    auto arrow = vk::Ref<TArrow>::make();
    arrow->Type = static_cast<int64_t>(v[at]);
    arrow->Longueur1 = v[at + 1];
    arrow->Longueur2 = v[at + 2];
    arrow->Angle = v[at + 3];
    arrow->fl_rempli = v[at + 4] != 0;
    arrow->Nombre = static_cast<int64_t>(v[at + 5]);
    arrow->Delta = v[at + 6];
    // The type must be a whole number from 0 to 100 and the count one from 1 to 100. The leading
    // `ok` keeps a failure of the first end from being wiped out by a good second one.
    ok = ok && v[at] == std::floor(v[at]) && v[at] >= 0 && v[at] <= 100 && arrow->Nombre >= 1
        && arrow->Nombre <= 100 && v[at + 5] == std::floor(v[at + 5])
        && std::all_of(v.begin() + static_cast<std::ptrdiff_t>(at),
            v.begin() + static_cast<std::ptrdiff_t>(at + 7), [](double x) { return std::isfinite(x); });
    at += 7;
    return arrow;
}

// Gives the object the two arrows; false for a kind without ends or values that are no arrows.
bool giveArrows(Objet_Dessin& object, const std::vector<double>& values)
{
    size_t at = 0;
    bool ok = true;
    // The start is read before the end because both move the same `at`. The values 1, 2, 10, 5,
    // 30, 1, 1, 0, 0 give a start arrow from the first eight and no end arrow from the last, and
    // `at` stops at 9, the size.
    const vk::Ref<TArrow> start = arrowAt(values, at, ok);
    const vk::Ref<TArrow> end = arrowAt(values, at, ok);
    // Leftover values mean that the list is not a pair of ends, and two empty ends leave nothing
    // to give.
    if (!ok || at != values.size() || (!start && !end))
        return false;
    if (auto* line = dynamic_cast<Objet_Line*>(&object)) {
        line->FlecheD = start;
        line->FlecheF = end;
    } else if (auto* points = dynamic_cast<Objet_BasePolygon*>(&object)) {
        points->FlecheD = start;
        points->FlecheF = end;
    } else if (auto* arc = dynamic_cast<Objet_Arc*>(&object)) {
        arc->Pose_Fleches(start, end);
    } else {
        return false;
    }
    return true;
}

} // namespace

bool DXF_Own_Arrows_Taken(WDessin& w, int64_t before)
{
    // An entity that gives no arrows ends the heads of the arrows before it.
    if (!DXF_Entity_Arrows.given && !DXF_Entity_Arrows.head && DXF_Entity_Arrows.values.empty()) {
        DXF_Own_Heads_Expected = false;
        return false;
    }
    // Takes the values and empties the global in one step, so they cannot be applied again to a
    // later entity.
    const DXF_Own_Arrows arrows = std::exchange(DXF_Entity_Arrows, {});
    // The flag stays set on this path, so the further heads of the same object go as well, until
    // an entity that is no head arrives.
    if (arrows.head && DXF_Own_Heads_Expected) {
        if (w.Dim_Liste > before) {
            // Cuts the list back to its length before the entity, which removes whatever the head
            // made, be it one object or several; the separate count has to follow.
            w.Liste_Objet.ResizeTo(before);
            w.Dim_Liste = before;
        }
        return true;
    }
    // giveArrows stands last because it changes the object: it runs only when the entity made
    // exactly one. If it refuses, the heads that follow stay in the drawing. A head that nothing
    // announced ends up here too and is kept as read.
    DXF_Own_Heads_Expected = arrows.given && !arrows.head && w.Dim_Liste == before + 1
        && giveArrows(*w.Liste_Objet(w.Dim_Liste), arrows.values);
    return false;
}

// Block names such as Texture1 can recur from file to file, so a shape left waiting would
// otherwise meet the block of another drawing.
void DXF_Forget_Held_Patterns()
{
    heldPatterns().clear();
    DXF_Own_Heads_Expected = false;
    DXF_Entity_Arrows = {};
}

} // namespace DXF_Module
