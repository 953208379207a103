/*
 * Carries the two size options between the check boxes and the program-wide flags, and links X to
 * Y before opening fills in the starting values.
 */
#include "dialogs/transform/DialogScale.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/SystemAppearance.h"

DialogScale::DialogScale()
    : Dialog_Choice(
        QStringLiteral("DialogScale"), Translation::dc_MResize(), Dialog_Frame { 200, 142, false, true })
{
    // The captions are the same in every language.
    Label1.setText(QStringLiteral("X *"));
    Label2.setText(QStringLiteral("Y *"));
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vk::BlackOnWhite(EditField1);
    vk::BlackOnWhite(EditField2);
    CheckBox1.setText(Translation::dc_Scaletextsize());
    CheckBox2.setText(Translation::dc_ScaleArrows());
    OK_Annuler(
        PushButton1, Translation::dc_OKButton(), [this] { PushButton1_Pressed(); }, PushButton2,
        Translation::dc_CancelButton(), [this] { Dialog_Choice::PushButton2_Pressed(); });
    // X is copied into Y as it changes, also when the window itself sets it.
    connect(&EditField1, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The copy runs one way: typing 2 in X gives Y 2, changing Y to 3 leaves X at 2, and a
        // later edit of X overwrites that 3.
        vk::guardEvent(
            QStringLiteral("DialogScale:EditField1_TextChanged"), [&] { EditField2.setText(text); });
    });
}

void DialogScale::Event_Opening()
{
    EditField1.setText(QStringLiteral("1"));
    // QLineEdit emits textChanged only when its text differs, so Y is set here too: with X already
    // at "1" no copy would run.
    EditField2.setText(QStringLiteral("1"));
    EditField1.setSelection(0, 255);
    EditField1.setFocus();
    CheckBox1.setChecked(Module1::Fl_Scale_TextSize);
    CheckBox2.setChecked(Module1::Fl_Scale_Arrows);
}

void DialogScale::PushButton1_Pressed()
{
    // Stored before the base handler ends the window, so the opener finds the new options.
    Module1::Fl_Scale_TextSize = CheckBox1.isChecked();
    Module1::Fl_Scale_Arrows = CheckBox2.isChecked();
    Dialog_Choice::PushButton1_Pressed();
}
