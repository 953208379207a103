#pragma once

// What the polygon's screen and PDF drawing share: the path through the drawn points (or along
// the exact curve) under the view, and the laying of the arrow heads.

#include "platform/base/Array.h"

#include <QPointF>
#include <QVarLengthArray>

#include <cstdint>
#include <functional>
#include <vector>

class Objet_Polygon;
class TArrow;

namespace vk {
class GraphicsPath;
}

// The points (drawing units) under the view, point p at ((p + (dx, dy)) * zoom).
using Points_Ecran = QVarLengthArray<QPointF, 16>;
Points_Ecran Points_Polygone_Ecran(const vk::Array<QPointF>& points, int64_t dx, int64_t dy, double zoom);

// The open path through those points.
vk::GraphicsPath Chemin_Polygone(const vk::Array<QPointF>& points, int64_t dx, int64_t dy, double zoom);

// The path along an exact curve (Objet_Polygon::Courbe_PDF: the start, then three points a
// piece), placed as Chemin_Polygone places points.
vk::GraphicsPath Chemin_Courbe(const std::vector<QPointF>& curve, int64_t dx, int64_t dy, double zoom);

// Lays the heads of the polygon whose drawn points (Points_Traces, at least two) are `points`:
// draw(head, x, y, direction) for the start head at point 0 and the end head at the last point
// of the list, (x, y) under the view, the direction pointing from that end into the polygon
// towards the nearest drawn point that does not coincide with it.
void Pose_Fleches_Polygone(Objet_Polygon& polygon, const vk::Array<QPointF>& points, int64_t dx, int64_t dy,
    double zoom, const std::function<void(TArrow& head, double x, double y, double direction)>& draw);
