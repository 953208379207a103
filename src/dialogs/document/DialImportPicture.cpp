/*
 * Fills the window from the translation texts and turns its two buttons into one yes-or-no answer.
 * Either press writes Fl_ByRef first and then hides the window instead of destroying it, so the
 * flag can still be read afterwards.
 */
#include "dialogs/document/DialImportPicture.h"

#include "common/translation/Translation.h"
#include "platform/ui/SystemAppearance.h"

#include <QLabel>

DialImportPicture::DialImportPicture()
    : Dialog_Single(QStringLiteral("DialImportPicture"), Translation::dc_ImportedPicture(),
        Dialog_Frame { 520, 193, false, true })
{
    PushButton1.setText(Translation::dc_ByRefButton());
    PushButton2.setText(Translation::dc_InFileButton());
    Label1.setText(Translation::dc_Text_Import1());
    Label2.setText(Translation::dc_Text_Import2());
    Label3.setText(Translation::dc_Text_Import3());
    Label4.setText(Translation::dc_Text_Import4());
    Label6.setText(Translation::dc_Kilobytes());
    Label7.setText(Translation::dc_Text_Import5());
    // Label5 is in this list too, so its right alignment has to be set after the loop; set
    // earlier, it would be put back to the left.
    for (QLabel* label : { &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7 }) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The size ends just before its unit.
    Label5.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetDefaultButton(PushButton1);
    SetCancelButton(PushButton2);
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton2, [this] { PushButton2_Pressed(); });
}

void DialImportPicture::PushButton1_Pressed()
{
    Fl_ByRef = true;
    hide();
}

void DialImportPicture::PushButton2_Pressed()
{
    Fl_ByRef = false;
    hide();
}
