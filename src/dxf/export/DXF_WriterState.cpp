#include "dxf/export/DXF_WriterState.h"

#include "model/styles/TPointille.h"

namespace DXF_Module {

double DXF_MaxX = 0.0;
double DXF_MaxY = 0.0;
bool DXF_AllLayers = false;
vk::Array<vk::Ref<TPointille>> DXF_LineTypes;
int64_t DXF_NbLineTypes = 0;
int64_t DXF_NumTexture = 0;
int64_t DXF_TextureRecordBase = 0;
int64_t DXF_PicturesLeftOut = 0;
vk::Array<QPointF> DXF_Points;

} // namespace DXF_Module
