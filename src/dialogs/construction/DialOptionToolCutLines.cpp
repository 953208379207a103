/*
 * Copies the two cut-lines settings into the controls at each opening and back into the globals on
 * OK, so that edits stay in the window until Ecrit_Reglages runs as the callback given to
 * OkCancel.
 */
#include "dialogs/construction/DialOptionToolCutLines.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"

DialOptionToolCutLines::DialOptionToolCutLines()
    : Dialog_Choice(QStringLiteral("DialOptionToolCutLines"), Translation::dc_CutLines(),
        Dialog_Frame { 280, 110, false, true })
{
    RadioButton1.setText(Translation::dc_Prolong());
    RadioButton2.setText(Translation::dc_ProlongCut());
    RadioButton3.setText(Translation::dc_ProlongCutDelete());
    CheckBox1.setText(Translation::dc_second_line_also());
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton(),
        [this] { Ecrit_Reglages(); });
    // Each call places the second control right after the first, so the pairs form one chain that
    // ends with the check box, after Cancel.
    setTabOrder(&RadioButton1, &RadioButton2);
    setTabOrder(&RadioButton2, &RadioButton3);
    setTabOrder(&RadioButton3, &PushButton1);
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &CheckBox1);
}

void DialOptionToolCutLines::Event_Opening()
{
    // A mode outside 1 to 3 (a damaged preferences line) leaves every radio button off.
    RadioButton1.setChecked(Module1::Mode_Coupe == 1);
    RadioButton2.setChecked(Module1::Mode_Coupe == 2);
    RadioButton3.setChecked(Module1::Mode_Coupe == 3);
    CheckBox1.setChecked(Module1::Fl_CutLines_Second);
    this->Place_Pres_Des_Outils();
}

void DialOptionToolCutLines::Ecrit_Reglages()
{
    // With 3 as the fallback, an OK always leaves Mode_Coupe within 1 to 3: opened on 7 and left
    // untouched, it stores 3.
    if (RadioButton1.isChecked())
        Module1::Mode_Coupe = 1;
    else if (RadioButton2.isChecked())
        Module1::Mode_Coupe = 2;
    else
        Module1::Mode_Coupe = 3;
    Module1::Fl_CutLines_Second = CheckBox1.isChecked();
}
