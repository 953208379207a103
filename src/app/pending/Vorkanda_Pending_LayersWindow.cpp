// PENDING (layers window): the stand-in body of what the preferences reader uses of the layers
// window. The layers window replaces it.

#include "app/pending/Vorkanda_Pending_LayersWindow.h"

#include "app/Vorkanda.h"

namespace Module1 {

// PENDING: MinimizeDLayers; until then the compact window takes the place of the full one when
// both exist.
void Minimise_Layers(Vorkanda& app)
{
    if (QWidget* full = app.Palettes[Palette_Id::Layers])
        full->hide();
    if (QWidget* compact = app.Palettes[Palette_Id::LittleLayers])
        compact->show();
    app.Palettes.Layers_Fl_minimize = true;
}

} // namespace Module1
