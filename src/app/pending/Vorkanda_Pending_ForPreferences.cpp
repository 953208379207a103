// Stand-ins for what the preferences reader uses of subsystems not built yet. Each owner
// replaces its body.

#include "app/pending/Vorkanda_Pending_ForPreferences.h"

#include "app/Vorkanda.h"

#include "common/Module1_Globals.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

namespace Module1 {

// PENDING (symbol library): the library palette is made here.
void Cree_Library(Vorkanda&) { }

// PENDING (layers window): MinimizeDLayers; until then the compact window takes the place of the
// full one when both exist.
void Minimise_Layers(Vorkanda& app)
{
    if (QWidget* full = app.Palettes[Palette_Id::Layers])
        full->hide();
    if (QWidget* compact = app.Palettes[Palette_Id::LittleLayers])
        compact->show();
    app.Palettes.Layers_Fl_minimize = true;
}

// PENDING (command line and keyboard): the command-line window does not exist yet.
void Montre_Command_Line() { }

} // namespace Module1
