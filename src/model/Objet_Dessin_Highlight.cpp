// The translucent highlight band along an outline.

#include "model/Objet_Dessin.h"

// PENDING: the band of mitred quads in the highlight colour along the points comes with the
// outline highlight band, which replaces this file (it needs the geometry core's angles and
// line crossings).
void Objet_Dessin::Highlight_Polygon(
    vk::Graphics&, const vk::Array<QPointF>&, int64_t, int64_t, double, bool, double)
{
}
