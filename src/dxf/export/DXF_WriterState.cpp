/*
 * Holds the export's shared values and a box around what is drawn, which DXF_Reset_Drawn empties
 * and DXF_Extend can only widen.
 */
#include "dxf/export/DXF_WriterState.h"

#include "model/styles/TPointille.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DXF_Module {

double DXF_MaxX = 0.0;
double DXF_MaxY = 0.0;
double DXF_OriginX = 0.0;
bool DXF_AllLayers = false;
vk::Array<vk::Ref<TPointille>> DXF_LineTypes;
int64_t DXF_NbLineTypes = 0;
int64_t DXF_NumTexture = 0;
int64_t DXF_TextureRecordBase = 0;
int64_t DXF_PicturesLeftOut = 0;
vk::Array<QPointF> DXF_Points;
DXF_Drawn_Extents DXF_Drawn;
double DXF_Lineweight_Unit = 1.0;

void DXF_Reset_Drawn()
{
    constexpr double far = std::numeric_limits<double>::infinity();
    // Inverted infinities make the first finite point both corners; until then empty() is true.
    DXF_Drawn = { far, far, -far, -far };
}

void DXF_Extend(double x, double y, QByteArrayView lineweight)
{
    // An infinite coordinate would stay in the box for good.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const double weight = lineweight.isEmpty() ? 0.0 : lineweight.toByteArray().toDouble();
    // "50" is 0.5 mm, so 0.25 times the unit goes on each side; "-1" adds nothing.
    const double half = weight > 0 ? weight / 100 * 0.5 * DXF_Lineweight_Unit : 0.0;
    DXF_Drawn.minX = std::min(DXF_Drawn.minX, x - half);
    DXF_Drawn.minY = std::min(DXF_Drawn.minY, y - half);
    DXF_Drawn.maxX = std::max(DXF_Drawn.maxX, x + half);
    DXF_Drawn.maxY = std::max(DXF_Drawn.maxY, y + half);
}

} // namespace DXF_Module
