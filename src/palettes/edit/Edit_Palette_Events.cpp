// The edit palette as a window: where it opens and how its place is remembered, its title with
// the drawing's unit, a close box that only hides it, the keys that reach the window itself, the
// translucency that follows the mouse, folding away when nothing is selected, the header strip,
// the buttons that step through the selection and the mark of an edited scale.

#include "palettes/edit/Edit_Palette.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/snap/Attir_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Graphics.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

void Transparence(Edit_Palette& palette, double alpha)
{
    Module1::SetTransparency(palette, static_cast<float>(alpha));
}

// The unit codes that name a unit in the title; any other keeps the title.
bool Unite_Dans_Titre(double unit)
{
    for (double u : { -1.0, -2.0, -3.0, -4.0, -5.0, 0.001, 1.0, 100.0, 1000.0 }) {
        if (unit == u)
            return true;
    }
    return false;
}

} // namespace

void Edit_Palette::Event_Opening()
{
    try {
        Transparence(*this, Module1::Gbl_Transparency);
        move(static_cast<int>(Module1::Left_Edit_Palette), static_cast<int>(Module1::Top_Edit_Palette));
        Type_LastObject = -1;
        if (WDessin* w = Module1::Dessin_Courant.get(); w && w->w_Data_Prefs) {
            if (!w->w_Data_Prefs->fl_Affiche_Unite)
                Title = Translation::dc_Edit();
            else if (Unite_Dans_Titre(w->w_Data_Prefs->unite))
                Title = Module1::Str_Edit_Unite(w->w_Data_Prefs->unite);
        }
        Label16.move(Label16.x() + 5, Label16.y());
        EditField8.move(EditField8.x() + 5, EditField8.y());
        Label17.resize(Label17.width() + 5, Label17.height());
        Label19.resize(Label19.width() + 5, Label19.height());
    }
    VK_CATCH("Edit_Palette:Open")
}

void Edit_Palette::Event_Activated()
{
    if (!Module1::Is_On_Screen(x(), y(), width(), height()))
        Module1::Place_Sur_Ecran(*this, QPoint(66, 60));
}

void Edit_Palette::Event_Deactivated()
{
    Module1::Left_Edit_Palette = pos().x();
    Module1::Top_Edit_Palette = pos().y();
}

void Edit_Palette::Event_Moved()
{
    if (!Module1::Fl_App_Ready)
        return;
    // The frame's place is pos(): while a window placed before it was ever shown comes on screen,
    // x() and y() take the frame off a position that still includes it.
    Module1::Left_Edit_Palette = pos().x();
    Module1::Top_Edit_Palette = pos().y();
}

bool Edit_Palette::Event_CancelClosing(bool quitting)
{
    if (quitting)
        Module1::Quit_Ticks = vk::Ticks();
    if (!quitting && vk::Ticks() - Module1::Quit_Ticks > 30) {
        if (QAction* item = appmenus::FindWindowItem(appmenus::WindowItem::kEdit))
            item->setChecked(false);
        hide();
        return true;
    }
    return false;
}

bool Edit_Palette::Event_KeyDown(const QString& key)
{
    try {
        const int code = key.isEmpty() ? 0 : key.at(0).unicode();
        WDessin* drawing = Module1::Dessin_Courant.get();
        if (code == 13 || code == 3) {
            if (drawing != nullptr) {
                drawing->Lit_Donnees_EditPalette();
                drawing->UpdateWPictAndRedraw();
                drawing->show();
                drawing->raise();
                drawing->activateWindow();
            }
            return false;
        }
        if (Fl_AsFocus)
            return false;
        if (drawing != nullptr) {
            drawing->KeyPressed(key);
        } else {
            Module1::Touche_Palette_Attir(key);
            if (Module1::Palette_Outils)
                Module1::Palette_Outils->KeyPressed(key);
        }
        return true;
    }
    VK_CATCH("Edit_Palette:KeyDown", false)
}

void Edit_Palette::Event_MouseEnter()
{
    try {
        if (!Module1::Fl_PaletteFocus)
            return;
        show();
        // Shown, not raised: a palette under the pointer never comes over the program's other
        // windows (Find/Replace, the layers and scripts windows).
        Fl_Mouse_In = true;
        Transparence(*this, 1.0);
    }
    VK_CATCH("Edit_Palette:MouseEnter")
}

void Edit_Palette::Event_MouseExit()
{
    if (!Module1::Fl_PaletteFocus)
        return;
    Fl_Mouse_In = false;
    Transparence(*this, Module1::Gbl_Transparency);
}

void Edit_Palette::Minimize(bool collapse)
{
    if (!collapse)
        return;
    TimerMinimize.setRunMode(vk::Timer::Multiple);
    TimerMinimize.setPeriod(Module1::Gbl_Minimize_Delay);
    TimerMinimize.Reset();
}

void Edit_Palette::TimerMinimize_Action()
{
    if (!Module1::Gbl_Data_Prefs || !Module1::Gbl_Data_Prefs->fl_auto_retractable)
        return;
    WDessin* drawing = Module1::Dessin_Courant.get();
    if (drawing != nullptr && drawing->NbSelected != 0)
        return;
    Transparence(*this, Module1::Gbl_Transparency);
    Height = 0;
    // Folded: the timer has done its work. Left running it would fold the folded palette again
    // at every period, without end when the period was 0 (the preferences fold it at once).
    TimerMinimize.setRunMode(vk::Timer::Off);
}

void Edit_Palette::Canvas1_Paint(vk::Graphics& g)
{
    g.SetDrawingColor(vk::Color::RGB(180, 180, 180, 127));
    g.FillRectangle(0, 0, Canvas1.width(), Canvas1.height());
}

void Edit_Palette::BevelButton3_Pressed()
{
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->Update_Num_Displayed(-1);
    Canvas2.update();
}

void Edit_Palette::BevelButton4_Pressed()
{
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->Update_Num_Displayed(1);
    Canvas2.update();
}

void Edit_Palette::EditField8_TextEdited()
{
    Fl_Echelle_Change = true;
}

// Keys the drawing window hands on to the palette's fields.
void Edit_Palette::Tape_Longueur(const QString& key)
{
    show();
    EditField7.setFocus();
    EditField7.setText(EditField7.text() + key);
    EditField7.setCursorPosition(static_cast<int>(EditField7.text().size()));
}

void Edit_Palette::Entre_Premier_Champ()
{
    show();
    Module1::SetTransparency(*this, 1.0f);
    EditField1.setFocus();
    EditField1.setText(QString());
    EditField1.selectAll();
}
