#include "dialogs/construction/DialogEnterNumber.h"

#include "app/translation/Translation.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "drawing/WDessin.h"
#include "platform/base/Exceptions.h"
#include "platform/text/Numbers.h"

#include <QPalette>

DialogEnterNumber::DialogEnterNumber()
    : Dialog_Single(QStringLiteral("DialogEnterNumber"), QStringLiteral("Enter number"),
        Dialog_Frame { 220, 99, false, true })
{
    Label1.setText(Translation::dc_Nbsides());
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The field keeps black text on white in either appearance; the prompt takes the window's
    // text colour, so that it stays readable on a dark window.
    QPalette field = EditField1.palette();
    field.setColor(QPalette::Base, Qt::white);
    field.setColor(QPalette::Text, Qt::black);
    EditField1.setPalette(field);
    PushButton1.setText(Translation::dc_OKButton());
    PushButton2.setText(Translation::dc_CancelButton());
    SetDefaultButton(PushButton1);
    SetCancelButton(PushButton2);
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &EditField1);
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton2, [this] { PushButton2_Pressed(); });
}

int64_t DialogEnterNumber::Value() const
{
    return vk::ValInteger(EditField1.text());
}

void DialogEnterNumber::Event_Opening()
{
    try {
        Module1::Move_Dialog_OnScreen(*this);
    } catch (const vk::NilObjectException&) {
        // Without the tools palette the window stays where the system puts it.
    }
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
    EditField1.setText(QStringLiteral("1"));
    hide();
}

void DialogEnterNumber::Event_MouseEnter()
{
    ShowArrowPointer();
}
