// Keeping the window and the palettes in line with the window's state: the general
// preferences, the mouse cursor, the object the edit palette shows, the keyboard focus under the
// mouse and the window's dark mode.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/SystemAppearance.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScrollBar>

namespace {

// The edit palette's title for a unit code; empty for a code outside the table.
QString editTitle(double unit)
{
    // The codes are compared as exact doubles, so 0.001 matches only that very literal. Two codes
    // may share one title: -2 and -4 both give feet.
    if (unit == -1)
        return Translation::dc_Editpixel();
    if (unit == -2 || unit == -4)
        return Translation::dc_Editfoot();
    if (unit == -3 || unit == -5)
        return Translation::dc_Editinch();
    if (unit == 0.001)
        return Translation::dc_Editkm();
    if (unit == 1)
        return Translation::dc_Editm();
    if (unit == 100)
        return Translation::dc_Editcm();
    if (unit == 1000)
        return Translation::dc_Editmm();
    return QString();
}

// A menu item that does not exist counts as unchecked.
bool checked(QAction* item)
{
    return item != nullptr && item->isChecked();
}

} // namespace

void WDessin::UpdatePrefGeneral()
{
    try {
        // The scroll speed itself, not divided by the zoom: the next range update replaces it.
        const int step = static_cast<int>(Module1::ScrollBar_Speed);
        // Event_MouseWheel reads this single step as its line step, so the preference sets the
        // wheel's travel too: at 20, two notches move the bar by 40, within its bounds.
        if (ScrollBar1 != nullptr)
            ScrollBar1->setSingleStep(step);
        if (ScrollBar2 != nullptr)
            ScrollBar2->setSingleStep(step);
        Affiche_Pas_Fleches();
        Affiche_Unite_MousePosition();
        if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition();
            palette != nullptr && checked(WindowsEdit())) {
            // With the unit shown, a code that editTitle does not know leaves the present title
            // standing rather than blanking it.
            if (!w_Data_Prefs->fl_Affiche_Unite)
                palette->Titre(Translation::dc_Edit());
            else if (const QString title = editTitle(w_Data_Prefs->unite); !title.isEmpty())
                palette->Titre(title);
        }
        for (vk::Canvas* button : { Canvas6, Canvas7, Canvas8, Canvas9 }) {
            if (button != nullptr)
                button->Refresh(false);
        }
        // Reset before the redraw, as activation does when the front drawing changes; no real zoom
        // equals -1.
        WP_Coef_Zoom = -1;
        UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:UpdatePrefGeneral")
}

void WDessin::Update_Mouse_Cursor()
{
    try {
        // The cursor belongs to the whole application, so an inactive window must not touch it.
        // Event_Activated raises this flag before it reaches here through Met_A_Jour_Partages.
        if (!Fl_isActive)
            return;
        // These two modes win over the tool and return before Curseur_Courant is rewritten, so the
        // tool's own cursor is still there when the mode ends.
        if (Fl_DuplicCircular) {
            Module1::Display_Cursor(415);
            return;
        }
        if (Fl_SelectSpecial) {
            Module1::Display_Cursor(500);
            return;
        }
        const int64_t tool = Module1::Outil_Courant();
        // Rotation recomputes the shared cursor kind on each call: with three objects selected and
        // Shift up it becomes 415; with none selected, or Shift down, it becomes 0, shown as the
        // arrow.
        if (tool == Module1::Outil_Rotation)
            Module1::Curseur_Courant = (NbSelected == 0 || vk::KeyboardState::AsyncShiftKey()) ? 0 : 415;
        switch (Module1::Curseur_Courant) {
        case 0:
        case 1260:
            Module1::Display_Cursor(Module1::Curseur_Fleche);
            break;
        // The text beam is set directly, without going through Display_Cursor, like the arrow at
        // deactivation.
        case 100:
            Module1::Set_App_MouseCursor(QCursor(Qt::IBeamCursor));
            break;
        case Module1::Curseur_Coupe_Prolonge:
        case Module1::Curseur_Paralleles:
        case Module1::Curseur_Centre:
        case Module1::Curseur_Diametre:
        case Module1::Curseur_Trois_Points:
        case 264:
        case 268:
        case 270:
        case 415:
            Module1::Display_Cursor(Module1::Curseur_Courant);
            break;
        default:
            Module1::Display_Cursor(Ref_Perp_Abs > 0 ? 403 : Module1::Curseur_Trace);
            break;
        }
    }
    VK_CATCH("WDessin:Update_Mouse_Cursor")
}

void WDessin::Update_Num_Displayed(int64_t step)
{
    // The edit palette calls only while objects are selected; with none there is nothing to show.
    if (NbSelected <= 0)
        return;
    // Num_Displayed is a rank from 1 to NbSelected, and stepping past either end wraps. With three
    // selected, 3 plus 1 gives 4 and returns to 1; 1 minus 1 gives 0 and goes to 3. A larger
    // overshoot also lands on the end, not on a remainder.
    Num_Displayed += step;
    if (Num_Displayed < 1)
        Num_Displayed = NbSelected;
    if (Num_Displayed > NbSelected)
        Num_Displayed = 1;
    // Liste_Selected turns the rank into an index in Liste_Objet, and Affiche_Attributs_String
    // takes that index, not the rank.
    const int64_t index = Liste_Selected(Num_Displayed);
    Objet_Dessin& objet = *Liste_Objet(index);
    Change_Echelle(Affichage_Palettes::Donnees(*this, objet));
    Selection::ShowCount(*this, Num_Displayed);
    Affichage_Palettes::Attributs(objet);
    if (dynamic_cast<Objet_String*>(&objet) != nullptr)
        Affiche_Attributs_String(index);
    UpdateWPictAndRedraw();
}

// Reached from Event_MouseEnter, and so from pointer moves too, while the window is inactive. Once
// activation sets Fl_isActive, those calls stop.
void WDessin::Active_Focus()
{
    if (Module1::Dessin_Courant.get() != this || !Module1::Fl_PaletteFocus)
        return;
    const QString layersTitle = Translation::dc_Layers();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (qsizetype i = windows.size() - 1; i >= 0; --i) {
        const QWidget* window = windows[i];
        // The layers window is recognised by its translated title alone, so a window titled
        // otherwise would no longer hold the focus back.
        if (window->windowTitle().compare(layersTitle, Qt::CaseInsensitive) == 0)
            return;
        // Dialogs and the floating tool windows (find and replace, command line) keep the
        // focus; the palettes do not count.
        const bool dialogLike = qobject_cast<const QDialog*>(window) != nullptr
            || window->windowModality() != Qt::NonModal || window->property("vk_floating").toBool();
        if (window->isVisible() && dialogLike)
            return;
    }
    // Shown first, because a hidden window cannot be activated; the keyboard focus comes last,
    // once the window is in front.
    show();
    raise();
    activateWindow();
    setFocus(Qt::MouseFocusReason);
}

bool WDessin::w_IsDarkMode()
{
    // Zero follows the system; otherwise 1 or a negative value means not dark, and 2 or more means
    // dark.
    if (w_mode_display == 0)
        return vk::IsDarkMode();
    return w_mode_display > 1;
}
