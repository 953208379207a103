#include "app/application/Vorkanda_PaletteMaking.h"

#include "app/preferences/Vorkanda_Preferences.h"
#include "app/Vorkanda.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "palettes/Palettes_Toutes.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// While the program starts: the palettes to show when it has started, in the order asked.
struct Attente {
    bool demarrage = false;
    std::vector<QPointer<QWidget>> aMontrer;
};

Attente& attente()
{
    static Attente state;
    return state;
}

// The palettes belong to the frame: the window system keeps them above it, so that a click in a
// drawing does not hide them behind the frame, and they go and come with it. Their Qt object
// stays with its palette global, which deletes it (the frame lets them go before it is deleted).
void Au_Cadre(Vorkanda& app, QWidget& palette)
{
    if (app.MDI_Frame)
        palette.setParent(app.MDI_Frame, palette.windowFlags());
}

// Where a palette may take a place of its own choosing: below the frame's title and menu bars,
// so that it covers no menu; the whole desktop without a frame.
QRect Sous_Barre_Menus(Vorkanda& app)
{
    QMainWindow* frame = app.MDI_Frame;
    if (frame == nullptr)
        return QRect();
    // The frame's inside starts below its title bar; until the window system has framed the
    // frame, its inside is where the frame itself was put, and its title bar is estimated.
    const bool framed = frame->frameGeometry() != frame->geometry();
    const int top = frame->geometry().top() + (framed ? 0 : Module1::Marges_Cadre(*frame).top())
        + (frame->menuWidget() ? frame->menuWidget()->sizeHint().height() : 0);
    return QRect(QPoint(-1000000, top), QPoint(1000000, 1000000));
}

// How far the places of a first start move down together: until the highest of them lies below
// the frame's title and menu bars. The built-in places are laid out for a menu bar smaller than
// the frame's; moved each on its own, palettes laid out one below another (the scripts palette
// below the tools palette) would come to overlap. Places already below the menus stay.
int64_t Decalage_Places_Integrees(Vorkanda& app)
{
    const QRect limit = Sous_Barre_Menus(app);
    if (limit.isEmpty())
        return 0;
    using namespace Module1;
    const int64_t highest
        = std::min({ Top_Text_Palette, Top_Attribut_Palette, Top_Tools_Palette, Top_Edit_Palette,
            Top_Attir_Palette, Top_WMousePosition, Top_ScriptTools, Top_DialogLayers, Top_Composed_Lines });
    return std::max<int64_t>(0, limit.top() - highest);
}

// A palette opens at its place. A place kept by the preferences stays while the palette can be
// reached there (Is_On_Screen); a built-in place (the first start), moved down by `shift`, or a
// kept one off every screen is brought inside a screen's available area, below the frame's menu
// bar, and becomes the palette's place.
// A palette that opens out (unfolds, widens under the mouse) is placed for its open size.
void Place_Palette(
    Vorkanda& app, QWidget& palette, const QSize& open, int64_t& left, int64_t& top, bool kept, int64_t shift)
{
    const QSize frame = open.grownBy(Module1::Marges_Cadre(palette));
    if (kept && Module1::Is_On_Screen(left, top, frame.width(), frame.height()))
        return;
    const int64_t asked = kept ? top : top + shift;
    Module1::Place_Sur_Ecran(
        palette, QPoint(static_cast<int>(left), static_cast<int>(asked)), Sous_Barre_Menus(app), open);
    left = palette.x();
    top = palette.y();
}

template <class Palette>
vk::Ref<Palette> Fait_Palette(
    Vorkanda& app, const QSize& open, int64_t& left, int64_t& top, bool kept, int64_t shift)
{
    auto palette = vk::Ref<Palette>::make();
    Au_Cadre(app, *palette);
    Place_Palette(app, *palette, open, left, top, kept, shift);
    return palette;
}

} // namespace

std::array<QWidget*, Module1::Nb_Palettes> Module1::Palettes_En_Ordre()
{
    return { Palette_Text.get(), Palette_Attributs.get(), Palette_MousePosition.get(), Palette_Layers.get(),
        Palette_Attir.get(), Palette_Outils.get(), Palette_Edit.get(), Palette_ScriptTools.get(),
        Palette_LittleAttir.get(), Palette_LittleLayers.get(), Palette_Library.get(),
        Palette_ComposedLines.get() };
}

// Each palette places itself from its position values when it opens; made here, it is taken
// into the frame and kept inside the screens.
// A palette that is not made leaves its global nil and is skipped when palettes are shown.
void Module1::Cree_Palettes(Vorkanda& app)
{
    const bool kept = Preferences::Fichier_A_Lire().isValid();
    const int64_t shift = Decalage_Places_Integrees(app);
    Palette_Text = Fait_Palette<Text_Palette>(app, QSize(Text_Palette::Largeur, Text_Palette::Hauteur),
        Left_Text_Palette, Top_Text_Palette, kept, shift);
    Palette_Attributs = Fait_Palette<Attribut_Palette>(app,
        QSize(
            static_cast<int>(Attribut_Palette::Largeur), static_cast<int>(Attribut_Palette::MinimumHeight())),
        Left_Attribut_Palette, Top_Attribut_Palette, kept, shift);
    Palette_Outils
        = Fait_Palette<Tools_Palette>(app, QSize(Tools_Palette::Largeur_Large, Tools_Palette::Hauteur),
            Left_Tools_Palette, Top_Tools_Palette, kept, shift);
    Palette_Edit = Fait_Palette<Edit_Palette>(app,
        QSize(static_cast<int>(Edit_Palette::Largeur_Avec_Fleches),
            static_cast<int>(Edit_Palette::Hauteur_Pleine)),
        Left_Edit_Palette, Top_Edit_Palette, kept, shift);
    // The two snap palettes share one place: the compact one opens where the full one does (its
    // place has moved already).
    Palette_Attir = Fait_Palette<Attir_Palette>(app, QSize(Attir_Palette::Largeur, Attir_Palette::Hauteur),
        Left_Attir_Palette, Top_Attir_Palette, kept, shift);
    Palette_LittleAttir = Fait_Palette<Little_Attir_Palette>(app,
        QSize(Little_Attir_Palette::Largeur, Little_Attir_Palette::Hauteur), Left_Attir_Palette,
        Top_Attir_Palette, kept, 0);
    Palette_MousePosition
        = Fait_Palette<WMousePosition>(app, QSize(WMousePosition::Largeur, WMousePosition::Hauteur),
            Left_WMousePosition, Top_WMousePosition, kept, shift);
    // Made after the scripts are read: it has one button for each.
    Palette_ScriptTools = Fait_Palette<ScriptTools>(app, QSize(ScriptTools::Largeur, ScriptTools::Hauteur),
        Left_ScriptTools, Top_ScriptTools, kept, shift);
    // The two layers windows share one place: the compact one opens where the full one does.
    Palette_Layers = Fait_Palette<DialogLayers>(app, QSize(DialogLayers::Largeur, DialogLayers::Hauteur),
        Left_DialogLayers, Top_DialogLayers, kept, shift);
    Palette_LittleLayers = Fait_Palette<LittleDialogLayers>(app,
        QSize(LittleDialogLayers::Largeur, LittleDialogLayers::Hauteur), Left_DialogLayers, Top_DialogLayers,
        kept, 0);
}

// Placed as the palettes made before it are, for the size it has with the styles read.
void Module1::Cree_Palette_ComposedLines(Vorkanda& app)
{
    Palette_ComposedLines = vk::Ref<Composed_Lines>::make();
    Au_Cadre(app, *Palette_ComposedLines);
    Place_Palette(app, *Palette_ComposedLines, Palette_ComposedLines->size(), Left_Composed_Lines,
        Top_Composed_Lines, Preferences::Fichier_A_Lire().isValid(), Decalage_Places_Integrees(app));
}

void Module1::Montre_Palette(QWidget* palette, bool visible)
{
    if (palette != nullptr)
        Montre_Palette(*palette, visible);
}

void Module1::Montre_Palette(QWidget& palette, bool visible)
{
    Attente& a = attente();
    std::erase_if(a.aMontrer, [&](const QPointer<QWidget>& p) { return p == &palette; });
    if (visible && a.demarrage)
        a.aMontrer.emplace_back(&palette);
    else
        palette.setVisible(visible);
}

Module1::Demarrage_Palettes::Demarrage_Palettes()
{
    attente().demarrage = true;
}

Module1::Demarrage_Palettes::~Demarrage_Palettes()
{
    Attente& a = attente();
    a.demarrage = false;
    const std::vector<QPointer<QWidget>> waiting = std::move(a.aMontrer);
    a.aMontrer.clear();
    for (const QPointer<QWidget>& palette : waiting) {
        if (palette)
            palette->show();
    }
}

void Module1::Decoche_Palettes_Absentes(Vorkanda& app)
{
    const Vorkanda_MenuBar& m = *app.Menus;
    const std::pair<QAction*, bool> items[]
        = { { m.WindowsTools, Palette_Outils != nullptr }, { m.WindowAttribut, Palette_Attributs != nullptr },
              { m.WindowsEdit, Palette_Edit != nullptr }, { m.WindowsAttirances, Palette_Attir != nullptr },
              { m.WindowsMouseposition, Palette_MousePosition != nullptr },
              { m.WindowsLayers, Palette_Layers != nullptr },
              { m.WindowScript, Palette_ScriptTools != nullptr }, { m.WindowsText, Palette_Text != nullptr },
              { m.WindowsComposedLines, Palette_ComposedLines != nullptr },
              { m.WindowsLibrary, Palette_Library != nullptr } };
    for (const auto& [item, made] : items) {
        if (item != nullptr && !made)
            item->setChecked(false);
    }
}

void Module1::Libere_Palettes()
{
    Palette_Text = nullptr;
    Palette_Attributs = nullptr;
    Palette_MousePosition = nullptr;
    Palette_Layers = nullptr;
    Palette_Attir = nullptr;
    Palette_Outils = nullptr;
    Palette_Edit = nullptr;
    Palette_ScriptTools = nullptr;
    Palette_LittleAttir = nullptr;
    Palette_LittleLayers = nullptr;
    Palette_Library = nullptr;
    Palette_ComposedLines = nullptr;
}
