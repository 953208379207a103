/*
 * Offers two independent pairs of choices and a check box, and resets the pairs at each opening.
 * OkCancel gets no callback here, so the answer is simply the state of the controls, which must be
 * read before the window is closed.
 */
#include "dialogs/construction/DialogCutLinesWRO.h"

#include "common/translation/Translation.h"

DialogCutLinesWRO::DialogCutLinesWRO()
    : Dialog_Choice(
        QStringLiteral("DialogCutLinesWRO"), Translation::dc_CutLWO(), Dialog_Frame { 285, 166, false, true })
{
    // The group boxes show no caption: the choices speak for themselves.
    GroupBox1.setTitle(QStringLiteral("\u00A0"));
    GroupBox2.setTitle(QStringLiteral("\u00A0"));
    RadioButton1.setText(Translation::dc_Cutdeletein());
    RadioButton2.setText(Translation::dc_Cutdeleteout());
    RadioButton3.setText(Translation::dc_Alllines());
    RadioButton4.setText(Translation::dc_Onlyselectedlines());
    CheckBox1.setText(Translation::dc_withprolongation());
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton());
    setTabOrder(&RadioButton1, &RadioButton2);
    setTabOrder(&RadioButton2, &RadioButton3);
    setTabOrder(&RadioButton3, &RadioButton4);
    setTabOrder(&RadioButton4, &PushButton1);
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &CheckBox1);
}

void DialogCutLinesWRO::Event_Opening()
{
    // Both calls are needed because radio buttons exclude each other only within their own group
    // box: turning RadioButton3 on does not affect RadioButton1.
    RadioButton1.setChecked(true);
    RadioButton3.setChecked(true);
}
