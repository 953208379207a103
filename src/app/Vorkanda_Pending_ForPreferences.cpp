// Stand-ins for what the preferences reader uses of subsystems not built yet. Each owner
// replaces its body.

#include "app/Vorkanda_Pending_ForPreferences.h"

#include "app/Vorkanda.h"

#include "app/Module1_OpenRecent.h"
#include "app/TFile.h"
#include "common/Module1_Globals.h"
#include "platform/ErrorGuard.h"
#include "platform/Exceptions.h"

#include <QMenu>

namespace Module1 {

// PENDING (menu bar, menu-item classes: FontFontName): a plain item carrying the font's name.
QAction* Nouvel_Item_Police(Vorkanda& app, const QString& font)
{
    return app.Menus->TextFont->addAction(font);
}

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

// PENDING (menu-item classes: MOpenRecent): a plain item that keeps its index.
QAction* Nouvel_Item_OpenRecent(QMenu& menu, const QString& text, int64_t index)
{
    QAction* item = menu.addAction(text);
    item->setProperty("mIndex", QVariant::fromValue<qlonglong>(index));
    QObject::connect(item, &QAction::triggered, item,
        [index] { vk::guardEvent(QStringLiteral("MOpenRecent"), [index] { OpenRecent_Choisi(index); }); });
    return item;
}

// PENDING (menu-item classes: MOpenRecent's selection handler; number-of-files window).
void OpenRecent_Choisi(int64_t index)
{
    if (index >= 0 && index <= Tab_OpenRecent.LastIndex() && Tab_OpenRecent(index)) {
        App().Service.Test_and_Open(vk::FileRef(Tab_OpenRecent(index)->TAbsolutePath));
    } else if (index == -2) {
        Efface_OpenRecent();
    } else if (index == -3) {
        throw vk::NotAvailableException(QStringLiteral("The number-of-files window is not available yet."));
    }
}

} // namespace Module1
