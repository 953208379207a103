// PENDING (layers window): the stand-in body of what the preferences reader uses of the layers
// window. The layers window replaces it.

#include "app/pending/Vorkanda_Pending_LayersWindow.h"

#include "palettes/pending/Palettes_Pending_LayersWindow.h"

namespace Module1 {

// PENDING: MinimizeDLayers; until then the compact window takes the place of the full one when
// both exist.
void Minimise_Layers()
{
    if (!Palette_Layers || !Palette_LittleLayers)
        return;
    Palette_Layers->hide();
    Palette_LittleLayers->show();
    Palette_Layers->Fl_minimize = true;
}

} // namespace Module1
