/*
 * Prompts for a count and leaves the answer in two places, the field's text and fl_isOK. Both
 * buttons settle these before hiding the window, and Value parses the text anew at each call.
 */
#include "dialogs/construction/DialogEnterNumber.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/construction/Dialog_Choice.h"
#include "drawing/WDessin.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

DialogEnterNumber::DialogEnterNumber()
    : Dialog_Single(QStringLiteral("DialogEnterNumber"), Translation::dc_EnterNumberTitle(),
        Dialog_Frame { 220, 99, false, true })
{
    Label1.setText(Translation::dc_Nbsides());
    // Right alignment keeps the prompt's end 8 pixels from the field, whatever its length.
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The field keeps black text on white in either appearance; the prompt takes the window's
    // text colour, so that it stays readable on a dark window.
    vk::BlackOnWhite(EditField1);
    OK_Annuler(
        PushButton1, Translation::dc_OKButton(), [this] { PushButton1_Pressed(); }, PushButton2,
        Translation::dc_CancelButton(), [this] { PushButton2_Pressed(); });
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &EditField1);
}

int64_t DialogEnterNumber::Value() const
{
    // For example, "12.7" gives 12.
    return vk::ValInteger(EditField1.text());
}

void DialogEnterNumber::Event_Opening()
{
    this->Place_Pres_Des_Outils();
    // With no drawing open, the field keeps the text it already has, which is then selected.
    if (Module1::Dessin_Courant)
        EditField1.setText(vk::Str(Module1::Dessin_Courant->regPoly_nbSides));
    EditField1.selectAll();
    EditField1.setFocus();
}

void DialogEnterNumber::PushButton1_Pressed()
{
    fl_isOK = true;
    hide();
}

void DialogEnterNumber::PushButton2_Pressed()
{
    fl_isOK = false;
    // Set before hiding, so that Value gives 1 after a Cancel.
    EditField1.setText(QStringLiteral("1"));
    hide();
}

void DialogEnterNumber::Event_MouseEnter()
{
    ShowArrowPointer();
}
