#include "app/application/Vorkanda_PaletteMaking.h"

#include "app/Vorkanda.h"
#include "app/application/Vorkanda_PaletteRoom.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_PaletteColumns.h"
#include "common/Module1_Windows.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/base/PaletteShowing.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The palettes belong to the frame: the window system keeps them above it, so that a click in a
// drawing does not hide them behind the frame, and they go and come with it. Their Qt object
// stays with its palette global, which deletes it (the frame lets them go before it is deleted).
void Au_Cadre(Vorkanda& app, QWidget& palette)
{
    if (app.MDI_Frame)
        palette.setParent(app.MDI_Frame, palette.windowFlags());
}

// The frame's menu bar on screen; empty without a frame or menus.
QRect Barre_Menus(Vorkanda& app)
{
    QMainWindow* frame = app.MDI_Frame;
    if (frame == nullptr || frame->menuWidget() == nullptr)
        return QRect();
    const QRect below = Module1::Sous_Barre_Menus(app.MDI_Frame);
    const int height = frame->menuWidget()->sizeHint().height();
    return QRect(frame->geometry().left(), below.top() - height, frame->geometry().width(), height);
}

// The free area of the frame's screen below its menus, where the palettes of a first start stand
// beside the drawings.
QRect Zone_Libre(Vorkanda& app)
{
    const QList<QRect> zones = Module1::Zones_Ecrans();
    const QRect frame = app.MDI_Frame ? app.MDI_Frame->frameGeometry() : QRect();
    const QRect zone = Module1::Zone_Ecran(frame, zones);
    const QRect limit = Module1::Sous_Barre_Menus(app.MDI_Frame);
    return limit.isEmpty() ? zone : zone.intersected(limit);
}

// A palette and its compact twin, which opens where it stands (their inside corners meet), with
// the size the pair takes once opened out: the palette unfolded, widened, or the full twin shown.
struct Groupe {
    QAction* item; // its Window-menu item
    QWidget* palette;
    QWidget* jumelle; // nil for a palette with no twin
    QSize ouverte;
    int64_t* left;
    int64_t* top;
};

QSize Plus_Grande(const QWidget& palette, const QSize& ouverte)
{
    return palette.size().expandedTo(ouverte);
}

// The least width a palette takes. A palette is as wide as its title needs, folded to its title
// bar or opened out (vk::KeepTitleWhole): a place the program chooses for it holds it in both.
int Largeur_Minimale(const Groupe& g)
{
    return g.palette->minimumWidth();
}

// Every palette that start-up may show, in the order of what a drafter needs first: the tools,
// the values and attributes of the selection, the layers, the composed lines, the pointer's
// position, the text palette, the snap modes and the scripts. The library palette opens on
// request only, where it was left.
std::vector<Groupe> Groupes(Vorkanda& app)
{
    using namespace Module1;
    const Vorkanda_MenuBar& m = *app.Menus;
    std::vector<Groupe> groupes;
    if (Palette_Outils)
        groupes.push_back({ m.WindowsTools, Palette_Outils.get(), nullptr,
            Plus_Grande(*Palette_Outils, QSize(Palette_Outils->FullWidth(), 0)), &Left_Tools_Palette,
            &Top_Tools_Palette });
    if (Palette_Edit)
        groupes.push_back({ m.WindowsEdit, Palette_Edit.get(), nullptr,
            Plus_Grande(*Palette_Edit,
                QSize(static_cast<int>(Edit_Palette::Largeur_Avec_Fleches),
                    static_cast<int>(Palette_Edit->MinimumHeight))),
            &Left_Edit_Palette, &Top_Edit_Palette });
    if (Palette_Attributs)
        groupes.push_back({ m.WindowAttribut, Palette_Attributs.get(), nullptr,
            Plus_Grande(*Palette_Attributs, QSize(0, static_cast<int>(Attribut_Palette::MinimumHeight()))),
            &Left_Attribut_Palette, &Top_Attribut_Palette });
    if (Palette_Layers)
        groupes.push_back({ m.WindowsLayers, Palette_Layers.get(), Palette_LittleLayers.get(),
            Plus_Grande(*Palette_Layers, Palette_LittleLayers ? Palette_LittleLayers->size() : QSize()),
            &Left_DialogLayers, &Top_DialogLayers });
    if (Palette_ComposedLines) {
        // Its full height, with the rows of the styles read, is the height it may not exceed.
        const int full = Palette_ComposedLines->maximumHeight();
        groupes.push_back({ m.WindowsComposedLines, Palette_ComposedLines.get(), nullptr,
            Plus_Grande(*Palette_ComposedLines, QSize(0, full < QWIDGETSIZE_MAX ? full : 0)),
            &Left_Composed_Lines, &Top_Composed_Lines });
    }
    if (Palette_MousePosition)
        groupes.push_back({ m.WindowsMouseposition, Palette_MousePosition.get(), nullptr,
            Palette_MousePosition->size(), &Left_WMousePosition, &Top_WMousePosition });
    if (Palette_Text)
        groupes.push_back({ m.WindowsText, Palette_Text.get(), nullptr,
            Plus_Grande(*Palette_Text, QSize(Text_Palette::Largeur, Text_Palette::Hauteur)),
            &Left_Text_Palette, &Top_Text_Palette });
    if (Palette_Attir)
        groupes.push_back({ m.WindowsAttirances, Palette_Attir.get(), Palette_LittleAttir.get(),
            Plus_Grande(*Palette_Attir, Palette_LittleAttir ? Palette_LittleAttir->size() : QSize()),
            &Left_Attir_Palette, &Top_Attir_Palette });
    if (Palette_ScriptTools)
        groupes.push_back({ m.WindowScript, Palette_ScriptTools.get(), nullptr, Palette_ScriptTools->size(),
            &Left_ScriptTools, &Top_ScriptTools });
    return groupes;
}

// Puts a palette and its twin at the frame corner `place` and keeps it as the palette's place.
void Met_A(const Groupe& g, const QPoint& place)
{
    g.palette->move(place);
    if (g.jumelle != nullptr)
        g.jumelle->move(place);
    *g.left = place.x();
    *g.top = place.y();
}

// A palette opens at its place, moved in as little as it takes to lie wholly inside a screen's
// free area, opened out; inside `limit` as well when one is given.
void Dans_Ecran(const Groupe& g, const QRect& limit)
{
    Module1::Place_Sur_Ecran(
        *g.palette, QPoint(static_cast<int>(*g.left), static_cast<int>(*g.top)), limit, g.ouverte);
    Met_A(g, g.palette->pos());
}

// The frame the window system puts around a palette. Until a palette has been shown its frame is
// estimated; the frame's own, already known, is taken where it is larger, so that palettes laid
// side by side on the estimate do not come to overlap once framed.
QSize Cadre_Ouvert(Vorkanda& app, const Groupe& g)
{
    QMargins m = Module1::Marges_Cadre(*g.palette);
    if (app.MDI_Frame) {
        const QMargins f = Module1::Marges_Cadre(*app.MDI_Frame);
        m = QMargins(std::max(m.left(), f.left()), std::max(m.top(), f.top()), std::max(m.right(), f.right()),
            std::max(m.bottom(), f.bottom()));
    }
    return g.ouverte.grownBy(m);
}

// The frame of a place that the program chooses for a palette: room for it opened out and folded.
QSize Cadre_Place(Vorkanda& app, const Groupe& g)
{
    const QSize ouvert = Cadre_Ouvert(app, g);
    return ouvert.expandedTo(QSize(Largeur_Minimale(g) + ouvert.width() - g.ouverte.width(), 0));
}

// Where a palette left to the Window menu will open, as its outer frame: off the palettes `prises`
// and off the drawing area `dessin`, opened out or, where it can be narrower, at its smallest
// width (then it takes that width); failing that, off the drawing and off the palettes as they
// stand, `compactes` (a palette with a full twin, such as the layers, in its compact form: the
// full window, shown for a moment, may then lie over it); else off the palettes alone, as far
// from the drawing's rulers (its top and left edges) as the free area allows. None when no place
// is off the palettes.
std::optional<QRect> Place_Hors_Dessin(Vorkanda& app, const Groupe& g, const QRect& libre,
    const QList<QRect>& prises, const QList<QRect>& compactes, const QRect& dessin)
{
    const QSize frame = Cadre_Place(app, g);
    const QSize narrow(
        std::min(frame.width(), Largeur_Minimale(g) + Cadre_Ouvert(app, g).width() - g.ouverte.width()),
        frame.height());
    for (const QList<QRect>* palettes : { &prises, &compactes }) {
        QList<QRect> taken = *palettes;
        if (!dessin.isEmpty())
            taken.append(dessin);
        for (const QSize& size : { frame, narrow }) {
            if (const std::optional<QPoint> free = Module1::Place_Libre(libre, size, taken, g.palette->pos())) {
                if (size != frame)
                    g.palette->resize(Largeur_Minimale(g), g.palette->height());
                return QRect(*free, size);
            }
        }
    }
    if (const std::optional<QPoint> free = Module1::Place_Libre(libre, frame, prises, libre.bottomRight()))
        return QRect(*free, frame);
    return std::nullopt;
}

template <class Palette> vk::Ref<Palette> Fait_Palette(Vorkanda& app)
{
    auto palette = vk::Ref<Palette>::make();
    Au_Cadre(app, *palette);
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

// Each palette takes its place from its position values when it opens; made here, it is taken
// into the frame. Range_Palettes places them once all are made.
// A palette that is not made leaves its global nil and is skipped when palettes are shown.
void Module1::Cree_Palettes(Vorkanda& app)
{
    Palette_Text = Fait_Palette<Text_Palette>(app);
    Palette_Attributs = Fait_Palette<Attribut_Palette>(app);
    Palette_Outils = Fait_Palette<Tools_Palette>(app);
    Palette_Edit = Fait_Palette<Edit_Palette>(app);
    Palette_Attir = Fait_Palette<Attir_Palette>(app);
    Palette_LittleAttir = Fait_Palette<Little_Attir_Palette>(app);
    Palette_MousePosition = Fait_Palette<WMousePosition>(app);
    // Made after the scripts are read: it has one button for each.
    Palette_ScriptTools = Fait_Palette<ScriptTools>(app);
    Palette_Layers = Fait_Palette<DialogLayers>(app);
    Palette_LittleLayers = Fait_Palette<LittleDialogLayers>(app);
}

void Module1::Cree_Palette_ComposedLines(Vorkanda& app)
{
    Palette_ComposedLines = Fait_Palette<Composed_Lines>(app);
}

void Module1::Range_Palettes(Vorkanda& app)
{
    // Places kept on a larger screen are laid out anew, as at a first start: they would stand
    // over the drawing and over each other on this one. The drawings' kept bounds go with them.
    // On a screen as large or larger every place kept is still on it, where the user left it.
    const QSize screen = MainScreenPixels();
    const bool screenAsLarge
        = Places_Screen_Width <= screen.width() && Places_Screen_Height <= screen.height();
    const bool kept = Preferences::Fichier_A_Lire().isValid() && !Is_Option_Key() && screenAsLarge;
    if (!screenAsLarge)
        Dessin_Left = Dessin_Top = Dessin_Width = Dessin_Height = 0;
    const QRect libre = Zone_Libre(app);
    const QRect menus = Barre_Menus(app);
    const std::vector<Groupe> groupes = Groupes(app);
    // The columns are laid out for every palette that shows; a palette whose kept place is still
    // on a screen keeps it.
    std::vector<const Groupe*> shown;
    QList<QSize> cadres;
    for (const Groupe& g : groupes) {
        if (g.item == nullptr || !g.item->isChecked())
            continue;
        shown.push_back(&g);
        cadres.append(Cadre_Place(app, g));
    }
    const Disposition_Palettes columns = Colonnes_Palettes(libre, cadres);
    if (!kept)
        Place_Dessins = columns.dessin;
    // The palettes opened out where the columns put them, and those left to the Window menu
    // where they will open.
    QList<QRect> prises;
    QList<QRect> compactes;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (const std::optional<QPoint>& place = columns.places[static_cast<int>(i)]) {
            prises.append(QRect(*place, cadres[static_cast<int>(i)]));
            const Groupe& g = *shown[i];
            compactes.append(g.jumelle == nullptr
                    ? prises.back()
                    : QRect(*place, g.jumelle->size().grownBy(Module1::Marges_Cadre(*g.jumelle))));
        }
    }
    for (const Groupe& g : groupes) {
        const QSize frame = Cadre_Ouvert(app, g);
        const auto found = std::find(shown.begin(), shown.end(), &g);
        const std::optional<QPoint> place
            = found == shown.end() ? std::nullopt : columns.places[static_cast<int>(found - shown.begin())];
        if (kept && Is_On_Screen(*g.left, *g.top, frame.width(), frame.height()))
            // A place kept below the menus lies over them when the desktop's scale has grown
            // since (the places are kept in the screen's pixels, the menu bar is taller): the
            // palette then comes down below them, where it stood.
            Dans_Ecran(g,
                QRect(QPoint(static_cast<int>(*g.left), static_cast<int>(*g.top)), frame).intersects(menus)
                    ? Module1::Sous_Barre_Menus(app.MDI_Frame)
                    : QRect());
        else if (place)
            Met_A(g, *place);
        else if (!kept && found != shown.end()) {
            // No room beside the drawing at a first start: hidden, for the Window menu to show
            // where it covers no other palette, over the drawing, when the screen has such a place.
            g.item->setChecked(false);
            Montre_Palette(*g.palette, false);
            if (g.jumelle != nullptr)
                Montre_Palette(*g.jumelle, false);
            Dans_Ecran(g, libre);
            if (const std::optional<QRect> free
                = Place_Hors_Dessin(app, g, libre, prises, compactes, columns.dessin)) {
                Met_A(g, free->topLeft());
                prises.append(*free);
                compactes.append(*free);
            }
        } else {
            Dans_Ecran(g, libre);
        }
    }
    // At a start that found the palettes where the user left them, the drawings opened from now
    // on grow into what those palettes leave them, as they do into the columns of a first start.
    if (kept) {
        std::vector<QRect> standing;
        for (const Groupe* g : shown)
            standing.emplace_back(g->palette->pos(), Cadre_Place(app, *g));
        Place_Dessins = RoomLeftBy(libre, standing);
    }
    Surveille_Palettes_Agrandies();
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
