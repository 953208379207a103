#pragma once

// The units and the DXF import's options as a fixture found them, put back when it ends: the
// fixtures of the readers set them as the import's options window would.

#include "common/Module1_Globals.h"
#include "dxf/import/DXF_ConverterTime.h"
#include "dxf/import/DXF_ReaderState.h"

#include "support/GlobalsAsFound.h"

namespace vktest {

class DxfOptionsKept : public Kept {
public:
    DxfOptionsKept()
        : Kept(Module1::Points_Par_Metre, DXF_Module::DXF_LayerScale, DXF_Module::Fl_DXF_ModelSpace,
            DXF_Module::Fl_DXF_PaperSpace, DXF_Module::Fl_DXF_Hatches, DXF_Module::Fl_DXF_ReadXRefs,
            DXF_Module::Fl_DXF_InsideExtents, DXF_Module::Fl_DXF_DelEmptyLayers,
            DXF_Module::DXF_Converter_Limit_Ms)
    {
    }
};

} // namespace vktest
