/*
 * Settles whether hidden layers are exported, through the flag that Layer_Exported tests, so it
 * has to run before layer names are prepared.
 */
#include "dxf/export/DXF_ExportCommands.h"

#include "dialogs/document/OptionsDXF_Write.h"
#include "drawing/WDessin.h"
#include "dxf/export/DXF_WriterState.h"
#include "model/layers/Layer.h"

namespace DXF_Module {

void Ask_Export_Scope(WDessin& window, bool askUser)
{
    bool allVisible = true;
    for (int64_t k = 0; k <= window.Tab_Layers.LastIndex(); ++k)
        allVisible = allVisible && window.Tab_Layers(k)->Fl_Visible;
    // One hidden layer is enough to ask; with none, both answers would export the same layers.
    if (!askUser || allVisible) {
        DXF_AllLayers = true;
        return;
    }
    OptionsDXF_Write& scope = OptionsDXF_Write::Instance();
    scope.ShowModal();
    // Read only after the modal call returns, when the choice is made.
    DXF_AllLayers = scope.All_Layers.isChecked();
    scope.Close();
}

} // namespace DXF_Module
