/*
 * Shows a name field without blocking and passes its text to the current drawing's Store_View. OK
 * hides the window, Cancel closes it.
 */
#include "dialogs/options/Dialog_Name_View.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/ui/SystemAppearance.h"

Dialog_Name_View::Dialog_Name_View()
    : Dialog_Single(QStringLiteral("Dialog_Name_View"), Translation::dc_View_Name(),
        Dialog_Frame { 234, 94, false, false })
{
    vk::BlackOnWhite(TextField1);
    OK_Annuler(
        PushButton1, Translation::dc_OKButton(), [this] { PushButton1_Pressed(); }, PushButton2,
        Translation::dc_CancelButton(), [this] { PushButton2_Pressed(); });
}

void Dialog_Name_View::Show()
{
    show();
    raise();
    activateWindow();
    // Called directly, so the name is selected and focused even when the window was already active
    // and activation changes nothing.
    Event_Activate();
}

void Dialog_Name_View::Event_Activate()
{
    // The selection covers at most the first 255 characters.
    TextField1.setSelection(0, 255);
    TextField1.setFocus();
}

void Dialog_Name_View::Event_MouseEnter()
{
    ShowArrowPointer();
}

void Dialog_Name_View::PushButton1_Pressed()
{
    // The drawing is looked up at the press, so the view goes to whichever one is current then,
    // not at opening.
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->Store_View(TextField1.text());
    hide();
}

void Dialog_Name_View::PushButton2_Pressed()
{
    Close();
}
