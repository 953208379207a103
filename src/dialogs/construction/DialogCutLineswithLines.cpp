/*
 * Presents an operation and a choice of line pairs as two separate radio groups, each put back to
 * its first button at opening. Nothing is stored on OK, so the buttons themselves carry the answer
 * to the code that opened the window.
 */
#include "dialogs/construction/DialogCutLineswithLines.h"

#include "common/translation/Translation.h"

DialogCutLineswithLines::DialogCutLineswithLines()
    : Dialog_Choice(QStringLiteral("DialogCutLineswithLines"), Translation::dc_CutLWL(),
        Dialog_Frame { 250, 160, false, true })
{
    // The group boxes show no caption: the choices speak for themselves.
    GroupBox1.setTitle(QStringLiteral("\u00A0"));
    GroupBox2.setTitle(QStringLiteral("\u00A0"));
    RadioButton1.setText(Translation::dc_Cut());
    RadioButton2.setText(Translation::dc_Prolong());
    RadioButton3.setText(Translation::dc_ProlongCut());
    RadioButton4.setText(Translation::dc_Allwithall());
    RadioButton5.setText(Translation::dc_Allwithlastselected());
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton());
    setTabOrder(&RadioButton1, &RadioButton2);
    setTabOrder(&RadioButton2, &RadioButton3);
    // The keyboard order goes from the operations to OK and Cancel, and only then to the choice of
    // pairs.
    setTabOrder(&RadioButton3, &PushButton1);
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &RadioButton4);
    setTabOrder(&RadioButton4, &RadioButton5);
}

void DialogCutLineswithLines::Event_Opening()
{
    RadioButton1.setChecked(true);
    RadioButton4.setChecked(true);
}
