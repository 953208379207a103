// The sections of an exported DXF file that are fixed but for a few values: the HEADER (the
// extents, the unit of its lengths, whether lineweights show, the layer drawn on, the measurement
// and the handle seed), the CLASSES
// section with the VPORT table (the handle of its one entry and the drawing's scale in its
// extended data) and the OBJECTS section with the end of the file. Their groups are the templates
// of DXF_Templates.cpp; nothing here changes the writer state.

#include "dxf/export/DXF_Templates.h"
#include "dxf/export/DXF_Writer.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "dxf/DXF_OwnData.h"

namespace DXF_Module {

void DXF_Write_Header(DXF_OutStream& stream, double minY, double minX, const DXF_Header_Values& values)
{
    Write_Template(stream, Templates::Header, [&](QByteArrayView name) {
        stream.Group(9, name);
        if (name == "$EXTMIN") {
            stream.GroupNumber(10, minX);
            stream.GroupNumber(20, minY);
            stream.Group(30, "-0.00000001");
        } else if (name == "$EXTMAX") {
            stream.GroupNumber(10, DXF_MaxX);
            stream.GroupNumber(20, DXF_MaxY);
            stream.Group(30, "0.00000001");
        } else if (name == "$LIMMAX") {
            stream.GroupNumber(10, DXF_MaxX);
            stream.GroupNumber(20, DXF_MaxY);
        } else if (name == "$LWDISPLAY") {
            stream.Group(290, values.lineweightDisplay ? "1" : "0");
        } else if (name == "$INSUNITS") {
            stream.Group(70, QByteArray::number(static_cast<int>(values.units)));
        } else if (name == "$CLAYER") {
            stream.Group(8, values.currentLayer);
        } else if (name == "$MEASUREMENT") {
            stream.Group(70, values.metric ? "1" : "0");
        } else { // $HANDSEED: after the VPORT entry's handle
            stream.GroupHandle(5, DXF_Handle + 2);
        }
    });
}

void DXF_Write_Classes(DXF_OutStream& stream, WDessin* window)
{
    Write_Template(stream, Templates::Classes, [&](QByteArrayView name) {
        if (name == "ActiveHandle") {
            stream.GroupHandle(5, DXF_Handle + 1);
        } else if (window != nullptr) { // OwnData: the drawing's scale
            stream.Group(1001, DXF_Own_Application);
            stream.Group(1000, "SCALE");
            stream.GroupNumber(1040, window->w_Data_Prefs->echelle);
        }
    });
}

void DXF_Write_Objects(DXF_OutStream& stream)
{
    Write_Template(stream, Templates::Objects);
}

} // namespace DXF_Module
