// The polygon's own geometry: its hit test, highlight band, segments, middle snap, orientation
// and kind.

#include "model/pointlists/Objet_Polygon.h"

#include "common/DrawingWindowDoor.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Attraction.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Points.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "platform/base/ErrorGuard.h"

#include <array>
#include <cmath>

void Objet_Polygon::Note_Segment_Reference(int64_t segment) const
{
    windowdoor::NotePerpendicularSegment(*this, segment);
}

namespace {

// The drawn points of the polygon's lists, in order, into the room `prepare(last)` gives for
// every point: point 0, then each one that does not coincide with its predecessor in the list.
// Answers where the last one kept went. A list of ordinates shorter than the abscissae fails
// where the first missing one is read, an empty one where point 0 is.
template <class Prepare, class Place>
QPointF* Ecrit_Points_Traces(const Objet_Polygon& polygon, Prepare&& prepare, Place&& place)
{
    const QPointF first(polygon.LPointsX(0), polygon.LPointsY(0));
    const int64_t last = polygon.LPointsX.LastIndex();
    if (polygon.LPointsY.LastIndex() < last)
        static_cast<void>(polygon.LPointsY(polygon.LPointsY.LastIndex() + 1));
    QPointF* kept = prepare(last);
    *kept++ = place(first);
    const double tolerance = Geometrie::Tolerance_Points_egal(Contexte_Dessin_Courant());
    const double* x = polygon.LPointsX.data();
    const double* y = polygon.LPointsY.data();
    for (int64_t i = 0; i < last; ++i) {
        if (!Geometrie::Points_egal_A(x[i + 1], y[i + 1], x[i], y[i], tolerance))
            *kept++ = place(QPointF(x[i + 1], y[i + 1]));
    }
    return kept;
}

} // namespace

vk::Array<QPointF> Objet_Polygon::Points_Traces() const
{
    // Room for every point, cut down to those kept.
    vk::Array<QPointF> points;
    const QPointF* end = Ecrit_Points_Traces(
        *this,
        [&](int64_t last) {
            points = vk::Array<QPointF>(last);
            return points.data();
        },
        [](const QPointF& p) { return p; });
    points.ResizeTo(end - points.data() - 1);
    return points;
}

void Objet_Polygon::Points_Traces_Ecran(
    QVarLengthArray<QPointF, 16>& screen, int64_t dx, int64_t dy, double zoom) const
{
    const QPointF* end = Ecrit_Points_Traces(
        *this,
        [&](int64_t last) {
            screen.resize(last + 1);
            return screen.data();
        },
        [&](const QPointF& p) { return Point_Ecran(p, dx, dy, zoom); });
    screen.resize(end - screen.data());
}

bool Objet_Polygon::Clic_On(double x, double y, double tolerance)
{
    try {
        if (!Objet_Dessin::Clic_On(x, y, tolerance))
            return false;
        const bool filled = isRempli || Rares().mObj_Texture;
        // The centroid counts as a hit too, so that a click at the centre of an open shape picks it.
        int64_t segment = -1;
        if (!Geometrie::Clic_On_Polygon(x, y, LPointsX, LPointsY, filled, tolerance, segment, true))
            return false;
        Note_Segment_Reference(segment);
        return true;
    }
    VK_CATCH("Objet_Polygon:Clic_on ", false)
}

void Objet_Polygon::Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        const vk::Array<QPointF> points = Points_Traces();
        if (points.LastIndex() >= 1)
            Highlight_Polygon(g, points, dx, dy, zoom, zoomLineWidth, Ep_Trait);
    }
    VK_CATCH("Objet_Polygon:Highlight")
}

double Objet_Polygon::Longueur_Segment(double factor, int64_t index)
{
    try {
        return Geometrie::Distance(LPointsX(index - 1), LPointsY(index - 1), LPointsX(index), LPointsY(index))
            * factor;
    }
    VK_CATCH("Objet_Polygon:Longueur_Segment", 0.0)
}

double Objet_Polygon::Angle_Segment(int64_t index)
{
    try {
        return Geometrie::Angle2Pt(
            LPointsX(index - 1), LPointsY(index - 1), LPointsX(index), LPointsY(index));
    }
    VK_CATCH("Objet_Polygon:Angle_Segment", 0.0)
}

// The first middle in segment order within reach wins, not the nearest.
bool Objet_Polygon::Middle_Near(double limit)
{
    try {
        for (int64_t i = 1; i <= LPointsX.LastIndex(); ++i) {
            const double mx = (LPointsX(i - 1) + LPointsX(i)) / 2.0;
            const double my = (LPointsY(i - 1) + LPointsY(i)) / 2.0;
            if (Geometrie::Attire_Curseur(mx, my, limit))
                return true;
        }
        return false;
    }
    VK_CATCH("Objet_Polygon:Middle_Near", false)
}

// Three samples (the first point, and those a third and two thirds along the list) seen from
// the middle of the bounding box: the points run clockwise on screen (y downwards) when the
// samples follow one another towards growing directions, cyclically.
bool Objet_Polygon::ClockWise()
{
    const int64_t count = LPointsX.Count();
    if (count <= 3)
        return true;
    const double cx = (Min_x + Max_x) / 2.0;
    const double cy = (Min_y + Max_y) / 2.0;
    const std::array<int64_t, 3> samples { 0, std::llround(static_cast<double>(count) / 3.0),
        std::llround(2.0 * static_cast<double>(count) / 3.0) };
    std::array<double, 3> a {};
    for (size_t k = 0; k < 3; ++k)
        a[k] = Geometrie::Angle2Pt(cx, cy, LPointsX(samples[k]), LPointsY(samples[k]));
    size_t smallest = 0;
    size_t largest = 0;
    for (size_t k = 1; k < 3; ++k) {
        if (a[k] < a[smallest])
            smallest = k;
        if (a[k] > a[largest])
            largest = k;
    }
    if (smallest == largest)
        return true;
    const size_t middle = 3 - smallest - largest;
    return a[middle] < a[(middle + 1) % 3];
}

int64_t Objet_Polygon::Return_type()
{
    return Code_Objet::Polygon;
}

QString Objet_Polygon::Return_Name()
{
    return Translation::dc_Polygon();
}
