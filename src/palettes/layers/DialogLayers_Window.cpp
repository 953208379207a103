// The layers window as a window: where it opens and how its place, height and fold are kept
// (the outer frame, with the height always that of the unfolded window), how it comes back onto
// a screen, turns translucent while the pointer is elsewhere, collapses into the compact window
// once the pointer has left it, folds its lower part under the triangle, keeps its controls at
// the bottom edge when the user resizes it, hides when closed, and where its keys go.

#include "palettes/layers/DialogLayers.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "palettes/base/PaletteShowing.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/layers/DialogLayers_Support.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/base/Ticks.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

bool Coche_Calques()
{
    return appmenus::IsChecked(appmenus::WindowItem::kLayers);
}

// The outer frame's height and the inside's differ by the title bar and the border.
int Marges_Hauteur(const QWidget& w)
{
    const QMargins m = Module1::Marges_Cadre(w);
    return m.top() + m.bottom();
}

} // namespace

std::array<QWidget*, 12> DialogLayers::Suivent_Le_Bas() const
{
    return { mList, GroupBox(1), GroupBox(2), GroupBox(3), Label(1), Label(2), Label(3), PushButton(1),
        PushButton(2), PushButton(3), PushButton(4), mTriangle };
}

void DialogLayers::Ancrage_Bas(bool on)
{
    mAncres = on;
}

void DialogLayers::Change_Hauteur(int delta, int minimum)
{
    ++mHauteurProgramme;
    // The window is never held at a minimum above the height asked for.
    if (delta < 0)
        setMinimumHeight(minimum);
    resize(width(), height() + delta);
    setMinimumHeight(minimum);
    --mHauteurProgramme;
}

void DialogLayers::Event_Opening()
{
    fl_is_opening = true;
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    const int margins = Marges_Hauteur(*this);
    if (Module1::DialogLayers_Height < 300)
        Module1::DialogLayers_Height = minimumHeight() + margins;
    ++mHauteurProgramme;
    move(static_cast<int>(Module1::Left_DialogLayers), static_cast<int>(Module1::Top_DialogLayers));
    resize(Largeur, std::max(minimumHeight(), static_cast<int>(Module1::DialogLayers_Height) - margins));
    --mHauteurProgramme;
    if (Module1::Dessin_Courant) {
        Affiche_Layers();
        Affiche_Layout();
    }
    Row_Selected = -1;
    for (int b : { 2, 3, 4 })
        PushButton(b)->setEnabled(false);
    Fl_DoUpdate = true;
}

void DialogLayers::Event_Activated()
{
    if (!HasControls())
        return;
    Fl_minimize = false;
    if (fl_is_opening) {
        // The fold kept from the last run is applied once, at the first activation.
        if (!Module1::Fl_Layers_Expanded) {
            Ancrage_Bas(false);
            Change_Hauteur(-Pli, 200);
            mTriangle->setChecked(false);
        }
        fl_is_opening = false;
    }
    const QRect content = geometry();
    if (!Module1::Is_On_Screen(content.x(), content.y(), content.width(), content.height())) {
        ++mHauteurProgramme;
        move(208, 59);
        resize(width(), minimumHeight());
        --mHauteurProgramme;
    }
}

void DialogLayers::Event_Deactivated()
{
    Calques::Retient_Place(*this);
    Module1::DialogLayers_Height = frameGeometry().height() + (Module1::Fl_Layers_Expanded ? 0 : Pli);
}

void DialogLayers::Event_Moved()
{
    Calques::Retient_Place_Si_Demarre(*this);
}

void DialogLayers::Event_MouseEnter()
{
    if (!Coche_Calques() || !Module1::Fl_PaletteFocus)
        return;
    show();
    // Shown, not raised: a palette under the pointer never comes over the program's other
    // windows (Find/Replace, the layers and scripts windows).
    Module1::SetTransparency(*this, 1.0F);
    Calques::Curseur_Normal();
    // A collapse still pending is called off.
    Fl_Ferme = false;
}

void DialogLayers::Event_MouseExit()
{
    if (!Coche_Calques() || !Module1::Fl_PaletteFocus)
        return;
    // Onto one of the window's own controls: the pointer has not left.
    if (geometry().contains(QCursor::pos()))
        return;
    Lit_Donnees();
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    Fl_Ferme = true;
    mTimer.setRunMode(vk::Timer::Single);
    mTimer.setPeriod(Module1::Gbl_Minimize_Delay);
    mTimer.Reset();
}

void DialogLayers::TimerMinimize_Action()
{
    // Closed or hidden since the pointer left it (its close box lies outside it), the window has
    // nothing to give way to: the compact window stays away with it.
    if (!isVisible())
        return;
    if (!Fl_minimize && Module1::Gbl_Data_Prefs && Module1::Gbl_Data_Prefs->fl_auto_retractable
        && !Fl_ColorPalette)
        MinimizeDLayers();
}

void DialogLayers::MinimizeDLayers()
{
    if (!Fl_Ferme || !Module1::Palette_LittleLayers)
        return;
    LittleDialogLayers& little = *Module1::Palette_LittleLayers;
    Petites_Palettes::Place_Contenu(little, geometry().topLeft());
    // The outer frame's height, unfolded: the window opens at it next time.
    Module1::DialogLayers_Height = frameGeometry().height() + (Module1::Fl_Layers_Expanded ? 0 : Pli);
    // Shown once start-up is over when it collapses while the program starts.
    Module1::Montre_Palette(*this, false);
    Module1::Montre_Palette(little, true);
    Fl_minimize = true;
}

void DialogLayers::DisclosureTriangle1_ValueChanged()
{
    if (fl_is_opening)
        return;
    Ancrage_Bas(false);
    if (Module1::Fl_Layers_Expanded) {
        Change_Hauteur(-Pli, 200);
        Module1::Fl_Layers_Expanded = false;
    } else {
        Change_Hauteur(Pli, 380);
        Module1::Fl_Layers_Expanded = true;
    }
}

void DialogLayers::Event_Resizing()
{
    Fl_Resizing = true;
    Ancrage_Bas(true);
}

void DialogLayers::Event_Resized()
{
    Fl_Resizing = false;
    Ancrage_Bas(true);
}

bool DialogLayers::Event_CancelClosing(bool appQuitting)
{
    // Closed by the user: what the window shows is kept before it hides.
    if (!appQuitting && vk::Ticks() - Module1::Quit_Ticks > 30)
        Lit_Donnees();
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(*this, appQuitting, appmenus::WindowItem::kLayers);
}

bool DialogLayers::Event_KeyDown(const QString& key)
{
    Petites_Palettes::Touche(key);
    return false;
}
