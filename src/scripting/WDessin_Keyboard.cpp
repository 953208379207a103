// The drawing window's keyboard handler. Every key pressed in a drawing window, and the keys the
// palettes and some fields pass on to the front drawing, end here: the snap and tool shortcut
// letters (handed to the snap and tools palettes), Command+= to zoom in, Shift+arrows to align,
// Shift+P to hold the perpendicular reference, values typed for the edit palette, Backspace and
// Delete, Tab to walk and centre the selection, the arrows to nudge the selection (or, with
// nothing selected, to step the layers), and Escape. A call that gets past the modifiers ends with
// a full refresh: the rulers laid out again and the cached picture of the unselected objects
// rebuilt. A nudge moves selected objects only, which the picture leaves out, and changes nothing
// the rulers show unless the shown object brings another scale: the picture is kept, and a held
// key costs the drawing of the selection alone. The nudges record no undo state themselves: the
// key timer records one after the last of a burst (TimerKeypressed_Action).

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_Windows.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/KeyboardState.h"

#include <QTextEdit>

namespace {

bool Montre_Edit()
{
    return appmenus::IsChecked(appmenus::WindowItem::kEdit);
}

} // namespace

void WDessin::KeyPressed(const QString& keyText)
{
    QString key = keyText;
    int64_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    using vk::Keyboard;

    // The snap letters are typed alone: with Ctrl, Alt or Meta a letter is a menu's, or no one's,
    // and with Shift it is the perpendicular's hold (Shift+P) or nothing.
    const bool menuKey = Keyboard::AsyncControlKey() || Keyboard::AsyncAltKey() || Keyboard::AsyncMetaKey();
    if (!menuKey && !Keyboard::AsyncShiftKey() && !Keyboard::ShiftKey())
        Module1::Touche_Palette_Attir(key);

    if (Keyboard::AsyncControlKey())
        return;
    if (Keyboard::AsyncCommandKey()) {
        if (code == 61)
            DoZoomIn(2.0, true);
        return;
    }

    if (Keyboard::AsyncShiftKey() || Keyboard::ShiftKey()) {
        if (code >= 28 && code <= 31 && NbSelected > 1) {
            static constexpr int64_t modes[] = { 1, 3, 4, 6 };
            DoAlign(modes[code - 28]);
        } else if (key == QLatin1String("p") || key == QLatin1String("P")) {
            Ref_Perp_Abs = Fl_Perpendiculaire ? Ref_Perp : 0;
        }
        // No later step acts on a shifted key.
        key.clear();
        code = 0;
    }

    // A value typed for the shown line or polygon goes to the edit palette's length field.
    if (!key.isEmpty() && QStringLiteral("=+-*/.,0123456789()").contains(key) && Montre_Edit()
        && Palettes_Fenetre::Edition() && Palettes_Fenetre::Edition()->Ouverte() && Num_Displayed > 0
        && Num_Displayed <= NbSelected) {
        Objet_Dessin* shown = Liste_Objet(Liste_Selected(Num_Displayed)).get();
        if (dynamic_cast<Objet_Line*>(shown) != nullptr || dynamic_cast<Objet_Polygon*>(shown) != nullptr) {
            Palettes_Fenetre::Edition()->Tape_Longueur(key);
        }
    }

    bool nudged = false;
    const double scale = w_Data_Prefs->echelle;
    const bool editorShown = EditField1 != nullptr && EditField1->isVisible();
    if (!editorShown && !Fl_Arc && !Fl_Polygone && MMouseDown == 0) {
        const bool plainTab = code == 9 && !Module1::Is_Option_Key();
        if (NbSelected > 0) {
            if (code == 8 || code == 127) {
                Liste_Clear(true);
                Rafraichit_Edit_Palette();
            } else if (code == 9) {
                if (Module1::Is_Option_Key())
                    Selectionne_Objet_Suivant();
                Centre_Sur_Selection();
                Rafraichit_Edit_Palette();
            } else if (code >= 28 && code <= 31) {
                static constexpr int64_t raw[] = { 123, 124, 126, 125 };
                static constexpr double dx[] = { -1, 1, 0, 0 };
                static constexpr double dy[] = { 0, 0, -1, 1 };
                const auto a = static_cast<size_t>(code - 28);
                code_KeyDown = raw[a];
                for (int64_t i = 1; i <= NbSelected; ++i)
                    Liste_Objet(Liste_Selected(i))->Deplace(dx[a] * dMoveArrow, dy[a] * dMoveArrow);
                // The box index reads the moved objects now, while its journal of changes still
                // holds them: the picture is kept, so no rebuild brings the index in step.
                Index_Des_Boites();
                nudged = true;
                Rafraichit_Edit_Palette();
            } else if (code >= 49 && code <= 57) {
                Rafraichit_Edit_Palette();
            }
        } else if (code == 30 || code == 31) {
            Touche_Calque(code);
        }
        Palettes_Fenetre::Porte_Outils* tools = Palettes_Fenetre::Outils();
        // As the snap letters, the tools' letters are typed alone.
        if (!plainTab && !menuKey && !Fl_CoteM && !Fl_CoteS && tools != nullptr)
            tools->KeyPressed(key);
        Last_Time
            = code_KeyDown != 0 && Keyboard::AsyncKeyDown(static_cast<int>(code_KeyDown)) ? vk::Ticks() : 0;
    }

    // Tab takes the focus to the edit palette's first field when the command line is off.
    if (code == 9 && NbSelected >= 1 && !Module1::Fl_Action_En_Cours
        && !appmenus::IsChecked(appmenus::WindowItem::kCommandLine) && Montre_Edit()
        && Palettes_Fenetre::Edition()) {
        Rafraichit_Edit_Palette();
        Palettes_Fenetre::Edition()->Entre_Premier_Champ();
    }

    if (code == 27)
        Touche_Escape(code);

    // Laying the rulers out again makes the picture anew too.
    if (w_Data_Prefs->fl_Rulers && !Is_WLibrary && (!nudged || w_Data_Prefs->echelle != scale))
        UpDate_Ruler();
    if (!nudged)
        WP_Coef_Zoom = -1;
    UpdateWPictAndRedraw();
    Update_Mouse_Cursor();
}

// The edit palette follows the selection after a key: the last selected object is shown, or the
// palette is emptied when nothing is left selected.
void WDessin::Rafraichit_Edit_Palette()
{
    if (NbSelected <= 0) {
        Efface_EditPalette(true);
        return;
    }
    if (!Montre_Edit())
        return;
    Expand_Attribut_and_Edit_Palette();
    Change_Echelle(Affichage_Palettes::Donnees(*this, *Liste_Objet(Liste_Selected(NbSelected))));
    Num_Displayed = NbSelected;
    Selection::ShowCount(*this, Num_Displayed);
}

// Alt+Tab: the next object after the last selected one, going round the list, that lies on a
// visible layer. The walk goes round once at most: with no such object nothing is selected.
void WDessin::Selectionne_Objet_Suivant()
{
    int64_t n = Liste_Selected(NbSelected);
    Deselect_All(true);
    if (Dim_Liste < 1)
        return;
    for (int64_t step = 0; step < Dim_Liste; ++step) {
        n = n >= Dim_Liste ? 1 : n + 1;
        const int64_t layer = Liste_Objet(n)->Num_Layer;
        if (layer >= 0 && layer <= Tab_Layers.LastIndex() && Tab_Layers(layer)->Fl_Visible) {
            Selectionne_Objet(n, false);
            return;
        }
    }
}

// Scrolls the view, at the same zoom, so that the selection's bounding rectangle is centred.
void WDessin::Centre_Sur_Selection()
{
    Calcul_RectSelect(true);
    const Objet_Dessin& frame = *Liste_Objet(0);
    const double x0 = frame.LPointsX(0), y0 = frame.LPointsY(0);
    const double x1 = frame.LPointsX(1), y1 = frame.LPointsY(1);
    const double W = Canvas1 != nullptr ? Canvas1->width() : 0;
    const double H = Canvas1 != nullptr ? Canvas1->height() : 0;
    UpDate_Coef_Zoom(1.0, (x0 + x1) / 2 - W / Coef_Zoom / 2, (y0 + y1) / 2 - H / Coef_Zoom / 2);
}
