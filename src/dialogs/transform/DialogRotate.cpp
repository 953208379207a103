#include "dialogs/transform/DialogRotate.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

DialogRotate::DialogRotate()
    : Dialog_Choice(
        QStringLiteral("DialogRotate"), Translation::dc_MRotate(), Dialog_Frame { 280, 184, false, true })
{
    Label1.setText(Translation::dc_Angle());
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vk::BlackOnWhite(EditField1);
    GroupBox1.setTitle(Translation::dc_Objects());
    RadioButton1.setText(Translation::dc_Onebyone());
    RadioButton2.setText(Translation::dc_Altogether());
    RadioButton3.setText(Translation::dc_FromNextPoint());
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton());
}

void DialogRotate::Event_Opening()
{
    RadioButton1.setChecked(true);
}

void DialogRotate::Event_Activate()
{
    // Only a drawing's command opens the window; without a drawing in front the label stays.
    if (Module1::Dessin_Courant)
        Label2.setText(
            Module1::Str_Unite_Angle(vk::ToInteger(Module1::Dessin_Courant->w_Data_Prefs->unite_Angle)));
    // Selected, so that what the user types replaces it; a longer text keeps the rest unselected.
    EditField1.setSelection(0, 255);
}
