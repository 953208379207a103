// Stand-ins for what the preferences reader uses of subsystems not built yet. Each owner
// replaces its body.

#include "app/Vorkanda_Pending_ForPreferences.h"

#include "app/Vorkanda.h"

#include <QMenu>

namespace Module1 {

// PENDING (menu bar, menu-item classes: FontFontName): a plain item carrying the font's name.
QAction* Nouvel_Item_Police(Vorkanda& app, const QString& font)
{
    return app.Menus->TextFont->addAction(font);
}

// PENDING (tools, attributes, edit, text, snap, mouse-position, layers and script palettes):
// each palette makes its window here in its slot of app.Palettes; until then the slots keep
// whatever window was put there, and empty slots are skipped when palettes are shown.
void Cree_Palettes(Vorkanda&) { }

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
